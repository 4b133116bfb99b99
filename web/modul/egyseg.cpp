// The web program's hot path as one unit, so that the compiler inlines across its files (no link-time optimisation).
// The frames due, the key poll, the step, the display cycle with its pace, the main loop. The libraries below hold
// these files too; the linker takes an archive's file only for a name still missing, and this unit, linked first,
// leaves none of theirs missing.
#include "platform/web/megjelenito_web.cpp"
#include "platform/grafika.cpp"
#include "platform/konzol.cpp"
#include "AblakokBio/Billentyu.cpp"
#include "modell/Dinamika.cpp"
#include "simulation/Utem.cpp"
#include "simulation/Megjelenites.cpp"
#include "simulation/Foprogram.cpp"
