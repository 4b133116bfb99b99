// The main sequence of a run, and the start screen.
#include <algorithm>

#include "Billentyu.h"
#include "Tartomany.h"
#include "Vadonles.h"
#include "grafika.h"
#include "konzol.h"

void KezdoKepernyo()
{
    if (KepMod != GRAFIKUS) {
        KepMod = GRAFIKUS;
        int GD = AUTOMATIKUS_FELISMERES, GM = 0;
        InitGraph(GD, GM, PATH);
        ClearViewPort();
        SetTextJustify(BALRA_IGAZIT, FELULRE_IGAZIT);
    }
    GrafikusKepernyoAllandoReszei(FEJLEC);
    AblakRajzolas(Graf1);
    XYAblakRajzolas(XYDiag);
    AblakRajzolas(Graf2);
    ReaterAblakRajzolas(TerAblak);
    ReaterUjraRajzol(TerAblak, Reater, Szukit<int16_t>(N), Szukit<int16_t>(M), T);
    KarAblakRajzolas(KarAblak);
}

namespace {

// The steps up to the next one that may wait (for the pace, a frame, a look at the keys or the period's end), each as
// the main loop takes it. Nothing here waits, and it is kept out of the main loop: in the web page a function that
// may wait for the browser is instrumented so that it can, which would slow every step that runs inside it.
[[gnu::noinline]] void LepesekVarakozasNelkul()
{
    const int64_t Db = std::min({UtemezesNelkuliBemutatas(), NezesNelkuliBillentyureVar(),
                                 int64_t{IDODIAGVALT - 1 - T % IDODIAGVALT}});
    int64_t Lepett = 0;
    while (Lepett < Db && !KepkockaKell() && !VegAllapot()) {
        IdoTelik();
        SzimulaciosLepes();
        LepesMegjelenites();
        ++Lepett;
    }
    BemutatasSzamolt(Lepett);
    KeyPressedSzamolt(Lepett);
}

}  // namespace

// One time unit on; in vadonles_frame passing the top of the time's type stops the program like any range error.
void IdoTelik() { T = Szukit<TIdo>(int64_t{T} + 1); }

void Futtatas()
{
    UzemMod = LEPESENKENTI;
    Tajekoztato(FEJLEC, TAJEKOZTATOFAJL);
    Inicializalas();
    T = 0;
    KezdoKepernyo();
    EredmenyMegjelenites();
    for (;;) {
        LepesekVarakozasNelkul();
        if (Vegee()) break;
        IdoTelik();
        SzimulaciosLepes();
        EredmenyMegjelenites();
    }
    Zaras();
    OsszefoglaloMegjelenites();
}
