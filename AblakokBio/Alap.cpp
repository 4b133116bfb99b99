// The toolkit's module state and its start-up.
#include "Alap.h"

#include "Modell.h"
#include "ora.h"

TKepModok KepMod;
TUzemmodok UzemMod;

void AblakokBioInicializalas()
{
    KepMod = SZOVEGES;
    UzemMod = LEPESENKENTI;
    GetTime(Ora, Perc, MPerc, MPerc100);
}
