// The character window's fields, their lookup by name, and their drawing.
#include "KarAblak.h"

#include "Kepernyo.h"
#include "Rajz.h"
#include "kilepes.h"
#include "konzol.h"
#include "nyelv.h"

namespace {

// %1 in Minta is replaced by Nev on the console before the program ends with Kod.
[[noreturn]] void MezoHiba(std::string_view Minta, std::string_view Nev, int Kod)
{
    WriteLn(Kitolt(Minta, {Nev}));
    Halt(Kod);
}

}  // namespace

void KarAblakLetrehozas(TKarAblak& KarAblak, uint16_t BX, uint16_t BY, uint16_t JX, uint16_t JY, std::string_view C, uint8_t SZ)
{
    Ertekadas(KarAblak.Cim, C);
    KarAblak.BFX = BX, KarAblak.BFY = BY, KarAblak.JAX = JX, KarAblak.JAY = JY;
    KarAblak.AdatDb = 0;
    KarAblak.Szin = SZ;
}

// The count is raised before the store because entry 0 is unused, so the fields fill 1..15.
void KarAblakUjMezo(TKarAblak& KarAblak, std::string_view Nev, std::string_view Ert)
{
    if (KarAblak.AdatDb >= MAXMDB) MezoHiba("Túl sok mező (%1 nevű) az egyik KarAblak-ban!"_t, Nev, 1);
    ++KarAblak.AdatDb;
    TMezo& Mezo = Elem(KarAblak.Adatok, KarAblak.AdatDb);
    Ertekadas(Mezo.Nev, Nev);
    Ertekadas(Mezo.Ert, Ert);
}

// The search is linear and stops at the first match, so a duplicate name's later field never
// changes.
void KarAblakUjErtek(TKarAblak& KarAblak, std::string_view Nev, std::string_view Ert)
{
    // The search stops at the last field in use, so a full window is searched like any other.
    int I = 1;
    while (I <= KarAblak.AdatDb && std::string_view(Elem(KarAblak.Adatok, I).Nev) != Nev) ++I;
    if (I > KarAblak.AdatDb) MezoHiba("Nem létező (%1 nevű) mező az egyik KarAblak-ban!"_t, Nev, 2);
    Ertekadas(Elem(KarAblak.Adatok, I).Ert, Ert);
}

void KarAblakRajzolas(TKarAblak& KarAblak)
{
    const TKarAblak& A = KarAblak;
    const int32_t H = BetuMag();
    AblakKeretRajzolas(A.BFX, A.BFY, A.JAX, A.JAY, A.Cim);
    Nezet(A.BFX, A.BFY + H, A.JAX, A.JAY);
    for (int32_t I = 1; I <= A.AdatDb; ++I) {
        SetFillStyle(URES_KITOLTES, 0);
        Sav(10, I * (H + 5), (A.JAX - A.BFX) - 10, (I + 1) * (H + 5));  // clears the line of the old value
        TSzoveg<255> Sor = Elem(A.Adatok, I).Nev;
        Hozzafuz(Sor, ":");
        Hozzafuz(Sor, Elem(A.Adatok, I).Ert);
        Kiiras(10, I * (H + 5), Sor);
    }
    TeljesNezet();
    SetTextJustify(BALRA_IGAZIT, FELULRE_IGAZIT);
    SetFillStyle(TELI_KITOLTES, GetMaxColor());
}

void KarIdoKiiras(TKarAblak& KarAblak, TIdo T) { AblakIdoKiiras(KarAblak.BFX, KarAblak.BFY, T); }
