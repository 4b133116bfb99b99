// The sheet: pixels in the surface's framebuffer of palette indices (up to 256 colours), and SVG text built beside.
#include "Rajzlap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "betukeszlet.h"
#include "grafika.h"
#include "kodlap.h"
#include "paletta.h"

namespace {

int LapSzel, HatterSzin, TintaSzin;
std::array<uint32_t, 256> Paletta;  // the colours of the surface's indices, the first 16 the standard ones
size_t Szinek;                      // in use
std::string Svg;

// CP852 text as SVG text in UTF-8, with the three characters that mark up escaped.
std::string SvgSzoveg(std::string_view Cp852)
{
    std::string Ki;
    for (const char C : Cp852BolUtf8(Cp852))
        Ki += C == '&' ? "&amp;" : C == '<' ? "&lt;" : C == '>' ? "&gt;" : std::string(1, C);
    return Ki;
}

}  // namespace

void RajzlapNyitas(int Szel, int Mag, bool Vilagos)
{
    LapSzel = Szel, HatterSzin = Vilagos ? 15 : 0, TintaSzin = Vilagos ? 0 : 15;
    std::copy(std::begin(PALETTA), std::end(PALETTA), Paletta.begin());
    std::fill(Paletta.begin() + 16, Paletta.end(), 0);
    Szinek = std::size(PALETTA);
    GrafikaMeret(Szel, Mag);
    int GD = AUTOMATIKUS_FELISMERES, GM = 0;
    InitGraph(GD, GM, "");
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    Svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(Szel) + "\" height=\"" +
          std::to_string(Mag) + "\" font-family=\"DejaVu Sans Mono, monospace\" fill=\"" +
          SzinKod(PALETTA[TintaSzin]) + "\">\n";
    Teglalap(0, 0, Szel - 1, Mag - 1, HatterSzin);
}

int Tinta() { return TintaSzin; }
bool VilagosLap() { return HatterSzin == 15; }

int SzinIndex(uint32_t Szin)
{
    const auto Csatorna = [](uint32_t Sz, int Eltolas) { return int((Sz >> Eltolas) & 0xFF); };
    size_t Legjobb = 0;
    int LegkisebbTav = INT32_MAX;
    for (size_t K = 0; K < Szinek; ++K) {
        int Tav = 0;
        for (const int E : {16, 8, 0})
            Tav += (Csatorna(Paletta[K], E) - Csatorna(Szin, E)) * (Csatorna(Paletta[K], E) - Csatorna(Szin, E));
        if (Tav < LegkisebbTav) LegkisebbTav = Tav, Legjobb = K;
    }
    if (LegkisebbTav == 0 || Szinek == Paletta.size()) return int(Legjobb);
    Paletta[Szinek] = Szin;
    return int(Szinek++);
}

uint32_t Halvany(uint32_t Szin, double Fedes)
{
    uint32_t Ki = 0;
    for (const int E : {16, 8, 0}) {
        const double A = (Szin >> E) & 0xFF, H = (PALETTA[HatterSzin] >> E) & 0xFF;
        Ki |= static_cast<uint32_t>(std::lround(H + Fedes * (A - H))) << E;
    }
    return Ki;
}

std::string SzinKod(uint32_t Szin)
{
    char Kod[8];
    std::snprintf(Kod, sizeof Kod, "#%06X", static_cast<unsigned>(Szin & 0xFFFFFF));
    return Kod;
}

void Kitoltes(int X1, int Y1, int X2, int Y2, int Szine)
{
    SetFillStyle(TELI_KITOLTES, Szine);
    Bar(X1, Y1, X2, Y2);
}

void Teglalap(int X1, int Y1, int X2, int Y2, int Szine)
{
    Kitoltes(X1, Y1, X2, Y2, Szine);
    Svg += "<rect x=\"" + std::to_string(X1) + "\" y=\"" + std::to_string(Y1) + "\" width=\"" +
           std::to_string(X2 - X1 + 1) + "\" height=\"" + std::to_string(Y2 - Y1 + 1) + "\" fill=\"" +
           SzinKod(Paletta[size_t(Szine)]) + "\"/>\n";
}

void Felirat(int X, int Y, std::string_view Szoveg, TIgazitas Igazitas, int Nagyitas)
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
                             Y + (Sor + 1) * Nagyitas - 1, TintaSzin);
        X += BETU * Nagyitas;
    }
}

void Keret(int X1, int Y1, int X2, int Y2)
{
    Teglalap(X1, Y1, X2, Y1, TintaSzin), Teglalap(X1, Y2, X2, Y2, TintaSzin);
    Teglalap(X1, Y1, X1, Y2, TintaSzin), Teglalap(X2, Y1, X2, Y2, TintaSzin);
}

void Fejlec(std::string_view Cim, std::string_view Alcim)
{
    Felirat(LapSzel / 2, 4, Cim, KOZEPRE, 2);
    if (!Alcim.empty()) Felirat(LapSzel / 2, 4 + 2 * BETUMAG + 4, Alcim, KOZEPRE);
}

void SvgElem(std::string_view Elem) { Svg += Elem; }

int64_t Lepeskoz(int64_t Max)
{
    int64_t Hatvany = 1;
    for (;;) {
        for (const int64_t Szorzo : {1, 2, 5})
            if (Max / (Szorzo * Hatvany) <= 8) return Szorzo * Hatvany;
        Hatvany *= 10;
    }
}

void RajzlapZaras() { Svg += "</svg>\n"; }

const std::string& RajzlapSvg() { return Svg; }

std::span<const uint32_t> RajzlapSzinek() { return {Paletta.data(), Szinek}; }
