// The histogram window: its size check at creation, its stored series, and the full redraw of its bars.
#include "HisztAblak.h"

#include "Billentyu.h"
#include "Kepernyo.h"
#include "Rajz.h"
#include "kilepes.h"
#include "konzol.h"
#include "nyelv.h"
#include "szamiras.h"

// The fields are set before the size check, so a failing window is already filled in when the
// program stops. Adb becomes the starting count: the Adb zeros in front count as values until they
// are pushed out. All 301 entries are zeroed.
void AblakLetrehozas(THisztAblak& Graf, uint16_t BX, uint16_t BY, uint16_t JX, uint16_t JY, std::string_view C, uint16_t Adb,
                     double L, uint8_t Sz)
{
    Ertekadas(Graf.Cim, C);
    Graf.BFX = BX, Graf.BFY = BY, Graf.JAX = JX, Graf.JAY = JY;
    Graf.AdatDb = Adb;
    Graf.Leptek = L;
    for (int32_t& Adat : Graf.Adatok) Adat = 0;
    Graf.Szin = Sz;
    // The image size covers the window from one text height below its top edge down to its bottom
    // edge.
    const int32_t Meret = HisztogramMozgatoPufferMerete(Graf);
    if (Meret <= PUFMERET) return;
    // The graphics surface is closed before the error page is shown on the text screen.
    CloseGraph();
    SzovegesLap("Hibaüzenet!"_t);
    WriteLn("Sajnos kicsi a hisztogram-mentéshez rendelt temporális memória,"_t);
    WriteLn("ezért a program nem tud futni. Megáll."_t);
    WriteLn();
    WriteLn("A \"puffMeret\" konstans értékét növelni kell ekkorára:"_t);
    WriteLn(EgeszStr(Meret));
    WriteLn("Szólj a programozónak! :)"_t);
    WriteLn();
    char Billentyu;
    BillentyureVar(Billentyu);
    Halt(1);
}

int32_t HisztogramMozgatoPufferMerete(const THisztAblak& Graf)
{
    return ImageSize(Graf.BFX, K16(Graf.BFY + BetuMag()), Graf.JAX, Graf.JAY);
}

void AblakRajzolas(THisztAblak& Graf) { AblakKeretRajzolas(Graf.BFX, Graf.BFY, Graf.JAX, Graf.JAY, Graf.Cim); }

void IdoKiiras(THisztAblak& Graf, TIdo T) { AblakIdoKiiras(Graf.BFX, Graf.BFY, T); }

void IdoDiagram(uint16_t Szam, THisztAblak& Graf, TIdo T)
{
    if (UzemMod != CSENDES) IdoKiiras(Graf, T);
    IdoDiagramTarolas(Szam, Graf);
    if (UzemMod != CSENDES) TeljesGrafikon(Graf);
}

void IdoDiagramTarolas(uint16_t Szam, THisztAblak& Graf)
{
    // Slots 0..300 hold 301 values. With AdatDb at 301, the loop copies entries 1..300 to 0..299
    // and the new value goes into 300, so AdatDb stays 301.
    if (Graf.AdatDb <= MAXDB) {
        Elem(Graf.Adatok, Graf.AdatDb) = Szam;
        ++Graf.AdatDb;
    } else {
        for (int I = 1; I < Graf.AdatDb; ++I) Elem(Graf.Adatok, I - 1) = Elem(Graf.Adatok, I);
        Elem(Graf.Adatok, Graf.AdatDb - 1) = Szam;
    }
}

// Bar width is the inner width divided by one more than the count. For example, 400 pixels and 301
// values give 400 / 302 = 1 pixel a bar. The area below the title, 10 pixels down, is cleared
// first.
void TeljesGrafikon(THisztAblak& Graf)
{
    const THisztAblak& G = Graf;
    const int32_t H = BetuMag();
    const auto Osz = Szukit<uint16_t>((G.JAX - G.BFX) / (G.AdatDb + 1));
    SetFillStyle(URES_KITOLTES, 0);
    Sav(G.BFX + 2, G.BFY + H + 10, G.JAX - 2, G.JAY - 2);
    SetFillStyle(TELI_KITOLTES, G.Szin);
    // Starting at 1 keeps the division nonzero when every value is 0 or less.
    int32_t Max = 1;
    for (int I = 0; I < G.AdatDb; ++I)
        if (Elem(G.Adatok, I) > Max) Max = Elem(G.Adatok, I);
    // Example: a 200-pixel area with a largest value of 50 gives 4 pixels a unit, so a value of 25
    // draws a 100-pixel bar.
    Graf.Leptek = static_cast<double>((G.JAY - 2) - (G.BFY + H + 10)) / Max;
    if (Osz == 0) return;
    for (int32_t I = 0; I < G.AdatDb; ++I)
        Sav(G.BFX + 2 + I * Osz, (G.JAY - 2) - static_cast<int32_t>(Elem(G.Adatok, I) * G.Leptek), G.BFX + 1 + (I + 1) * Osz,
            G.JAY - 2);
}
