// The run's picture: the graphics screen as it stands, saved beside the run log under the log's name.
#include "Vadonles.h"
#include "grafika.h"
#include "konzol.h"
#include "png_iras.h"

void KepMentes()
{
    if (KepMod != GRAFIKUS) return;
    KijelzesPotlasa();  // the picture is what the window shows
    TSzoveg<255> Nev = FN;
    Hozzafuz(Nev, ".png");
    if (PngIras(Nev, Kepkocka(), GetMaxX() + 1, GetMaxY() + 1)) return;
    WriteLn(Kitolt("A %1 kép nem menthető."_t, {Nev}));
}
