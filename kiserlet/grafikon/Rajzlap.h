// The sheet the experiment's charts are drawn on: the graphics surface and, beside it, the same shapes and text as SVG.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr int BETU = 8, BETUMAG = 16;  // a letter's width and height

enum TIgazitas { BALRA, KOZEPRE, JOBBRA };

// Opens the surface at this size, filled with the background, white on black or (Vilagos) black on white, and
// begins the SVG. The colours beyond the 16 standard ones are given indices as they are asked for.
void RajzlapNyitas(int Szel, int Mag, bool Vilagos);
// The ink's colour index, and whether the sheet is black on white.
int Tinta();
bool VilagosLap();  // black on white
// The index of a colour (0xRRGGBB): its own while the palette has room, then the nearest one in it.
int SzinIndex(uint32_t Szin);
// A colour faded into the background to Fedes (0..1), as a band is drawn.
uint32_t Halvany(uint32_t Szin, double Fedes);
// "#RRGGBB".
std::string SzinKod(uint32_t Szin);
// A filled rectangle in pixels only; and in pixels and in the SVG.
void Kitoltes(int X1, int Y1, int X2, int Y2, int Szine);
void Teglalap(int X1, int Y1, int X2, int Y2, int Szine);
// CP852 text in 8x16 letters, each pixel a Nagyitas x Nagyitas block, from its top and its left edge, centre or
// right edge at X; in the SVG in a monospaced font of the same size.
void Felirat(int X, int Y, std::string_view Szoveg, TIgazitas Igazitas = BALRA, int Nagyitas = 1);
inline int Szelesseg(std::string_view Szoveg) { return BETU * int(Szoveg.size()); }
// A plot's frame, a line one pixel thick on each side.
void Keret(int X1, int Y1, int X2, int Y2);
// The chart's title twice as large across the top of the sheet, and under it Alcim where there is one.
void Fejlec(std::string_view Cim, std::string_view Alcim);
// Adds an SVG element as it is (the caller escapes what it must).
void SvgElem(std::string_view Elem);
// A step of 1, 2 or 5 times a power of ten that cuts 0..Max into at most 8 pieces.
int64_t Lepeskoz(int64_t Max);
// Ends the SVG. Then saves the sheet: as SVG when the name ends in ".svg", else the surface as a PNG picture with
// the sheet's colours; either under a temporary name, renamed when whole. False when it cannot be written.
void RajzlapZaras();
bool RajzlapMentes(const std::string& FajlNev);
// The SVG of the sheet as it stands (whole after RajzlapZaras).
const std::string& RajzlapSvg();
// The colours of the surface's indices (0xRRGGBB): the 16 standard ones, then the sheet's.
std::span<const uint32_t> RajzlapSzinek();
