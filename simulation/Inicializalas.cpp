// Initialisation: the dialog, the window geometry on a surface opened only to measure, the territory, the counters.
#include "Vadonles.h"
#include "grafika.h"
#include "kilepes.h"

void Inicializalas()
{
    SzovegesLap(FEJLEC);
    ParameterBekeres();
    int GD = AUTOMATIKUS_FELISMERES, GM = 0;
    InitGraph(GD, GM, PATH);
    ClearViewPort();
    AblakokLetrehozasa();
    CloseGraph();
    ReaterFelallitas();
    NaploKeszites();
    JelzeskorTeendo(FutasLezaras);  // Ctrl+C or SIGTERM still closes the log off and keeps the picture
}
