// The language of a module without a main (the experiment's): chosen from its environment when the page asks.
#include <emscripten.h>

#include "nyelv.h"

extern "C" EMSCRIPTEN_KEEPALIVE void vadonles_nyelv() { NyelvValasztas(); }
