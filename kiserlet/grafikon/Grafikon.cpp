// The survival chart drawn on the sheet in 8x16 letters (the title twice as large): axes with ticks and titles, a
// stepped curve two pixels thick for every row with its 95 % band and a mark where runs reached MaxT alive, and a
// key below the plot, a line per row or a colour scale.
#include "Grafikon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Bejegyzesek.h"
#include "Rajzlap.h"
#include "Szinskala.h"
#include "Tabla.h"
#include "Tuleles.h"
#include "nyelv.h"
#include "paletta.h"
#include "szamiras.h"
#include "szoveg.h"

namespace {

constexpr int SZEL = 1200;
constexpr int BAL = 8 * BETU, JOBB = SZEL - 5 * BETU, FELSO = 6 * BETUMAG, ALSO = FELSO + 560;  // the plot's frame
constexpr int BELSO = 8;  // 100 % and 0 % stand this far inside the frame, so that no curve lies on it
constexpr int KULCS_FELSO = ALSO + 6 * BETUMAG, SORKOZ = BETUMAG + 4;
constexpr size_t SKALA_LEPCSOK = 100;  // colours of the scale in the palette when its rows are more
constexpr size_t SOROS_KULCS = 12;  // up to this many rows on an ordered scale the key names each; past it, the scale
// Distinct colours for rows that differ in more than one entry (the ink's colour is the seventh): told apart by
// the colour-blind too; with line styles, 28 rows look different.
constexpr uint32_t KULON_SZINEK[] = {0xE69F00, 0x56B4E9, 0x009E73, 0x0072B2, 0xD55E00, 0xCC79A7};
// Line styles, as the SVG's dash arrays: lengths of drawn and left out pieces, in pixels.
constexpr std::array<std::array<int, 4>, 4> SZAGGATASOK = {{{0, 0, 0, 0}, {8, 4, 0, 0}, {2, 3, 0, 0}, {8, 3, 2, 3}}};

TGrafikonBeallitas B;
int64_t Kezdo, MaxT;  // the time axis

struct TStilus {
    uint32_t Szin;  // 0xRRGGBB
    int Szaggatas;  // in SZAGGATASOK
};

// Where time Ido stands on the axis, 0 at its start and 1 at MaxT; a logarithmic axis starts at Kezdo.
double Hely(double Ido)
{
    if (!B.LogIdo) return Ido / double(MaxT);
    return std::log(std::max(Ido, double(Kezdo)) / double(Kezdo)) / std::log(double(MaxT) / double(Kezdo));
}

// The time at share Arany of the axis, as Hely places it.
double Ido(double Arany)
{
    return B.LogIdo ? double(Kezdo) * std::pow(double(MaxT) / double(Kezdo), Arany) : Arany * double(MaxT);
}

constexpr int OSZLOPOK = JOBB - BAL - 2;  // the pixel columns inside the frame, but the first

int X(double Ido) { return BAL + 1 + int(std::lround(OSZLOPOK * Hely(Ido))); }
int Y(double Arany) { return ALSO - BELSO - int(std::lround(Arany * (ALSO - FELSO - 2 * BELSO))); }

void Tengelyek(const std::string& Azonosak)
{
    Keret(BAL, FELSO, JOBB, ALSO);
    for (int Szazalek = 0; Szazalek <= 100; Szazalek += 25) {
        const int Sz = Y(Szazalek / 100.0);
        Teglalap(BAL - 6, Sz, BAL - 1, Sz, Tinta());
        Felirat(BAL - 10, Sz - BETUMAG / 2, std::string(std::string_view(EgeszStr(Szazalek))) + " %", JOBBRA);
    }
    const auto Jel = [&](int64_t T) {
        const int Xj = X(double(T));
        Teglalap(Xj, ALSO + 1, Xj, ALSO + 6, Tinta());
        Felirat(Xj, ALSO + 10, std::string_view(EgeszStr(T)), KOZEPRE);
    };
    if (B.LogIdo) {
        // Powers of ten, and twice and five times them where the axis spans few of them.
        const bool Suru = double(MaxT) / double(Kezdo) <= 1000;
        for (int64_t Hatvany = 1; Hatvany <= MaxT; Hatvany *= 10) {
            for (const int64_t Szorzo : {1, 2, 5})
                if ((Szorzo == 1 || Suru) && Szorzo * Hatvany >= Kezdo && Szorzo * Hatvany <= MaxT) Jel(Szorzo * Hatvany);
            if (Hatvany > MaxT / 10) break;
        }
    } else {
        for (int64_t T = 0, Lepes = Lepeskoz(MaxT); T <= MaxT; T += Lepes) Jel(T);
    }
    Felirat((BAL + JOBB) / 2, ALSO + 10 + 2 * BETUMAG,
            B.LogIdo ? std::string_view("T: idő (időegység, logaritmikus skála)"_t) : std::string_view("T: idő (időegység)"_t),
            KOZEPRE);
    Felirat(BAL, FELSO - BETUMAG - 6, "A futások aránya, amelyekben mindkét faj él"_t);
    Fejlec("Mindkét faj él: a futások aránya az idő függvényében"_t, Azonosak);
}

// The SVG points of a step function over columns From, From+1, ...: flat, then straight down or up at a change.
std::string Lepcsok(int Tol, const std::vector<int>& Ertekek)
{
    std::string Pontok = std::to_string(Tol) + "," + std::to_string(Ertekek[0]);
    for (size_t K = 1; K < Ertekek.size(); ++K)
        if (Ertekek[K] != Ertekek[K - 1])
            Pontok += " " + std::to_string(Tol + int(K)) + "," + std::to_string(Ertekek[K - 1]) + " " +
                      std::to_string(Tol + int(K)) + "," + std::to_string(Ertekek[K]);
    return Pontok + " " + std::to_string(Tol + int(Ertekek.size()) - 1) + "," + std::to_string(Ertekek.back());
}

// A row's curve over the pixel columns, with its band: the share and the band's edges at each column's time.
struct TOszlopok {
    std::vector<int> Gorbe, Also, Felso;
};

TOszlopok Oszlopok(const std::vector<TTulelesLepes>& Tuleles, int64_t SorMaxT)
{
    TOszlopok O;
    for (int K = 0; K <= OSZLOPOK; ++K) {
        const double T = Ido(double(K) / OSZLOPOK);
        if (T > double(SorMaxT) && K > 0) break;
        const TTulelesLepes L = TulelesIdoben(Tuleles, T);
        // Once every run has ended the band says nothing new: it ends there, and the curve goes on at 0.
        O.Gorbe.push_back(Y(L.S)), O.Also.push_back(Y(L.Also)), O.Felso.push_back(Y(L.S > 0 ? L.Felso : 0));
    }
    return O;
}

// A row's band in its colour faded to Fedes: columns in pixels, one outline in the SVG.
void Sav(const TOszlopok& O, uint32_t Szin, double Fedes, int Sor)
{
    const int Szine = SzinIndex(Halvany(Szin, Fedes));
    for (size_t K = 0; K < O.Gorbe.size(); ++K) Kitoltes(BAL + 1 + int(K), O.Felso[K], BAL + 1 + int(K), O.Also[K], Szine);
    std::string Also = Lepcsok(BAL + 1, O.Also), Visszafele;
    // The lower edge from right to left, so that the two edges make one outline.
    for (size_t Vege = Also.size(); Vege > 0;) {
        const size_t Eleje = Also.rfind(' ', Vege - 1);
        const size_t Kezd = Eleje == std::string::npos ? 0 : Eleje + 1;
        Visszafele += " " + Also.substr(Kezd, Vege - Kezd);
        Vege = Eleje == std::string::npos ? 0 : Eleje;
    }
    SvgElem("<polygon data-sav=\"" + std::to_string(Sor) + "\" points=\"" + Lepcsok(BAL + 1, O.Felso) + Visszafele +
           "\" fill=\"" + SzinKod(Szin) + "\" fill-opacity=\"" + std::string(std::string_view(ValosStr(Fedes, 0, 2))) +
           "\" stroke=\"none\"/>\n");
}

// Whether the dash pattern draws at length Hossz along the line.
bool Rajzol(int Szaggatas, int Hossz)
{
    const auto& M = SZAGGATASOK[size_t(Szaggatas)];
    const int Periodus = M[0] + M[1] + M[2] + M[3];
    if (Periodus == 0) return true;
    const int Hely = Hossz % Periodus;
    return Hely < M[0] || (Hely >= M[0] + M[1] && Hely < M[0] + M[1] + M[2]);
}

std::string SzaggatasSvg(int Szaggatas)
{
    const auto& M = SZAGGATASOK[size_t(Szaggatas)];
    if (M[0] == 0) return "";
    std::string Ki = " stroke-dasharray=\"" + std::to_string(M[0]) + "," + std::to_string(M[1]);
    if (M[2] > 0) Ki += "," + std::to_string(M[2]) + "," + std::to_string(M[3]);
    return Ki + "\"";
}

// A horizontal piece of line two pixels thick from X1 to X2 in a style, as the key shows a row's line.
void Vonaldarab(int X1, int X2, int Yv, const TStilus& S)
{
    const int Szine = SzinIndex(S.Szin);
    for (int Xv = X1; Xv <= X2; ++Xv)
        if (Rajzol(S.Szaggatas, Xv - X1)) Kitoltes(Xv, Yv, Xv, Yv + 1, Szine);
    SvgElem("<line x1=\"" + std::to_string(X1) + "\" y1=\"" + std::to_string(Yv + 1) + "\" x2=\"" + std::to_string(X2) +
           "\" y2=\"" + std::to_string(Yv + 1) + "\" stroke=\"" + SzinKod(S.Szin) + "\" stroke-width=\"2\"" +
           SzaggatasSvg(S.Szaggatas) + "/>\n");
}

// A row's curve, joined by vertical steps, two pixels thick, its flat pieces in its line style (the steps always
// drawn, so that no drop goes missing in a gap); and a mark at its end where runs reached MaxT alive.
void Gorbe(const TOszlopok& O, const TStilus& S, int Sor, bool Cenzuralt)
{
    const int Szine = SzinIndex(S.Szin);
    int Elozo = O.Gorbe[0], Hossz = 0;
    for (size_t K = 0; K < O.Gorbe.size(); ++K) {
        const int Xk = BAL + 1 + int(K), Yk = O.Gorbe[K];
        if (Yk != Elozo) Kitoltes(Xk, std::min(Elozo, Yk), std::min(Xk + 1, JOBB - 1), std::max(Elozo, Yk) + 1, Szine);
        else if (Rajzol(S.Szaggatas, Hossz)) Kitoltes(Xk, Yk, std::min(Xk + 1, JOBB - 1), Yk + 1, Szine);
        Hossz += 1 + std::abs(Yk - Elozo);
        Elozo = Yk;
    }
    SvgElem("<polyline data-sor=\"" + std::to_string(Sor) + "\" points=\"" + Lepcsok(BAL + 1, O.Gorbe) +
           "\" fill=\"none\" stroke=\"" + SzinKod(S.Szin) + "\" stroke-width=\"2\"" + SzaggatasSvg(S.Szaggatas) + "/>\n");
    if (!Cenzuralt) return;
    const int Xv = BAL + int(O.Gorbe.size()), Yv = O.Gorbe.back();
    Kitoltes(Xv - 1, Yv - 6, Xv, Yv + 7, Szine);
    SvgElem("<line data-cenzura=\"" + std::to_string(Sor) + "\" x1=\"" + std::to_string(Xv) + "\" y1=\"" +
           std::to_string(Yv - 6) + "\" x2=\"" + std::to_string(Xv) + "\" y2=\"" + std::to_string(Yv + 8) +
           "\" stroke=\"" + SzinKod(S.Szin) + "\" stroke-width=\"2\"/>\n");
}

// A key's text in lines that fit beside its line, broken at blanks (a word too long is broken anywhere).
std::vector<std::string> Tordeles(const std::string& Szoveg)
{
    const size_t Fer = size_t((SZEL - BAL - 6 * BETU) / BETU);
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

// How the rows look, and the share on the ordered scale of each where one is used (else empty): with one entry
// swept, the scale follows its value; with others differing, distinct colours and line styles while they last,
// then the scale by the row's place. A style taken already gets the next line style.
std::vector<TStilus> Stilusok(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                              const std::vector<TBejegyzes>& Eltero, std::vector<double>& Skala)
{
    const size_t Kulon = std::size(KULON_SZINEK) + 1;
    Skala.clear();
    if (Eltero.size() == 1) {
        for (const TSorFutasai& F : Futasok) {
            double V = 0;
            ValosErtelmezes(Eltero[0].Ertek(Sorok[size_t(F.Sor - 1)]), V);
            Skala.push_back(V);
        }
        const auto [Min, Max] = std::minmax_element(Skala.begin(), Skala.end());
        const double Also = *Min, Terjedelem = *Max - *Min;
        for (double& V : Skala) V = Terjedelem > 0 ? (V - Also) / Terjedelem : 0.5;
    } else if (Futasok.size() > Kulon * SZAGGATASOK.size()) {
        for (size_t K = 0; K < Futasok.size(); ++K) Skala.push_back(double(K) / double(Futasok.size() - 1));
    }
    std::vector<TStilus> Ki;
    for (size_t K = 0; K < Futasok.size(); ++K) {
        const uint32_t Szin = !Skala.empty() ? HatterenSkalaSzin(Skala[K], B.Vilagos)
                              : K % Kulon < Kulon - 1 ? KULON_SZINEK[K % Kulon]
                                                      : PALETTA[Tinta()];
        const auto Azonos = std::count_if(Ki.begin(), Ki.end(), [&](const TStilus& S) { return S.Szin == Szin; });
        Ki.push_back({Szin, int(size_t(Azonos) % SZAGGATASOK.size())});
    }
    return Ki;
}

// The ordered scale as the key: a bar from the smallest to the largest value of the swept entry (or of the row
// number), a tick under it at each row's value.
void SkalaKulcs(int Yk, std::string_view Nev, const std::string& Min, const std::string& Max,
                const std::vector<double>& Skala)
{
    constexpr int SAV = 600, LEPCSOK = 60;
    const int X0 = BAL + Szelesseg(Nev) + 2 * BETU + Szelesseg(Min);
    Felirat(BAL, Yk, Nev);
    Felirat(X0 - BETU, Yk, Min, JOBBRA);
    Felirat(X0 + SAV + BETU, Yk, Max);
    SvgElem("<defs><linearGradient id=\"skala\">");
    for (int K = 0; K <= 10; ++K) {
        const double T = K / 10.0;
        SvgElem("<stop offset=\"" + std::string(std::string_view(ValosStr(T, 0, 1))) + "\" stop-color=\"" +
               SzinKod(HatterenSkalaSzin(T, B.Vilagos)) + "\"/>");
    }
    SvgElem("</linearGradient></defs>\n<rect x=\"" + std::to_string(X0) + "\" y=\"" + std::to_string(Yk + 2) +
           "\" width=\"" + std::to_string(SAV) + "\" height=\"12\" fill=\"url(#skala)\"/>\n");
    for (int K = 0; K < LEPCSOK; ++K) {
        const double T = (K + 0.5) / LEPCSOK;
        Kitoltes(X0 + K * SAV / LEPCSOK, Yk + 2, X0 + (K + 1) * SAV / LEPCSOK - 1, Yk + 13,
                 SzinIndex(HatterenSkalaSzin(T, B.Vilagos)));
    }
    for (const double T : Skala) {
        const int Xt = X0 + int(std::lround(T * (SAV - 1)));
        Teglalap(Xt, Yk + 15, Xt, Yk + 19, Tinta());
    }
}

}  // namespace

void GrafikonRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                      const TGrafikonBeallitas& Beallitas)
{
    B = Beallitas;
    const std::vector<TBejegyzes> Eltero = ElteroBejegyzesek(Sorok, Futasok);
    std::vector<double> Skala;
    const std::vector<TStilus> Stilus = Stilusok(Sorok, Futasok, Eltero, Skala);
    const bool Soronkent = Skala.empty() || Futasok.size() <= SOROS_KULCS;
    std::vector<std::vector<std::string>> Kulcsok;
    size_t KulcsSorok = Soronkent ? 1 : 2;  // the line on bands and marks, and the scale
    if (Soronkent)
        for (size_t K = 0; K < Futasok.size(); ++K)
            KulcsSorok += Kulcsok.emplace_back(Tordeles(SorCimke(Sorok, Futasok[K].Sor, Futasok[K].Eredmenyek.size(), Eltero))).size();
    RajzlapNyitas(SZEL, KULCS_FELSO + int(KulcsSorok) * SORKOZ + BETUMAG, B.Vilagos);
    // The curves' colours first, so that they are exact; where a scale has more rows than the palette has room,
    // its colours at even steps before them, so that every curve gets a near one.
    if (!Skala.empty() && Futasok.size() > SKALA_LEPCSOK)
        for (size_t K = 0; K < SKALA_LEPCSOK; ++K) SzinIndex(HatterenSkalaSzin(double(K) / (SKALA_LEPCSOK - 1), B.Vilagos));
    for (const TStilus& S : Stilus) SzinIndex(S.Szin);
    MaxT = 1, Kezdo = INT64_MAX;
    for (const TSorFutasai& F : Futasok) {
        MaxT = std::max(MaxT, Sorok[size_t(F.Sor - 1)].MaxT);
        for (const TEredmeny& E : F.Eredmenyek) Kezdo = std::min(Kezdo, E.T);
    }
    // A logarithmic axis starts where the first run ended, at a round time: 1, 2 or 5 times a power of ten.
    Kezdo = std::max<int64_t>(1, std::min(Kezdo, MaxT / 10));
    int64_t Kerek = 1;
    for (int64_t Hatvany = 1; Hatvany <= Kezdo; Hatvany *= 10)
        for (const int64_t Szorzo : {1, 2, 5})
            if (Szorzo * Hatvany <= Kezdo) Kerek = Szorzo * Hatvany;
    Kezdo = Kerek;
    Tengelyek(AzonosakSzovege(Sorok, Futasok));
    std::vector<TOszlopok> O;
    for (const TSorFutasai& F : Futasok) O.push_back(Oszlopok(KaplanMeier(F.Eredmenyek), Sorok[size_t(F.Sor - 1)].MaxT));
    // The bands under every curve; the more rows, the fainter, so that the curves stay readable.
    const double Fedes = Futasok.size() <= SOROS_KULCS ? 0.3 : 0.12;
    for (size_t K = 0; K < Futasok.size(); ++K) Sav(O[K], Stilus[K].Szin, Fedes, Futasok[K].Sor);
    for (size_t K = 0; K < Futasok.size(); ++K) {
        const bool Cenzuralt = std::any_of(Futasok[K].Eredmenyek.begin(), Futasok[K].Eredmenyek.end(),
                                           [](const TEredmeny& E) { return E.Vege == VEGE_MAXT; });
        Gorbe(O[K], Stilus[K], Futasok[K].Sor, Cenzuralt);
    }
    int Yk = KULCS_FELSO;
    Felirat(BAL, Yk - SORKOZ - BETUMAG / 2,
            "Sávok: 95 %-os konfidenciasáv (Kaplan-Meier, Greenwood; 100 % és 0 % mellett pontos binomiális);"
            " függőleges jel: MaxT-ig élő futások"_t);
    if (Soronkent) {
        Felirat(BAL, Yk, "Sor, az eltérő bejegyzések (futások):"_t);
        Yk += SORKOZ;
        for (size_t K = 0; K < Futasok.size(); ++K) {
            Vonaldarab(BAL, BAL + 4 * BETU, Yk + BETUMAG / 2 - 1, Stilus[K]);
            for (const std::string& Sor : Kulcsok[K]) Felirat(BAL + 6 * BETU, Yk, Sor), Yk += SORKOZ;
        }
    } else {
        const auto Ertek = [&](size_t K) {
            return Eltero.size() == 1 ? Eltero[0].Ertek(Sorok[size_t(Futasok[K].Sor - 1)]) : std::to_string(Futasok[K].Sor);
        };
        const auto [Min, Max] = std::minmax_element(Skala.begin(), Skala.end());
        Felirat(BAL, Yk, Kitolt("%1 sor, a színük szerint:"_t, {std::to_string(Futasok.size())}));
        SkalaKulcs(Yk + SORKOZ, Eltero.size() == 1 ? Eltero[0].Nev : std::string_view("Sor"_t),
                   Ertek(size_t(Min - Skala.begin())), Ertek(size_t(Max - Skala.begin())), Skala);
    }
    RajzlapZaras();
}
