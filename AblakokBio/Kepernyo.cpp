// The screen frame and the drawing shared by all windows.
#include "Kepernyo.h"

#include <algorithm>

#include "Alap.h"
#include "Rajz.h"
#include "szamiras.h"

// Coordinates are scaled from a 640 x 480 design to the surface. The product is taken in 32 bits:
// 320 · 799 = 255680 would not fit in 16 bits, and the result is 399.
int16_t TP2FP_X(int16_t X) { return Szukit<int16_t>(int32_t{X} * GetMaxX() / 640); }
int16_t TP2FP_Y(int16_t Y) { return Szukit<int16_t>(int32_t{Y} * GetMaxY() / 480); }

// The outer frame is drawn first. Each box is as wide as its text, in character widths, plus
// margins, and is centred on MX / 2. The title box sits at the top and the help line's box at the
// bottom. The main time display starts at 0.
void GrafikusKepernyoAllandoReszei(std::string_view Fejlec)
{
    const int32_t W = BetuSzel(), H = BetuMag(), MX = GetMaxX(), MY = GetMaxY();
    const int32_t G = static_cast<int32_t>(Fejlec.size()) * W;
    SetTextJustify(KOZEPRE_IGAZIT, FELULRE_IGAZIT);
    SetLineStyle(FOLYTONOS_VONAL, 0, VASTAG_VONAL);  // for the rest of the run
    TeljesNezet();
    Teglalap(6, 6, MX - 5, MY - 5);
    // 2·CY + 7 is the height of both boxes, text height included.
    const int32_t CX = MX / 2, CY = H / 2;
    Nezet(CX - G / 2 - 8, 0, CX + G / 2 + 7, 2 * CY + 7);
    ClearViewPort();
    Teglalap(4, 2, G + 9, 2 * CY + 5);
    Kiiras((G + 15) / 2, 4, Fejlec);
    FoIdoKiiras(0);
    const std::string_view Sugo = HELPSOR;
    const int32_t L = static_cast<int32_t>(Sugo.size()) * W;
    Nezet(CX - L / 2 - 8, MY - H - 6, CX + L / 2 + 7, MY);
    ClearViewPort();
    Teglalap(2, 2, L + 9, 2 * CY + 5);
    SetTextJustify(KOZEPRE_IGAZIT, FELULRE_IGAZIT);
    Kiiras((L + 15) / 2, 4, Sugo);
    SetTextJustify(BALRA_IGAZIT, FELULRE_IGAZIT);
}

// The box is anchored to the right edge and is L + 8 pixels wide, so a longer time moves its left
// edge leftwards.
void FoIdoKiiras(TIdo T)
{
    TSzoveg<255> St = Szoveg<255>(" T:");
    Hozzafuz(St, EgeszStr(T, 5));
    const int32_t W = BetuSzel(), H = BetuMag(), MX = GetMaxX();
    const int32_t L = std::max<int32_t>(12, St.Hossz) * W;  // twelve characters, wider for a time of ten digits
    Nezet(MX - L - 8, 0, MX, H + 7);
    ClearViewPort();
    Teglalap(2, 2, L + 5, H + 5);
    SetTextJustify(BALRA_IGAZIT, FELULRE_IGAZIT);
    Kiiras(4, 4, St);
    TeljesNezet();
}

void AblakKeretRajzolas(uint16_t BFX, uint16_t BFY, uint16_t JAX, uint16_t JAY, std::string_view Cim)
{
    TeljesNezet();
    Teglalap(BFX, BFY, JAX, JAY);
    SetTextJustify(KOZEPRE_IGAZIT, FELULRE_IGAZIT);
    Kiiras(BFX + (JAX - BFX) / 2, BFY + BetuMag(), Cim);
    SetTextJustify(BALRA_IGAZIT, FELULRE_IGAZIT);
}

// Example: a frame top of 100 with a text height of 8 gives 117.
int32_t AblakCimSorAlja(uint16_t BFY) { return BFY + 2 * BetuMag() + 1; }

// The strip is erased through its own viewport, and the full viewport is restored before the time
// is written.
void AblakIdoKiiras(uint16_t BFX, uint16_t BFY, TIdo T)
{
    TSzoveg<255> St = Szoveg<255>(" T:");
    Hozzafuz(St, EgeszStr(T));
    const int32_t W = BetuSzel(), H = BetuMag();
    Nezet(BFX + 4, BFY + H, BFX + 4 + 16 * W, AblakCimSorAlja(BFY));
    ClearViewPort();
    TeljesNezet();
    Kiiras(BFX + 2, BFY + H, St);
}
