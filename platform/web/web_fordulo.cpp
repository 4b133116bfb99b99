// Turns given to the browser: through a message channel, which browsers do not hold back as they do timers.
#include "web_fordulo.h"

#include <emscripten.h>

namespace {
constexpr double FORDULO_KOZ_MS = 10;  // keys reach a quiet run well within a tenth of a second
double Utolso = 0;
}  // namespace

EM_ASYNC_JS(int, web_fordulo, (int Ms, int Billentyure), { return await Module.oldal.fordulo(Ms, Billentyure !== 0); });
EM_JS(int, web_billentyu, (), { return Module.oldal.billentyu(); });

int WebFordulo(int Ms, bool Billentyure)
{
    FajlokAtadasa();
    const int Kar = web_fordulo(Ms, Billentyure);
    Utolso = emscripten_get_now();
    MegjelenitoFordulo();
    return Kar;
}

bool WebForduloEsedekes() { return emscripten_get_now() - Utolso >= FORDULO_KOZ_MS; }

int WebBillentyu() { return web_billentyu(); }
