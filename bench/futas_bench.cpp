// Speed of the program's own loop on a 250 x 250 territory, headless, in time units per second: the display,
// the end test with no key waiting and the step, in quiet and in normal mode; beside the bare step of lepes_bench
// and the yardstick loop there (ReferenciaLepesBench/5000/20000 makes the same steps).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "Vadonles.h"
#include "grafika.h"
#include "konzol.h"
#include "megjelenito_nincs.h"
#include "veletlen.h"

namespace {

// A scratch folder for the run log, and a console whose input stays open with no key waiting.
void Kornyezet()
{
    static bool Kesz = false;
    if (Kesz) return;
    Kesz = true;
    char Minta[] = "/tmp/vadonles_bench_XXXXXX";
    std::filesystem::current_path(mkdtemp(Minta));
    int Cso[2];
    if (pipe(Cso) != 0) std::abort();
    KonzolFolyamInditas(Cso[0], open("/dev/null", O_WRONLY));
}

void Indulas(TUzemmodok Mod)
{
    Kornyezet();
    N = MAXN, M = MAXM, Ra0 = 5000, Zs0 = 20000;
    RaSz = 0.5, RaH = 0.1, ZsSz = 0.3, ZsH = 0.05;
    VeletlenUjrakezdes();
    GrafikaMeret(800, 600);
    KepMod = SZOVEGES;
    int GD = AUTOMATIKUS_FELISMERES, GM = 0;
    InitGraph(GD, GM, PATH);
    AblakokLetrehozasa();
    ReaterFelallitas();
    NaploKeszites();
    T = 0;
    UzemMod = Mod;
    KezdoKepernyo();
    EredmenyMegjelenites();
}

// The main loop as the program runs it; a run that dies out starts again, untimed.
void Futas(benchmark::State& Allapot, TUzemmodok Mod)
{
    Indulas(Mod);
    for (auto _ : Allapot) {
        if (Vegee()) {
            Allapot.PauseTiming();
            Indulas(Mod);
            Allapot.ResumeTiming();
        }
        IdoTelik();
        SzimulaciosLepes();
        EredmenyMegjelenites();
    }
    Allapot.SetItemsProcessed(Allapot.iterations());
}

void CsendesFutasBench(benchmark::State& Allapot) { Futas(Allapot, CSENDES); }
void NormalFutasBench(benchmark::State& Allapot) { Futas(Allapot, NORMAL); }

// As a window would: a thread asks for a frame 60 times a second and copies it; the speed is not limited.
void NormalFutasKepkockakkalBench(benchmark::State& Allapot)
{
    ProbaFogyaszto(60);
    Futas(Allapot, NORMAL);
    ProbaFogyaszto(0);
}

BENCHMARK(CsendesFutasBench);
BENCHMARK(NormalFutasBench);
BENCHMARK(NormalFutasKepkockakkalBench)->UseRealTime();

}  // namespace
