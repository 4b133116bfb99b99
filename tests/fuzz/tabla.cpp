// Fuzz target: the experiment table of vadonles_kiserlet. A table is either refused with a message, or every row
// it expands to holds entries the dialog would accept, and no more runs than the limit in all.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Reater.h"
#include "Tabla.h"
#include "kozos.h"

namespace {
bool Valoszinuseg(double V) { return V >= 0 && V <= 1; }  // NaN fails both
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Adat, size_t Meret)
{
    std::vector<TKiserletSor> Sorok;
    std::string Hiba;
    int Kod = 0;
    bool Jo = false;
    Elvaras(Futtatva([&] { Jo = TablaErtelmezes({reinterpret_cast<const char*>(Adat), Meret}, "t.csv", Sorok, Hiba); }, Kod),
            "reading a table never ends the program");
    if (!Jo) {
        Elvaras(!Hiba.empty(), "a refused table is told why");
        return 0;
    }
    int64_t Futasok = 0;
    for (const TKiserletSor& S : Sorok) {
        const int32_t Terulet = S.N * S.M;
        Elvaras(S.N >= 1 && S.N <= MAXN && S.M >= 1 && S.M <= MAXM, "the territory's size");
        Elvaras(S.Ra0 >= 1 && S.Ra0 < Terulet && S.Zs0 >= 1 && S.Zs0 <= Terulet - S.Ra0, "the starting numbers");
        Elvaras(Valoszinuseg(S.RaSz) && Valoszinuseg(S.RaH) && Valoszinuseg(S.ZsSz) && Valoszinuseg(S.ZsH),
                "the four probabilities");
        Elvaras(S.Ismetles >= 1 && S.MaxT >= 1, "at least one run of at least one time unit");
        Futasok += S.Ismetles;
    }
    Elvaras(Futasok <= MAX_FUTAS, "no more runs than the limit");
    return 0;
}
