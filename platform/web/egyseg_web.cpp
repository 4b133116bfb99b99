// The web program's hot path as one unit, so that the compiler inlines across its files as the native build's
// link-time optimisation does: the frames due, the key poll, the step, the display cycle with its pace, the main loop.
#include "megjelenito_web.cpp"
#include "grafika.cpp"
#include "konzol.cpp"
#include "Billentyu.cpp"
#include "Dinamika.cpp"
#include "Utem.cpp"
#include "Megjelenites.cpp"
#include "Foprogram.cpp"
