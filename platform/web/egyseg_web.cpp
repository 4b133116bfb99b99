// The web program's hot path as one unit, so that the compiler inlines across its files (no link-time optimisation).
// The frames due, the key poll, the step, the display cycle with its pace, the main loop.
#include "megjelenito_web.cpp"
#include "grafika.cpp"
#include "konzol.cpp"
#include "Billentyu.cpp"
#include "Dinamika.cpp"
#include "Utem.cpp"
#include "Megjelenites.cpp"
#include "Foprogram.cpp"
