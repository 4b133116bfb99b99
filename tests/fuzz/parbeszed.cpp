// Fuzz target: the whole parameter dialog fed through the stream console. It ends either with eight entries,
// each in its range, or at the end of the input with the run-time I/O error; nothing else.
#include <cmath>
#include <cstdint>
#include <limits>

#include "Vadonles.h"
#include "kilepes.h"
#include "kozos.h"

namespace {
bool Valoszinuseg(double V) { return V >= 0 && V <= 1; }  // NaN fails both
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Adat, size_t Meret)
{
    TFuzzKonzol Konzol(Adat, Meret);
    IOResult();
    N = M = Ra0 = Zs0 = 0;
    RaSz = RaH = ZsSz = ZsH = -1;
    int Kod = 0;
    if (!Futtatva(ParameterBekeres, Kod)) {
        Elvaras(Kod == FUTASI_IO_HIBA, "the dialog ends only at the end of its input, with the run-time I/O error");
        return 0;
    }
    const int32_t Terulet = int32_t{N} * M;
    Elvaras(N >= 1 && N <= MAXN && M >= 1 && M <= MAXM, "the territory's size");
    Elvaras(Ra0 >= 1 && Ra0 < Terulet, "the predators leave room for prey");
    Elvaras(Zs0 >= 1 && Zs0 <= Terulet - Ra0, "the prey fit beside the predators");
    Elvaras(Valoszinuseg(RaSz) && Valoszinuseg(RaH) && Valoszinuseg(ZsSz) && Valoszinuseg(ZsH), "the four probabilities");
    return 0;
}
