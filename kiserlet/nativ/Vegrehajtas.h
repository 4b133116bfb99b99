// Runs of an experiment in worker processes, each with its own module state; the results come back in order.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Futas.h"
#include "Tabla.h"

// The processors this process may run on: SLURM_CPUS_PER_TASK where Slurm sets it, else as the affinity mask allows
// (taskset, a scheduler that binds tasks to cores); at least 1.
int ElerhetoProcesszorok();
// What a run gives back: its result, and its time series lines when they were asked for.
using TKeszFv = void (*)(const TFutas&, const TEredmeny&, std::string_view Idosor);

// Runs Futasok but those done already (Eleve, by their place in Futasok), at most Jobs at once, each in a worker
// process. Kesz hears of every run in the order of Futasok, those of Eleve too, as soon as the run and all before it
// are done; Haladas hears of the time units done in any run, and is also
// called with 0 about five times a second while the runs go on. With Naplok every run writes its run log, with
// Idosor it gives its time series. A log that cannot be created or written, or a worker that dies, ends the
// program with one line.
void Vegrehajtas(const std::vector<TKiserletSor>& Sorok, const std::vector<TFutas>& Futasok,
                 const std::vector<TMegvan>& Eleve, int Jobs, bool Naplok, bool Idosor, TKeszFv Kesz,
                 void (*Haladas)(int64_t));
// After Ctrl+C or SIGTERM: the workers are stopped, and Kesz hears of every run that was done but not yet told,
// in order, leaving out the runs still going.
void VegrehajtasMegszakitas();
