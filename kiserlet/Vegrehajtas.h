// Runs of an experiment in worker processes, each with its own module state; the results come back in order.
#pragma once
#include <cstdint>
#include <vector>

#include "Futas.h"
#include "Tabla.h"

// A run: the row of the expanded table (from 0) and the replicate (from 1).
struct TFutas {
    int32_t Sor;
    int64_t Ismetles;
};

// The processors this process may run on, as a scheduler's affinity mask allows (taskset, Slurm); at least 1.
int ElerhetoProcesszorok();
// Runs Futasok, at most Jobs at once, each in a worker process. Kesz hears of every run in the order of Futasok,
// as soon as the run and all before it are done; Haladas hears of the time units done in any run, and is also
// called with 0 about five times a second while the runs go on. With Naplok every run writes its run log. A log
// that cannot be created, or a worker that dies, ends the program with one line.
void Vegrehajtas(const std::vector<TKiserletSor>& Sorok, const std::vector<TFutas>& Futasok, int Jobs, bool Naplok,
                 void (*Kesz)(const TFutas&, const TEredmeny&), void (*Haladas)(int64_t));
// After Ctrl+C or SIGTERM: the workers are stopped, and Kesz hears of every run that was done but not yet told,
// in order, leaving out the runs still going.
void VegrehajtasMegszakitas();
