// The sheet: SVG text built element by element, in units of 0.4 pt, with text widths estimated from the font's metrics.
#include "Rajzlap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kodlap.h"
#include "szamiras.h"

namespace {

// The advance of every CP852 character in the family's widest font, in 1/2048 of the text's size.
constexpr uint16_t SZELESSEGEK[256] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    651, 821, 942, 1716, 1303, 1946, 1597, 563, 799, 799, 1024, 1716, 651, 739, 651, 690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690, 690, 1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604, 604, 1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799, 690, 799, 1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721, 1300, 1298, 569, 569, 1186, 569, 1995, 1298, 1253,
    1300, 1300, 842, 1067, 803, 1298, 1212, 1675, 1212, 1212, 1075, 1303, 690, 1303, 1716, 1229,
    1430, 1298, 1260, 1255, 1255, 1298, 1126, 1126, 582, 1260, 1612, 1253, 569, 1403, 1401, 1430,
    1294, 1141, 569, 1253, 1253, 1141, 768, 1300, 1067, 1612, 1499, 1251, 803, 1151, 1716, 1126,
    1255, 569, 1253, 1298, 1401, 1255, 1403, 1075, 1294, 1260, 1716, 1075, 1430, 1067, 1253, 1253,
    1575, 1575, 1575, 1233, 1233, 1401, 1401, 1294, 1300, 1233, 1233, 1233, 1233, 1403, 1075, 1233,
    1233, 1233, 1233, 1233, 1233, 1233, 1401, 1255, 1233, 1233, 1233, 1233, 1233, 1233, 1233, 1303,
    1300, 1587, 1577, 1294, 1300, 1532, 604, 604, 1260, 1233, 1233, 1575, 1575, 1251, 1499, 1575,
    1612, 1290, 1612, 1532, 1298, 1298, 1300, 1067, 1423, 1499, 842, 1499, 1212, 1251, 803, 1024,
    739, 1024, 1024, 1024, 1024, 1024, 1716, 1024, 1024, 1024, 1024, 1298, 1423, 842, 1935, 651,
};

// The sheet's state, set by RajzlapNyitas and read by every drawing function; Svg only grows by
// appends until RajzlapZaras.
int LapSzel;
bool Vilagos;
std::string Svg;

// CP852 text as SVG text in UTF-8, with the three characters that mark up escaped.
std::string SvgSzoveg(std::string_view Cp852)
{
    std::string Ki;
    // Escaping byte by byte after the conversion is enough, because UTF-8 multi-byte sequences
    // contain no byte below 0x80.
    for (const char C : Cp852BolUtf8(Cp852))
        Ki += C == '&' ? "&amp;" : C == '<' ? "&lt;" : C == '>' ? "&gt;" : std::string(1, C);
    return Ki;
}

}  // namespace

void RajzlapNyitas(int Szel, int Mag, bool Feher)
{
    // Svg is assigned, not appended to, so opening a sheet discards the previous one.
    LapSzel = Szel, Vilagos = Feher;
    // Rounds up to a multiple of 3: 1000 becomes (1002 / 3) * 3 = 1002, while 999 stays 999.
    Mag = (Mag + 2) / 3 * 3;
    // The width and height are given in points at 0.4 a unit (1200 becomes 480pt), while the
    // viewBox keeps the coordinates in units.
    Svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + SvgSzam(Szel * 0.4) + "pt\" height=\"" +
          SvgSzam(Mag * 0.4) + "pt\" viewBox=\"0 0 " + std::to_string(Szel) + " " + std::to_string(Mag) +
          "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\" fill=\"" + SzinKod(Tinta()) + "\">\n";
    Teglalap(0, 0, Szel, Mag, Hatter());
}

uint32_t Tinta() { return Vilagos ? 0x000000 : 0xFFFFFF; }
uint32_t Hatter() { return Vilagos ? 0xFFFFFF : 0x000000; }
bool VilagosLap() { return Vilagos; }

// Each channel is blended linearly from the background toward the colour. For example, red
// 0xFF0000 on white at 0.25 gives green 255 + 0.25 × (0 − 255) = 191.25, rounded to 191, so the
// result is 0xFFBFBF.
uint32_t Halvany(uint32_t Szin, double Fedes)
{
    uint32_t Ki = 0;
    for (const int E : {16, 8, 0}) {
        const double A = (Szin >> E) & 0xFF, H = (Hatter() >> E) & 0xFF;
        Ki |= static_cast<uint32_t>(std::lround(H + Fedes * (A - H))) << E;
    }
    return Ki;
}

std::string SzinKod(uint32_t Szin)
{
    char Kod[8];
    // Eight bytes hold '#', six hex digits and the terminator; the mask drops anything above 24
    // bits.
    std::snprintf(Kod, sizeof Kod, "#%06X", static_cast<unsigned>(Szin & 0xFFFFFF));
    return Kod;
}

std::string SvgSzam(double V)
{
    // The program's own formatting: a decimal point in any locale, the same digits natively and in the page.
    std::string Ki(std::string_view(ValosStr(V, 0, 2)));
    while (Ki.back() == '0') Ki.pop_back();
    // Trailing zeros, then a bare point, are stripped: "1.50" becomes "1.5" and "2.00" becomes
    // "2".
    if (Ki.back() == '.') Ki.pop_back();
    // A small negative value rounds to "-0.00", which is stripped to "-0" and written as "0".
    return Ki == "-0" ? "0" : Ki;
}

void Teglalap(double X1, double Y1, double X2, double Y2, uint32_t Szin)
{
    // min and abs let the corners come in any order.
    Svg += "<rect x=\"" + SvgSzam(std::min(X1, X2)) + "\" y=\"" + SvgSzam(std::min(Y1, Y2)) + "\" width=\"" +
           SvgSzam(std::abs(X2 - X1)) + "\" height=\"" + SvgSzam(std::abs(Y2 - Y1)) + "\" fill=\"" + SzinKod(Szin) +
           "\"/>\n";
}

void Egyenes(double X1, double Y1, double X2, double Y2, uint32_t Szin, double Vastagsag, std::string_view Szaggatas)
{
    Svg += "<line x1=\"" + SvgSzam(X1) + "\" y1=\"" + SvgSzam(Y1) + "\" x2=\"" + SvgSzam(X2) + "\" y2=\"" +
           SvgSzam(Y2) + "\" stroke=\"" + SzinKod(Szin) + "\" stroke-width=\"" + SvgSzam(Vastagsag) + "\"" +
           (Szaggatas.empty() ? "" : " stroke-dasharray=\"" + std::string(Szaggatas) + "\"") + "/>\n";
}

void Felirat(double X, double Y, std::string_view Szoveg, TIgazitas Igazitas, int Meret)
{
    static constexpr const char* HORGONY[] = {"start", "middle", "end"};
    Meret = std::max(Meret, BETUMERET);
    // The baseline under the line's top by the font's ascent, about 0.76 of the size.
    Svg += "<text x=\"" + SvgSzam(X) + "\" y=\"" + SvgSzam(Y + 0.76 * Meret) + "\" font-size=\"" +
           std::to_string(Meret) + "\"" + (Igazitas == BALRA ? "" : " text-anchor=\"" + std::string(HORGONY[Igazitas]) + "\"") +
           ">" + SvgSzoveg(Szoveg) + "</text>\n";
}

int Szelesseg(std::string_view Szoveg, int Meret)
{
    int64_t Osszeg = 0;
    // The cast to uint8_t makes bytes above 127 index the table's upper half instead of going
    // negative.
    for (const char C : Szoveg) Osszeg += SZELESSEGEK[static_cast<uint8_t>(C)];
    // The product is divided by 2048, rounded up. For example, "A" at size 20 gives (1401 × 20 +
    // 2047) / 2048 = 14.
    return int((Osszeg * std::max(Meret, BETUMERET) + 2047) / 2048);
}

std::vector<std::string> Tordeles(std::string_view Szoveg, int Szel, int Meret)
{
    std::vector<std::string> Sorok;
    while (!Szoveg.empty()) {
        // Starting from 1 makes every line take at least one character, even one wider than Szel,
        // so the loop always advances.
        size_t Vege = 1;
        while (Vege < Szoveg.size() && Szelesseg(Szoveg.substr(0, Vege + 1), Meret) <= Szel) ++Vege;
        if (Vege < Szoveg.size()) {
            // The search covers the next character too, so a blank just past the part that fits is
            // still a break point; a blank at 0 is ignored so that no line is empty.
            const size_t Szokoz = Szoveg.substr(0, Vege + 1).rfind(' ');
            if (Szokoz != std::string_view::npos && Szokoz > 0) Vege = Szokoz;
        }
        Sorok.emplace_back(Szoveg.substr(0, Vege));
        Szoveg.remove_prefix(Vege);
        // The single blank at the break is dropped from the next line's start.
        if (!Szoveg.empty() && Szoveg[0] == ' ') Szoveg.remove_prefix(1);
    }
    return Sorok;
}

void Keret(double X1, double Y1, double X2, double Y2)
{
    // Unlike Teglalap, the corners must be given in order, since the width and height are taken as
    // signed differences.
    Svg += "<rect x=\"" + SvgSzam(X1) + "\" y=\"" + SvgSzam(Y1) + "\" width=\"" + SvgSzam(X2 - X1) + "\" height=\"" +
           SvgSzam(Y2 - Y1) + "\" fill=\"none\" stroke=\"" + SzinKod(Tinta()) + "\" stroke-width=\"1.5\"/>\n";
}

namespace {

constexpr int FEJLEC_FELSO = 12, ALCIM_FELSO = FEJLEC_FELSO + CIM_BETU + 10, ALCIM_SZEL = LAP_SZEL - 80;

}  // namespace

int Fejlec(std::string_view Cim, std::string_view Alcim)
{
    Felirat(LapSzel / 2.0, FEJLEC_FELSO, Cim, KOZEPRE, CIM_BETU);
    int Y = ALCIM_FELSO;
    // Each subtitle line lies SORMAG below the previous one, and the y under the last one is
    // returned.
    for (const std::string& Sor : Tordeles(Alcim, ALCIM_SZEL)) Felirat(LapSzel / 2.0, Y, Sor, KOZEPRE), Y += SORMAG;
    return Y;
}

// This uses the same breaking and width as Fejlec, so it predicts Fejlec's result before the sheet
// is opened.
int FejlecMagassag(std::string_view Alcim) { return ALCIM_FELSO + int(Tordeles(Alcim, ALCIM_SZEL).size()) * SORMAG; }

void SvgElem(std::string_view Elem) { Svg += Elem; }

int64_t Lepeskoz(int64_t Max, int64_t Db)
{
    int64_t Hatvany = 1;
    for (;;) {
        for (const int64_t Szorzo : {1, 2, 5})
            if (Max / (Szorzo * Hatvany) <= Db) return Szorzo * Hatvany;
        Hatvany *= 10;
    }
}

// Svg stays readable through RajzlapSvg until the next RajzlapNyitas replaces it.
void RajzlapZaras() { Svg += "</svg>\n"; }

const std::string& RajzlapSvg() { return Svg; }
