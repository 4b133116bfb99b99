// The runs of an experiment against the bare population step making the same runs (bench/kiserlet_2x2.csv: the
// same territory, seeds and lengths), in time units per second: the difference is what a run adds around the step.
#include <benchmark/benchmark.h>

#include "Futas.h"
#include "Vadonles.h"
#include "veletlen.h"

namespace {

constexpr int64_t HOSSZ = 1000000;  // both species live longer with these entries
constexpr uint32_t MAGOK[] = {5489, 7000};
constexpr int ISMETLESEK = 2;

TKiserletSor Sor(uint32_t Mag)
{
    return {MAXN, MAXM, 5000, 20000, 0.5, 0.1, 0.3, 0.05, "0.5", "0.1", "0.3", "0.05", ISMETLESEK, Mag, HOSSZ, 0};
}

void CsupaszLepesekBench(benchmark::State& Allapot)
{
    int64_t Lepesek = 0;
    for (auto _ : Allapot)
        for (const uint32_t Mag : MAGOK)
            for (int K = 1; K <= ISMETLESEK; ++K) {
                const TKiserletSor S = Sor(Mag);
                N = S.N, M = S.M, Ra0 = S.Ra0, Zs0 = S.Zs0, RaSz = S.RaSz, RaH = S.RaH, ZsSz = S.ZsSz, ZsH = S.ZsH;
                VeletlenMag(FutasMagja(S, K));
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
    for (auto _ : Allapot)
        for (const uint32_t Mag : MAGOK)
            for (int K = 1; K <= ISMETLESEK; ++K) {
                TEredmeny E;
                KiserletFutas(Sor(Mag), 1, K, false, nullptr, E);
                Lepesek += E.T;
            }
    Allapot.SetItemsProcessed(Lepesek);
}

BENCHMARK(CsupaszLepesekBench)->Unit(benchmark::kMillisecond);
BENCHMARK(KiserletFutasBench)->Unit(benchmark::kMillisecond);

}  // namespace
