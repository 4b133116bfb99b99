// The display cycle: each step shown as the run mode allows, the period end every 200 steps, and the key handling
// between two steps. Outside step-by-step mode the redraws of a step are only marked due: each repaints a whole
// area from the state, so drawing the last one when the screen can be seen gives the pixels that drawing all gives.
#include <cmath>

#include "Tartomany.h"
#include "Vadonles.h"
#include "konzol.h"
#include "szamiras.h"

bool MindenLepesRajzolas = false;

namespace {

bool FoIdoEsedekes = false;    // the main time display
bool AllapotEsedekes = false;  // the territory and the information window
bool HisztEsedekes = false;    // both histograms, with the time of their period's end
TIdo HisztT = 0;

// Outside step-by-step mode a step's redraws are only marked due.
bool Halasztando() { return !MindenLepesRajzolas && UzemMod != LEPESENKENTI; }

// Halves go to the even neighbour: the rounding mode in force is to the nearest.
uint16_t Kerekites(double Atlag) { return Szukit<uint16_t>(std::lrint(Atlag)); }

void TerAblakFrissites() { ReaterUjraRajzol(TerAblak, Reater, Szukit<int16_t>(N), Szukit<int16_t>(M), T); }

void UzemmodKiirasa()
{
    KarAblakUjErtek(KarAblak, "Üzemmód"_t, Forditas(SUzemmodok[UzemMod]));
    KarAblakRajzolas(KarAblak);
    KarIdoKiiras(KarAblak, T);
}

void FoIdoRajzolas()
{
    FoIdoEsedekes = false;
    FoIdoKiiras(T);
}

void AllapotRajzolas()
{
    AllapotEsedekes = false;
    TerAblakFrissites();
    KarAblakUjErtek(KarAblak, "Üzemmód"_t, Forditas(SUzemmodok[UzemMod]));
    KarAblakUjErtek(KarAblak, "RaDb", EgeszStr(RaDb));
    KarAblakUjErtek(KarAblak, "ZsDb", EgeszStr(ZsDb));
    KarAblakRajzolas(KarAblak);
    KarIdoKiiras(KarAblak, T);
}

// Before new values are stored, the graphs due show the values they were due with.
void HisztPotlas()
{
    if (!HisztEsedekes) return;
    HisztEsedekes = false;
    for (THisztAblak* Graf : {&Graf1, &Graf2}) {
        IdoKiiras(*Graf, HisztT);
        TeljesGrafikon(*Graf);
    }
}

}  // namespace

void LepesMegjelenites()
{
    const bool Halasztas = Halasztando();
    if (Halasztas)
        FoIdoEsedekes = true;
    else
        FoIdoRajzolas();
    if (UzemMod != CSENDES) {
        if (Halasztas)
            AllapotEsedekes = true;
        else
            AllapotRajzolas();
    } else if (T % CSENDESBEN == 0) {
        AllapotRajzolas();  // quiet mode keeps this picture for many steps: it cannot wait
    }
}

void EredmenyMegjelenites()
{
    LepesMegjelenites();
    if (T % IDODIAGVALT == 0) {
        const bool Halasztas = Halasztando();
        const TUzemmodok RegiUzemmod = UzemMod;
        if (T % CSENDESBEN == 0) UzemMod = NORMAL;  // so that the histograms are drawn in full
        RaAtl = RaAtl / IDODIAGVALT;
        ZsAtl = ZsAtl / IDODIAGVALT;
        if (Halasztas && RegiUzemmod != CSENDES) {  // quiet mode keeps its graphs for many periods
            IdoDiagramTarolas(Kerekites(RaAtl), Graf1);
            IdoDiagramTarolas(Kerekites(ZsAtl), Graf2);
            HisztEsedekes = true;
            HisztT = T;
        } else {
            HisztPotlas();
            IdoDiagram(Kerekites(RaAtl), Graf1, T);
            IdoDiagram(Kerekites(ZsAtl), Graf2, T);
        }
        XYRajzol(RaAtl / N / M, ZsAtl / N / M, XYDiag, T);
        UzemMod = RegiUzemmod;
        NaploIdoszakSor(RaAtl, ZsAtl);
        RaAtl = 0;
        ZsAtl = 0;
    }
}

void KijelzesPotlasa()
{
    if (FoIdoEsedekes) FoIdoRajzolas();
    if (AllapotEsedekes) AllapotRajzolas();
    HisztPotlas();
}

bool Vegee()
{
    Bemutatas();
    const TUzemmodok RegiUzemmod = UzemMod;
    char C;
    BillentyureVar(C);
    if (C == '+' || C == '-') SebessegValtas(C);
    if (UzemMod != RegiUzemmod) {
        KijelzesPotlasa();
        UtemUjrakezdes();
        UzemmodKiirasa();
        TerAblakFrissites();
        ReaIdoKiiras(TerAblak, T);
        WriteLn(Kitolt("Üzemmódváltás: %1 (%2,%3)"_t, {Forditas(SUzemmodok[UzemMod]), EgeszStr(T), {&C, 1}}));
    }
    return UzemMod == VEGE || VegAllapot();
}
