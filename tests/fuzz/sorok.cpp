// Fuzz target: the lines of results and time series files read back for joining and going on, under the
// sanitizers. A line is either refused, or it is a run of the table with a possible end, and it reads back to
// exactly its own bytes: the readers' promise, held here should they change.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Eredmenyfajl.h"
#include "Idosor.h"
#include "Tabla.h"
#include "kozos.h"

namespace {
std::vector<TKiserletSor> Tabla()
{
    std::vector<TKiserletSor> Sorok;
    std::string Hiba;
    TablaErtelmezes("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n10;12;15;40;0.5|0.7;0.1;0.5;0.05;4;20000\n", "t.csv",
                    Sorok, Hiba);
    return Sorok;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Adat, size_t Meret)
{
    static const std::vector<TKiserletSor> Sorok = Tabla();
    const std::string_view Sor(reinterpret_cast<const char*>(Adat), Meret);
    TFutas F;
    TEredmeny E;
    if (EredmenySorOlvasas(Sor, Sorok, F, E)) {
        Elvaras(F.Sor >= 0 && size_t(F.Sor) < Sorok.size() && F.Ismetles >= 1 && F.Ismetles <= Sorok[size_t(F.Sor)].Ismetles,
                "a results line names a run of the table");
        Elvaras(E.Vege >= 0 && E.Vege < 3 && E.T >= 1 && E.T <= Sorok[size_t(F.Sor)].MaxT, "a possible end");
        Elvaras(EredmenySor(F.Sor + 1, Sorok[size_t(F.Sor)], F.Ismetles, E) == std::string(Sor) + "\r\n",
                "a results line reads back to its own bytes");
    }
    TIdosorSor L;
    if (IdosorSorOlvasas(Sor, L)) {
        std::string Ujra;
        IdosorSor(Ujra, L.Sor, L.Ismetles, uint32_t(L.Mag), L.T, L.RaDb, L.ZsDb, L.RaAtl, L.ZsAtl);
        Elvaras(Ujra == std::string(Sor) + "\r\n", "a time series line reads back to its own bytes");
    }
    return 0;
}
