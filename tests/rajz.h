// Test help for pixel tests: a fresh surface of a chosen size, snapshots, pictures of small regions, and text
// worked out from the font.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "betukeszlet.h"
#include "grafika.h"

inline void FrissFelulet(int Szel = 640, int Mag = 480)
{
    GrafikaMeret(Szel, Mag);
    int GD = AUTOMATIKUS_FELISMERES, GM = 0;
    InitGraph(GD, GM, "");
}

inline std::vector<uint8_t> Pillanatkep() { return {Kepkocka(), Kepkocka() + size_t(GetMaxX() + 1) * (GetMaxY() + 1)}; }

// The region's pixels as rows of '#' (lit) and '.' (background).
inline std::string Kep(int X1, int Y1, int X2, int Y2)
{
    std::string S;
    for (int Y = Y1; Y <= Y2; ++Y) {
        for (int X = X1; X <= X2; ++X) S += KepPont(X, Y) ? '#' : '.';
        S += '\n';
    }
    return S;
}

inline bool Ures(int X1, int Y1, int X2, int Y2) { return Kep(X1, Y1, X2, Y2).find('#') == std::string::npos; }

// Whether pixel (BX, BY) of C's 8 x 8 glyph is lit.
inline bool BetuPont(char C, int BX, int BY) { return (BETUKESZLET[uint8_t(C)][BY] >> (7 - BX)) & 1; }

// Whether the text stands with its top left corner at (X, Y), each glyph lit exactly where the font has it.
inline bool SzovegAKepen(int X, int Y, std::string_view Szoveg)
{
    for (int I = 0; I < int(Szoveg.size()); ++I)
        for (int BY = 0; BY < 8; ++BY)
            for (int BX = 0; BX < 8; ++BX)
                if ((KepPont(X + 8 * I + BX, Y + BY) != 0) != BetuPont(Szoveg[size_t(I)], BX, BY)) return false;
    return true;
}

// The main time display's text, " T:" and the time at least five places wide, and whether it stands in its place:
// the box at the right edge is twelve characters wide, wider for a longer text.
inline std::string FoIdoSzoveg(int64_t Ido)
{
    const std::string Szam = std::to_string(Ido);
    return " T:" + std::string(Szam.size() < 5 ? 5 - Szam.size() : 0, ' ') + Szam;
}
inline bool FoIdoAKepen(int64_t Ido)
{
    const std::string Szoveg = FoIdoSzoveg(Ido);
    return SzovegAKepen(GetMaxX() - std::max(12, int(Szoveg.size())) * 8 - 4, 4, Szoveg);
}
