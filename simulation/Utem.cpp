// The frames handed to the window between two steps, and the pace of normal mode while a window shows the run.
#include <algorithm>
#include <cmath>

#include "Vadonles.h"
#include "grafika.h"
#include "konzol.h"
#include "ora.h"
#include "szamiras.h"

namespace {

constexpr int64_t ALAPSEBESSEG = 60000;  // time units per second: a large territory changes at a pace one can follow
constexpr int64_t LEGKISEBB_SEBESSEG = 60;
constexpr int LEGNAGYOBB_FOKOZAT = 10;  // 60000 * 2^10: about where the limit no longer binds
constexpr int64_t KEPKOCKA_PER_MP = 60;
constexpr int64_t MP = 1'000'000'000;
constexpr int64_t MEGENGEDETT_KESES = MP / 10;  // further behind (a pause, a slow stretch) the pace starts again
constexpr int64_t NEM_UTEMEZETT = 1 << 20;     // steps between two looks when nothing is paced

int Fokozat = 0;        // the speed is ALAPSEBESSEG * 2^Fokozat
int64_t Lepesek = 0;    // steps since Kezdet
int64_t Kovetkezo = 0;  // the clock is read again at this many steps
int64_t Kezdet = -1;    // when the paced steps began, on the monotonic clock; -1: nothing paced

int64_t Sebesseg()
{
    return std::max(LEGKISEBB_SEBESSEG, static_cast<int64_t>(std::llround(std::ldexp(double(ALAPSEBESSEG), Fokozat))));
}

void Utemezes()
{
    if (KepkockaKell()) {
        KijelzesPotlasa();
        KepkockaAtadas();
    }
    if (UzemMod != NORMAL || !AblakLatszik()) {
        Kezdet = -1;
        Kovetkezo = Lepesek + NEM_UTEMEZETT;
        return;
    }
    const int64_t Most = MonotonIdo(), Seb = Sebesseg();
    int64_t Cel = Kezdet < 0 ? Most : Kezdet + Lepesek * MP / Seb;
    if (Most - Cel > MEGENGEDETT_KESES) Cel = Most;
    Kezdet = Cel;
    Lepesek = 0;
    Kovetkezo = std::max<int64_t>(1, Seb / KEPKOCKA_PER_MP);
    if (Cel > Most) AlvasEddig(Cel);
}

}  // namespace

void Bemutatas()
{
    if (++Lepesek < Kovetkezo && !KepkockaKell()) return;
    Utemezes();
}

int64_t UtemezesNelkuliBemutatas() { return std::max<int64_t>(0, Kovetkezo - Lepesek - 1); }

void BemutatasSzamolt(int64_t Db) { Lepesek += Db; }

void UtemUjrakezdes()
{
    Kezdet = -1;
    Kovetkezo = Lepesek;
}

void SebessegValtas(char C)
{
    const int Uj = std::clamp(Fokozat + (C == '+' ? 1 : -1), -LEGNAGYOBB_FOKOZAT, LEGNAGYOBB_FOKOZAT);
    if (Uj == Fokozat) return;
    Fokozat = Uj;
    UtemUjrakezdes();
    WriteLn(Kitolt("Sebességváltás: %1 időegység/mp (%2,%3)"_tn(uint64_t(Sebesseg())), {EgeszStr(Sebesseg()), EgeszStr(T), {&C, 1}}));
}
