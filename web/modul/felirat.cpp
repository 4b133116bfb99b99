// The run's time and its two counts, read by the page once a second for the text alternative of the canvas.
#include <emscripten.h>

#include "Vadonles.h"

extern "C" {
EMSCRIPTEN_KEEPALIVE double vadonles_ido() { return double(T); }  // a JavaScript number holds T whole
EMSCRIPTEN_KEEPALIVE int32_t vadonles_ragadozok() { return RaDb; }
EMSCRIPTEN_KEEPALIVE int32_t vadonles_zsakmanyok() { return ZsDb; }
}
