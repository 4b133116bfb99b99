// The survival chart drawn on the program's own graphics surface in 8x16 letters (the title twice as large): axes
// with ticks, stepped curves two pixels thick, and a key below the plot that wraps rather than cuts. The same
// chart is written beside it as SVG, shapes and text, for a name that ends in ".svg".
#include "Grafikon.h"

#include <algorithm>
#include <cmath>

#include "Bejegyzesek.h"
#include "Tabla.h"
#include "betukeszlet.h"
#include "csere_iras.h"
#include "grafika.h"
#include "kodlap.h"
#include "paletta.h"
#include "png_iras.h"
#include "szamiras.h"
#include "szoveg.h"

namespace {

constexpr int BETU = 8, BETUMAG = 16;  // a letter's width and height
constexpr int SZEL = 1200;
constexpr int BAL = 8 * BETU, JOBB = SZEL - 5 * BETU, FELSO = 3 * BETUMAG, ALSO = FELSO + 560;  // the plot's frame
constexpr int KULCS_FELSO = ALSO + 6 * BETUMAG, SORKOZ = BETUMAG + 4;
constexpr size_t LEGTOBB_GORBE = 40;  // curves drawn and keyed; more would not be told apart by 16 colours
// Colours that stand out on each background: no dark blue, red or grey on black, no yellow or light tones on white.
constexpr int SOTET_SZINEK[] = {14, 12, 10, 11, 13, 9, 7, 6, 2, 3, 5};
constexpr int VILAGOS_SZINEK[] = {1, 4, 2, 5, 6, 3, 9, 12, 8, 13};

TGrafikonBeallitas B;
int Hatter, Tinta;  // the background, and the axes and letters
std::string Svg;    // the chart as SVG, drawn beside the pixels

enum TIgazitas { BALRA, KOZEPRE, JOBBRA };

int Szin(size_t K)
{
    return B.Vilagos ? VILAGOS_SZINEK[K % std::size(VILAGOS_SZINEK)] : SOTET_SZINEK[K % std::size(SOTET_SZINEK)];
}

std::string SzinKod(int Szine)
{
    char Kod[8];
    std::snprintf(Kod, sizeof Kod, "#%06X", static_cast<unsigned>(PALETTA[Szine & 15]));
    return Kod;
}

void Kitoltes(int X1, int Y1, int X2, int Y2, int Szine)
{
    SetFillStyle(TELI_KITOLTES, Szine);
    Bar(X1, Y1, X2, Y2);
}

// A filled rectangle, in pixels and in the SVG.
void Teglalap(int X1, int Y1, int X2, int Y2, int Szine)
{
    Kitoltes(X1, Y1, X2, Y2, Szine);
    Svg += "<rect x=\"" + std::to_string(X1) + "\" y=\"" + std::to_string(Y1) + "\" width=\"" +
           std::to_string(X2 - X1 + 1) + "\" height=\"" + std::to_string(Y2 - Y1 + 1) + "\" fill=\"" + SzinKod(Szine) +
           "\"/>\n";
}

// CP852 text as SVG text in UTF-8, with the three characters that mark up escaped.
std::string SvgSzoveg(std::string_view Cp852)
{
    std::string Ki;
    for (const char C : Cp852BolUtf8(Cp852))
        Ki += C == '&' ? "&amp;" : C == '<' ? "&lt;" : C == '>' ? "&gt;" : std::string(1, C);
    return Ki;
}

int Szelesseg(std::string_view Szoveg) { return BETU * int(Szoveg.size()); }

// CP852 text in 8x16 letters, each pixel a Nagyitas x Nagyitas block, from its top and its left edge, centre or
// right edge at X; in the SVG in a monospaced font of the same size.
void Felirat(int X, int Y, std::string_view Szoveg, TIgazitas Igazitas = BALRA, int Nagyitas = 1)
{
    static constexpr const char* HORGONY[] = {"start", "middle", "end"};
    Svg += "<text x=\"" + std::to_string(X) + "\" y=\"" + std::to_string(Y + 12 * Nagyitas) + "\" font-size=\"" +
           std::to_string(13 * Nagyitas) + "\" text-anchor=\"" + HORGONY[Igazitas] + "\">" + SvgSzoveg(Szoveg) +
           "</text>\n";
    X -= Igazitas == BALRA ? 0 : Nagyitas * Szelesseg(Szoveg) / (Igazitas == KOZEPRE ? 2 : 1);
    for (const char Kar : Szoveg) {
        const uint8_t* Jel = BETUKESZLET16[static_cast<uint8_t>(Kar)];
        for (int Sor = 0; Sor < BETUMAG; ++Sor)
            for (int Osz = 0; Osz < BETU; ++Osz)
                if (Jel[Sor] & (0x80 >> Osz))
                    Kitoltes(X + Osz * Nagyitas, Y + Sor * Nagyitas, X + (Osz + 1) * Nagyitas - 1,
                             Y + (Sor + 1) * Nagyitas - 1, Tinta);
        X += BETU * Nagyitas;
    }
}

// A step of 1, 2 or 5 times a power of ten that cuts 0..Max into at most 8 pieces.
int64_t Lepeskoz(int64_t Max)
{
    int64_t Hatvany = 1;
    for (;;) {
        for (const int64_t Szorzo : {1, 2, 5})
            if (Max / (Szorzo * Hatvany) <= 8) return Szorzo * Hatvany;
        Hatvany *= 10;
    }
}

// Where time Ido stands on the axis, 0 at the left edge and 1 at MaxT; a logarithmic axis starts at 1.
double Hely(double Ido, int64_t MaxT)
{
    if (!B.LogIdo) return Ido / double(MaxT);
    return MaxT > 1 ? std::log10(std::max(Ido, 1.0)) / std::log10(double(MaxT)) : 0;
}

// The time at share Arany of the axis, as Hely places it.
double Ido(double Arany, int64_t MaxT) { return B.LogIdo ? std::pow(double(MaxT), Arany) : Arany * double(MaxT); }

void Tengelyek(int64_t MaxT)
{
    Teglalap(BAL, FELSO, JOBB, FELSO, Tinta), Teglalap(BAL, ALSO, JOBB, ALSO, Tinta);
    Teglalap(BAL, FELSO, BAL, ALSO, Tinta), Teglalap(JOBB, FELSO, JOBB, ALSO, Tinta);
    for (int Szazalek = 0; Szazalek <= 100; Szazalek += 25) {
        const int Y = ALSO - (ALSO - FELSO) * Szazalek / 100;
        Teglalap(BAL - 6, Y, BAL - 1, Y, Tinta);
        const std::string Felirata = std::string(std::string_view(EgeszStr(Szazalek))) + " %";
        Felirat(BAL - 10, Y - BETUMAG / 2, Felirata, JOBBRA);
    }
    const auto Jel = [&](int64_t T) {
        const int X = BAL + int(std::lround((JOBB - BAL) * Hely(double(T), MaxT)));
        Teglalap(X, ALSO + 1, X, ALSO + 6, Tinta);
        Felirat(X, ALSO + 10, std::string_view(EgeszStr(T)), KOZEPRE);
    };
    if (B.LogIdo) {
        for (int64_t T = 1; T <= MaxT; T *= 10) {
            Jel(T);
            if (T > MaxT / 10) break;
        }
    } else {
        for (int64_t T = 0, Lepes = Lepeskoz(MaxT); T <= MaxT; T += Lepes) Jel(T);
    }
    Felirat((BAL + JOBB) / 2, ALSO + 10 + 2 * BETUMAG,
            B.LogIdo ? std::string_view("T (időegység, logaritmikus skála)"_cp) : std::string_view("T (időegység)"_cp), KOZEPRE);
    Felirat(SZEL / 2, 4, "Mindkét faj él: a futások aránya az idő függvényében"_cp, KOZEPRE, 2);
}

// One row's curve, pixel column by pixel column, joined by vertical steps, two pixels thick. Alive at time t are the
// runs that ended later, and those that reached MaxT.
void Gorbe(const std::vector<TEredmeny>& Eredmenyek, int64_t SorMaxT, int64_t MaxT, int Szine)
{
    std::vector<int64_t> Kihaltak;
    for (const TEredmeny& E : Eredmenyek)
        if (E.Vege != VEGE_MAXT) Kihaltak.push_back(E.T);
    std::sort(Kihaltak.begin(), Kihaltak.end());
    const int Szeles = JOBB - BAL - 2, Magas = ALSO - FELSO - 2;  // inside the frame: 100 % just below its top
    int Elozo = FELSO + 1;  // the top: at the start both species live in every run
    std::string Pontok = std::to_string(BAL + 1) + "," + std::to_string(Elozo);
    for (int X = 0; X <= Szeles; ++X) {
        const double T = Ido(double(X) / double(Szeles), MaxT);
        if (T > double(SorMaxT)) break;
        const auto Halt = std::upper_bound(Kihaltak.begin(), Kihaltak.end(), static_cast<int64_t>(T)) - Kihaltak.begin();
        const double Arany = double(Eredmenyek.size() - size_t(Halt)) / double(Eredmenyek.size());
        const int Y = ALSO - 1 - static_cast<int>(std::lround(Arany * Magas));
        Kitoltes(BAL + 1 + X, std::min(Elozo, Y), std::min(BAL + 2 + X, JOBB - 1), std::max(Elozo, Y) + 1, Szine);
        if (Y != Elozo) Pontok += " " + std::to_string(BAL + 1 + X) + "," + std::to_string(Elozo) + " " +
                                  std::to_string(BAL + 1 + X) + "," + std::to_string(Y);
        Elozo = Y;
        if (X == Szeles || Ido(double(X + 1) / double(Szeles), MaxT) > double(SorMaxT))
            Pontok += " " + std::to_string(BAL + 1 + X) + "," + std::to_string(Y);
    }
    Svg += "<polyline points=\"" + Pontok + "\" fill=\"none\" stroke=\"" + SzinKod(Szine) + "\" stroke-width=\"2\"/>\n";
}

// "Sor r" and the entries in which the chart's rows differ, so that the key tells the curves apart.
std::string Cimke(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok, size_t K)
{
    const TKiserletSor& Ez = Sorok[size_t(Futasok[K].Sor - 1)];
    std::string Szoveg = std::to_string(Futasok[K].Sor) + ".";
    for (const TBejegyzes& E : ElteroBejegyzesek(Sorok, Futasok)) Szoveg += " " + std::string(E.Nev) + "=" + E.Ertek(Ez);
    return Szoveg + " (" + std::to_string(Futasok[K].Eredmenyek.size()) + std::string(" futás)"_cp);
}

// A key's text in lines that fit beside its colour swatch, broken at blanks (a word too long is broken anywhere).
std::vector<std::string> Tordeles(const std::string& Szoveg)
{
    const size_t Fer = size_t((SZEL - BAL - 4 * BETU) / BETU);
    std::vector<std::string> Sorok;
    for (size_t Kezdet = 0; Kezdet < Szoveg.size();) {
        size_t Vege = std::min(Szoveg.size(), Kezdet + Fer);
        if (Vege < Szoveg.size()) {
            const size_t Szokoz = Szoveg.rfind(' ', Vege);
            if (Szokoz != std::string::npos && Szokoz > Kezdet) Vege = Szokoz;
        }
        Sorok.push_back(Szoveg.substr(Kezdet, Vege - Kezdet));
        Kezdet = Vege + (Vege < Szoveg.size() && Szoveg[Vege] == ' ');
    }
    return Sorok;
}

}  // namespace

void GrafikonRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                      const TGrafikonBeallitas& Beallitas)
{
    B = Beallitas;
    Hatter = B.Vilagos ? 15 : 0, Tinta = B.Vilagos ? 0 : 15;
    const size_t Gorbek = std::min(Futasok.size(), LEGTOBB_GORBE);
    std::vector<std::vector<std::string>> Kulcsok;
    size_t KulcsSorok = Futasok.size() > Gorbek ? 1 : 0;  // the line that tells how many rows are left out
    for (size_t K = 0; K < Gorbek; ++K) KulcsSorok += Kulcsok.emplace_back(Tordeles(Cimke(Sorok, Futasok, K))).size();
    GrafikaMeret(SZEL, KULCS_FELSO + int(KulcsSorok) * SORKOZ + BETUMAG);
    int GD = AUTOMATIKUS_FELISMERES, GM = 0;
    InitGraph(GD, GM, "");
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    Svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(GetMaxX() + 1) + "\" height=\"" +
          std::to_string(GetMaxY() + 1) + "\" font-family=\"DejaVu Sans Mono, monospace\" fill=\"" + SzinKod(Tinta) + "\">\n";
    Teglalap(0, 0, GetMaxX(), GetMaxY(), Hatter);
    int64_t MaxT = 1;
    for (const TSorFutasai& F : Futasok) MaxT = std::max(MaxT, Sorok[size_t(F.Sor - 1)].MaxT);
    Tengelyek(MaxT);
    for (size_t K = 0; K < Gorbek; ++K)
        if (!Futasok[K].Eredmenyek.empty())
            Gorbe(Futasok[K].Eredmenyek, Sorok[size_t(Futasok[K].Sor - 1)].MaxT, MaxT, Szin(K));
    int Y = KULCS_FELSO;
    Felirat(BAL, Y - SORKOZ - BETUMAG / 2, "Sor, az eltérő bejegyzések (futások):"_cp);
    for (size_t K = 0; K < Gorbek; ++K) {
        Teglalap(BAL, Y + 5, BAL + 2 * BETU, Y + BETUMAG - 6, Szin(K));
        for (const std::string& Sor : Kulcsok[K]) Felirat(BAL + 3 * BETU, Y, Sor), Y += SORKOZ;
    }
    if (Futasok.size() > Gorbek)
        Felirat(BAL, Y, std::string("... és még "_cp) + std::to_string(Futasok.size() - Gorbek) + " sor");
    Svg += "</svg>\n";
}

bool GrafikonMentes(const std::string& FajlNev)
{
    const bool SvgKep = FajlNev.size() >= 4 && NevEgyezik(std::string_view(FajlNev).substr(FajlNev.size() - 4), ".svg");
    if (!SvgKep) return PngIras(FajlNev, Kepkocka(), GetMaxX() + 1, GetMaxY() + 1);
    return CsereIras(FajlNev, [](std::FILE* Ki) { return std::fwrite(Svg.data(), 1, Svg.size(), Ki) == Svg.size(); });
}
