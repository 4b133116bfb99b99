// The run's time and its two counts, read by the page once a second for the text alternative of the canvas.
#include <emscripten.h>

#include "Vadonles.h"

extern "C" {
EMSCRIPTEN_KEEPALIVE int32_t vadonles_ido() { return T; }
EMSCRIPTEN_KEEPALIVE int32_t vadonles_ragadozok() { return RaDb; }
EMSCRIPTEN_KEEPALIVE int32_t vadonles_zsakmanyok() { return ZsDb; }
}
