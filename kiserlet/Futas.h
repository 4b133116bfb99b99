// One run of an experiment: the territory of a table row, a seeded generator, the steps until the end, the results.
#pragma once
#include <cstdint>
#include <string>

#include "Tabla.h"

// How a run ended: the predators died out, the prey died out, or it reached MaxT with both species alive.
enum TVege : int32_t { VEGE_RAGADOZOK = 0, VEGE_ZSAKMANY = 1, VEGE_MAXT = 2 };
inline constexpr const char* VEGE_NEVEK[3] = {"ragadozok", "zsakmany", "maxT"};
// How a run with these counts at its end ended (a step can empty one species only, so no run ends with both gone).
inline TVege VegeModja(int64_t RaDb, int64_t ZsDb)
{
    return ZsDb == 0 ? VEGE_ZSAKMANY : RaDb == 0 ? VEGE_RAGADOZOK : VEGE_MAXT;
}

// The end time, the counts at the end, and the mean counts over the time units 1..T (the start counts at T = 0).
struct TEredmeny {
    int64_t T;
    int32_t Vege;
    int32_t RaDb, ZsDb;
    double RaAtl, ZsAtl;
};

// A run of an experiment: the row of the expanded table (from 0) and the replicate (from 1).
struct TFutas {
    int32_t Sor;
    int64_t Ismetles;
};

// A run whose result is there already (read back from a file): its place in a list of runs, its result, and its time
// series lines when they are asked for.
struct TMegvan {
    size_t Hely;
    TEredmeny Eredmeny;
    std::string Idosor;
};

// Time units between two reports of progress.
inline constexpr int64_t HALADAS_LEPES = 200 * 1024;

// "<row>. sor, <replicate>. ismétlés" (CP852, in the chosen language), as messages name a run.
std::string FutasNeve(const TFutas& F);
// The seed of replicate Ismetles (from 1): the row's seed plus Ismetles - 1, modulo 2^32.
uint32_t FutasMagja(const TKiserletSor& S, int64_t Ismetles);
// The run log of row S (row Sor of the expanded table, from 1), replicate Ismetles, in the working folder:
// Ragadozas_NxM_<Sor>_<Ismetles>.csv.
std::string NaploNeve(const TKiserletSor& S, int Sor, int64_t Ismetles);
// Runs row S (row Sor of the expanded table, from 1), replicate Ismetles. Haladas, when given, hears of the time
// units done, every HALADAS_LEPES and at the end. With Naplo the run writes its run log (NaploNeve); false when
// that cannot be created (nothing is run then). With Idosor the run's time series lines are added to it, the lines
// of the run log with the run named.
bool KiserletFutas(const TKiserletSor& S, int Sor, int64_t Ismetles, bool Naplo, void (*Haladas)(int64_t),
                   TEredmeny& E, std::string* Idosor = nullptr);
