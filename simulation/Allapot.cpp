// The main program's module state: zero at start, alive for the whole run.
#include "Vadonles.h"

TAblak TerAblak;
TKarAblak KarAblak;
THisztAblak Graf1, Graf2;
TXYAblak XYDiag;
TSzoveg<255> FN;
