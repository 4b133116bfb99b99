// Speed of the generator in draws per second: its blocks made each way at hand, against std::mt19937.
#include <benchmark/benchmark.h>

#include <random>

#include "veletlen.h"

namespace {

// Argument: the way the blocks are made (TBlokkMod).
void VeletlenBench(benchmark::State& Allapot)
{
    if (!VeletlenBlokkMod(static_cast<TBlokkMod>(Allapot.range(0)))) {
        Allapot.SkipWithError("not at hand on this processor");
        return;
    }
    VeletlenUjrakezdes();
    TVeletlenHely H = VeletlenHely;
    for (auto _ : Allapot) benchmark::DoNotOptimize(VeletlenSzam(H));
    VeletlenHely = H;
    VeletlenUjrakezdes();
    VeletlenBlokkMod(LEGGYORSABB);
    Allapot.SetItemsProcessed(Allapot.iterations());
}

void StdMt19937Bench(benchmark::State& Allapot)
{
    std::mt19937 Generator;
    for (auto _ : Allapot) benchmark::DoNotOptimize(Generator());
    Allapot.SetItemsProcessed(Allapot.iterations());
}

BENCHMARK(VeletlenBench)->Arg(SZAVANKENT)->Arg(KETTESEVEL)->Arg(NEGYESEVEL)->Arg(NYOLCASAVAL);
BENCHMARK(StdMt19937Bench);

}  // namespace
