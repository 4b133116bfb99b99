// Sleeping in a web page: the browser runs meanwhile, and the sleep ends on time.
#include "ora.h"
#include "web_fordulo.h"

namespace {
constexpr int64_t IDOZITO_ALSO_HATAR = 4'000'000;  // browsers hold nested timers back to 4 ms: shorter waits take turns
}

bool Alvas(int64_t Mikor)
{
    for (int64_t Marad = Mikor - MonotonIdo(); Marad > 0; Marad = Mikor - MonotonIdo())
        WebFordulo(Marad >= IDOZITO_ALSO_HATAR ? static_cast<int>(Marad / 1'000'000) : 0, false);
    return true;
}
