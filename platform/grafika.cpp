// The raster graphics surface on an in-memory framebuffer; the presenter gets whole copies of it.
#include "grafika.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "betukeszlet.h"
#include "kilepes.h"
#include "megjelenito.h"

namespace {

constexpr int RAJZSZIN = 15;  // drawing colour; never changed
constexpr int HATTERSZIN = 0; // background colour; never changed
constexpr int BETUMERET = 8;
constexpr int KESKENY = 8;  // narrower rectangles are painted column by column

// The size GrafikaMeret asks for takes effect only at the next InitGraph; Szel and Mag are the
// size of the current surface.
int KovSzel = 800, KovMag = 600;
int Szel = 800, Mag = 600;
// One colour index per pixel, row by row: pixel (X, Y) is at Y*Szel+X.
std::vector<uint8_t> Kep(size_t(800) * 600);
bool Latszik = false;  // something visible was drawn since the surface opened

// The viewport's corners are inclusive absolute pixels, and every drawing call is cut to them.
int VX1 = 0, VY1 = 0, VX2 = 799, VY2 = 599;  // the viewport, absolute; always clipping
int Vastagsag = NORMAL_VASTAGSAG;
int KitoltesMinta = TELI_KITOLTES, KitoltesSzin = RAJZSZIN;
int IgazitV = BALRA_IGAZIT, IgazitF = FELULRE_IGAZIT;

// Paints the absolute rectangle, cut to the viewport; corners may come in any order.
void Teglalap(int X1, int Y1, int X2, int Y2, uint8_t Szin)
{
    const int Bal = std::max(std::min(X1, X2), VX1), Jobb = std::min(std::max(X1, X2), VX2);
    const int Felso = std::max(std::min(Y1, Y2), VY1), Also = std::min(std::max(Y1, Y2), VY2);
    // Only the columns are tested here; when the rows are empty the loops below run zero times.
    if (Bal > Jobb) return;
    if (Jobb - Bal < KESKENY) {  // a histogram's bars: a call to fill a row of one or two bytes costs more than the row
        for (int X = Bal; X <= Jobb; ++X)
            for (int Y = Felso; Y <= Also; ++Y) Kep[size_t(Y) * Szel + X] = Szin;
        return;
    }
    for (int Y = Felso; Y <= Also; ++Y) std::fill_n(&Kep[size_t(Y) * Szel + Bal], Jobb - Bal + 1, Szin);
}

void Lathatova()
{
    // The presenter is shown once per opening, at the first drawing call, so a program that only
    // opens the surface shows no window.
    if (!Latszik) {
        Latszik = true;
        MegjelenitoMutat();
    }
}

}  // namespace

void GrafikaMeret(int Szelesseg, int Magassag)
{
    KovSzel = Szelesseg;
    KovMag = Magassag;
}

void InitGraph(int& Meghajto, int& Mod, std::string_view)
{
    Meghajto = 9;        // the one device there is
    Mod = 2;
    Szel = KovSzel;
    Mag = KovMag;
    // Each opening reallocates the surface to background colour and resets the viewport, line,
    // fill and text settings.
    Kep.assign(size_t(Szel) * Mag, HATTERSZIN);
    VX1 = 0, VY1 = 0, VX2 = Szel - 1, VY2 = Mag - 1;
    Vastagsag = NORMAL_VASTAGSAG;
    KitoltesMinta = TELI_KITOLTES, KitoltesSzin = RAJZSZIN;
    IgazitV = BALRA_IGAZIT, IgazitF = FELULRE_IGAZIT;
    Latszik = false;
    KilepeskorAblak(MegjelenitoLeallit);
    MegjelenitoMegnyit(Szel, Mag);
}

void CloseGraph()
{
    MegjelenitoBezar();
    Latszik = false;
}

void RestoreCrtMode() { CloseGraph(); }

int GetMaxX() { return Szel - 1; }
int GetMaxY() { return Mag - 1; }
int GetMaxColor() { return 15; }

bool SetViewPort(int X1, int Y1, int X2, int Y2, bool)
{
    // A viewport outside the surface or with corners out of order is refused and the old one kept;
    // the clip flag is ignored, since clipping is always on.
    if (X1 < 0 || Y1 < 0 || X2 > GetMaxX() || Y2 > GetMaxY() || X1 > X2 || Y1 > Y2) return false;
    VX1 = X1, VY1 = Y1, VX2 = X2, VY2 = Y2;
    return true;
}

void ClearViewPort() { Teglalap(VX1, VY1, VX2, VY2, HATTERSZIN); }

// Only VASTAG_VONAL is kept; any other thickness draws normal lines, and the style and pattern are
// ignored.
void SetLineStyle(int, unsigned, int Vastag) { Vastagsag = Vastag == VASTAG_VONAL ? VASTAG_VONAL : NORMAL_VASTAGSAG; }

void Rectangle(int X1, int Y1, int X2, int Y2)
{
    Lathatova();
    // A thickness of 3 gives F=1: each side is 3 pixels wide, one on each side of the outline.
    const int F = Vastagsag / 2;  // a thick outline is centred on the outline
    X1 += VX1, X2 += VX1, Y1 += VY1, Y2 += VY1;
    Teglalap(X1 - F, Y1 - F, X2 + F, Y1 + F, RAJZSZIN);
    Teglalap(X1 - F, Y2 - F, X2 + F, Y2 + F, RAJZSZIN);
    Teglalap(X1 - F, Y1 - F, X1 + F, Y2 + F, RAJZSZIN);
    Teglalap(X2 - F, Y1 - F, X2 + F, Y2 + F, RAJZSZIN);
}

void SetFillStyle(int Minta, int Szin)
{
    KitoltesMinta = Minta;
    KitoltesSzin = Szin;
}

void Bar(int X1, int Y1, int X2, int Y2)
{
    Lathatova();
    // The empty pattern paints the background; every other pattern paints solid KitoltesSzin.
    const int Szin = KitoltesMinta == URES_KITOLTES ? HATTERSZIN : KitoltesSzin;
    Teglalap(X1 + VX1, Y1 + VY1, X2 + VX1, Y2 + VY1, static_cast<uint8_t>(Szin));
}

void SetTextJustify(int Vizszintes, int Fuggoleges)
{
    IgazitV = Vizszintes;
    IgazitF = Fuggoleges;
}

// For each glyph row: the eight pixels it lights, as bytes of all ones, so that a row is written in one go.
constexpr std::array<uint64_t, 256> SorMaszkok()
{
    // Bit 0x80>>Osz lights byte Osz: a row of 0x81 gives 0xFF000000000000FF, its leftmost and
    // rightmost pixels.
    std::array<uint64_t, 256> Maszk{};
    for (int Bitek = 0; Bitek < 256; ++Bitek)
        for (int Osz = 0; Osz < BETUMERET; ++Osz)
            if (Bitek & (0x80 >> Osz)) Maszk[Bitek] |= uint64_t{0xFF} << (8 * Osz);
    return Maszk;
}
constexpr std::array<uint64_t, 256> SORMASZK = SorMaszkok();
// Byte Osz of the mask lands Osz pixels to the right only when the lowest byte comes first in
// memory.
static_assert(std::endian::native == std::endian::little);

void OutTextXY(int X, int Y, std::string_view Szoveg)
{
    Lathatova();
    // Centring moves the text left by half its width: "abc", 24 pixels, starts 12 left of X.
    int Bal = VX1 + X - (IgazitV == KOZEPRE_IGAZIT ? TextWidth(Szoveg) / 2 : 0);
    const int Felso = VY1 + Y;
    // Only when the whole text box lies inside the viewport may a glyph row be written as 8 bytes
    // at once; otherwise each pixel is clipped alone.
    const bool Benne = Bal >= VX1 && Bal + TextWidth(Szoveg) - 1 <= VX2 && Felso >= VY1 && Felso + BETUMERET - 1 <= VY2;
    for (const char Kar : Szoveg) {
        const uint8_t* Jel = BETUKESZLET[static_cast<uint8_t>(Kar)];
        for (int Sor = 0; Sor < BETUMERET; ++Sor) {
            if (!Jel[Sor]) continue;
            const int PY = Felso + Sor;
            if (Benne) {
                uint8_t* Hely = &Kep[size_t(PY) * Szel + Bal];
                uint64_t Pontok;
                std::memcpy(&Pontok, Hely, sizeof Pontok);
                const uint64_t Maszk = SORMASZK[Jel[Sor]];
                // Lit pixels take the drawing colour in each byte, unlit ones keep what was under
                // them.
                Pontok = (Pontok & ~Maszk) | (Maszk & 0x0101010101010101ull * RAJZSZIN);
                std::memcpy(Hely, &Pontok, sizeof Pontok);
                continue;
            }
            for (int Osz = 0; Osz < BETUMERET; ++Osz) {
                const int PX = Bal + Osz;
                if ((Jel[Sor] & (0x80 >> Osz)) && PX >= VX1 && PX <= VX2 && PY >= VY1 && PY <= VY2)
                    Kep[size_t(PY) * Szel + PX] = RAJZSZIN;
            }
        }
        Bal += BETUMERET;
    }
}

// Width counts bytes, 8 pixels each.
int TextWidth(std::string_view Szoveg) { return BETUMERET * static_cast<int>(Szoveg.size()); }
int TextHeight(std::string_view) { return BETUMERET; }

int32_t ImageSize(int X1, int Y1, int X2, int Y2)
{
    // Two bytes per pixel plus 12, counted in 64 bits: a 10x10 box gives 212.
    return static_cast<int32_t>(int64_t(X2 - X1 + 1) * (Y2 - Y1 + 1) * 2 + 12);
}

void PutPixel(int X, int Y, int Szin)
{
    Lathatova();
    X += VX1, Y += VY1;
    if (X >= VX1 && X <= VX2 && Y >= VY1 && Y <= VY2) Kep[size_t(Y) * Szel + X] = static_cast<uint8_t>(Szin);
}

void SorIras(int X, int Y, const uint8_t* Szinek, int Db)
{
    Lathatova();
    X += VX1, Y += VY1;
    if (Y < VY1 || Y > VY2) return;
    // With the viewport at 0, X=-3 and Db=10 copy Szinek[3..9] to columns 0-6.
    const int Bal = std::max(X, VX1), Jobb = std::min(X + Db - 1, VX2);
    if (Bal <= Jobb) std::copy(Szinek + (Bal - X), Szinek + (Jobb - X) + 1, &Kep[size_t(Y) * Szel + Bal]);
}

// Absolute surface coordinates, not viewport-relative; the caller keeps them inside the surface.
uint8_t KepPont(int X, int Y) { return Kep[size_t(Y) * Szel + X]; }

bool KepkockaKell() { return MegjelenitoKer(); }

void KepkockaAtadas()
{
    // Nothing reaches the presenter until something was drawn.
    if (Latszik) MegjelenitoKepkocka(Kep.data());
}

bool AblakLatszik() { return MegjelenitoLatszik(); }
const uint8_t* Kepkocka() { return Kep.data(); }
