// The main sequence of a run, and the start screen.
#include "Tartomany.h"
#include "Vadonles.h"
#include "grafika.h"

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
    while (!Vegee()) {
        IdoTelik();
        SzimulaciosLepes();
        EredmenyMegjelenites();
    }
    Zaras();
    OsszefoglaloMegjelenites();
}
