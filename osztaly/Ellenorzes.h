// The checks of the runs: a few worker threads, each replaying one run at a time in a child process of its own.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Osztaly.h"

// Replays longer than this many time units (a run's T, an experiment's sum of MaxT) are not made.
inline constexpr int64_t VISSZAJATSZAS_KORLAT = 100000000;

// Called from a worker when a check's state is stored (Allapot is ALLAPOT_...).
using TEllenorzesKesz = std::function<void(TFajta, int64_t Szam, const std::string& Allapot)>;

// The replaying program, vadonles_visszajatszo in the running executable's folder; empty with the reason in Hiba
// when it is not there or cannot be run.
std::string VisszajatszoProgram(std::string& Hiba);
// Starts K worker threads (1..2 sensible). Each child is Program run as `Program DBFILE futas|kiserlet SZAM`,
// reading the opened store's file.
void EllenorzesInditas(int K, TEllenorzesKesz Kesz, const std::string& Program);
// Queues a check; a run whose replay would be too long is marked unchecked at once (Kesz called from here).
void EllenorzesSorba(TFajta Fajta, int64_t Szam);
// The checks waiting and running (for tests and a clean stop).
size_t EllenorzesFolyamatban();
// Stops the workers: the running children killed, their checks and the queued ones left waiting in the store
// (Varakozok finds them at the next start).
void EllenorzesLeallitas();

// The replaying program's main: reads the run or the experiment from the store's file read-only, replays it, and prints the verdict on stdout: its state (ALLAPOT_...), then for a run
// replayed the result's six fields, then a tab and the reason. Exit status 0 when a verdict is printed.
int VisszajatszasFo(int argc, char** argv);
