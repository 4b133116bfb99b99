// The sheet the experiment's charts are drawn on: an SVG in units of 0.4 pt, 1200 across, its text in a sans-serif font.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The sheet's width in units (480 pt, 16.9 cm); its height is rounded up to a multiple of 3 units, so that the PNG
// at 300 dpi (5/3 pixels a unit) has whole pixels.
inline constexpr int LAP_SZEL = 1200;
// Text sizes in units: the least any text has (8 pt), the axes' titles, the chart's title; and the distance of two
// lines of the smallest text.
inline constexpr int BETUMERET = 20, TENGELY_BETU = 22, CIM_BETU = 30, SORMAG = 26;

enum TIgazitas { BALRA, KOZEPRE, JOBBRA };

// Begins the sheet's SVG Szel x Mag units large, filled with the background: white (Vilagos) or black.
void RajzlapNyitas(int Szel, int Mag, bool Vilagos);
// The ink (black on white, white on black) and the background, 0xRRGGBB; whether the sheet is white.
uint32_t Tinta();
uint32_t Hatter();
bool VilagosLap();
// A colour faded into the background to Fedes (0..1): as it looks at that opacity.
uint32_t Halvany(uint32_t Szin, double Fedes);
// "#RRGGBB".
std::string SzinKod(uint32_t Szin);
// A filled rectangle between two corners.
void Teglalap(double X1, double Y1, double X2, double Y2, uint32_t Szin);
// A straight line Vastagsag units thick, in a dash pattern (Szaggatas: an SVG dash array, empty: solid).
void Egyenes(double X1, double Y1, double X2, double Y2, uint32_t Szin, double Vastagsag = 2,
             std::string_view Szaggatas = {});
// CP852 text of size Meret (at least BETUMERET) in the ink, its line's top at Y, its left edge, centre or right edge
// at X.
void Felirat(double X, double Y, std::string_view Szoveg, TIgazitas Igazitas = BALRA, int Meret = BETUMERET);
// The width of CP852 text at size Meret, as wide as the widest of the font family's fonts sets it, so that text
// placed by it never overlaps.
int Szelesseg(std::string_view Szoveg, int Meret = BETUMERET);
// Text broken at blanks into lines at most Szel units wide (a word too long is broken anywhere).
std::vector<std::string> Tordeles(std::string_view Szoveg, int Szel, int Meret = BETUMERET);
// A plot's frame, a line 1.5 units thick.
void Keret(double X1, double Y1, double X2, double Y2);
// The chart's title across the top of the sheet, and under it Alcim broken into lines where there is one; the
// height they take from the top.
int Fejlec(std::string_view Cim, std::string_view Alcim);
int FejlecMagassag(std::string_view Alcim);
// Adds an SVG element as it is (the caller escapes what it must).
void SvgElem(std::string_view Elem);
// A number for the SVG: at most two decimals, no trailing zeros.
std::string SvgSzam(double V);
// The finest step of 1, 2 or 5 times a power of ten that cuts 0..Max into at most Db pieces.
int64_t Lepeskoz(int64_t Max, int64_t Db = 8);
// Ends the SVG.
void RajzlapZaras();
// The SVG of the sheet as it stands (whole after RajzlapZaras).
const std::string& RajzlapSvg();
// Saves the sheet: its SVG when the name ends in ".svg", a PDF for ".pdf", else a PNG at 300 dpi; under a temporary
// name, renamed when whole. False when it cannot be written. Native only: the page rasterises in the browser.
bool RajzlapMentes(const std::string& FajlNev);
