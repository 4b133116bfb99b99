// An experiment's run against the bare population step on the same territory and seed, in time units per second:
// both make the same run, so the difference is what the run adds around the step.
#include <benchmark/benchmark.h>

#include "Futas.h"
#include "Vadonles.h"
#include "veletlen.h"

namespace {

constexpr int64_t HOSSZ = 1000000;  // time units of each run; both species live longer with these entries

TKiserletSor Sor()
{
    return {MAXN, MAXM, 5000, 20000, 0.5, 0.1, 0.3, 0.05, "0.5", "0.1", "0.3", "0.05", 1, ALAP_MAG, HOSSZ, 0};
}

void CsupaszLepesekBench(benchmark::State& Allapot)
{
    int64_t Lepesek = 0;
    for (auto _ : Allapot) {
        const TKiserletSor S = Sor();
        N = S.N, M = S.M, Ra0 = S.Ra0, Zs0 = S.Zs0, RaSz = S.RaSz, RaH = S.RaH, ZsSz = S.ZsSz, ZsH = S.ZsH;
        VeletlenMag(S.Mag);
        ReaterFelallitas();
        for (T = 0; T < HOSSZ && !VegAllapot();) {
            ++T;
            SzimulaciosLepes();
        }
        Lepesek += T;
    }
    Allapot.SetItemsProcessed(Lepesek);
}

void KiserletFutasBench(benchmark::State& Allapot)
{
    int64_t Lepesek = 0;
    for (auto _ : Allapot) {
        TEredmeny E;
        KiserletFutas(Sor(), 1, 1, false, nullptr, E);
        Lepesek += E.T;
    }
    Allapot.SetItemsProcessed(Lepesek);
}

BENCHMARK(CsupaszLepesekBench)->Unit(benchmark::kMillisecond);
BENCHMARK(KiserletFutasBench)->Unit(benchmark::kMillisecond);

}  // namespace
