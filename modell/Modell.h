// The model core of a run: its state, the territory's set-up, the step, the end test and the run log's lines.
// It knows no window, console or presenter: the programs above it show the run, the experiments repeat it.
#pragma once
#include <cstdint>

#include "Beallitasok.h"
#include "Reater.h"
#include "fajl.h"
#include "szoveg.h"

inline constexpr int32_t IDODIAGVALT = 200;  // time units in a period of the averages and of the run log
inline constexpr auto FAJLNEV = "Ragadozas"_cp;

// The entries, the time, the counts and the territory. RaAtl and ZsAtl sum the counts of every time unit of the
// current period (starting at IDODIAGVALT times the starting counts); divided by the period's length they are its
// averages.
extern TIdo T;
extern TDarab N, M, Ra0, Zs0, RaDb, ZsDb;
extern double RaSz, RaH, ZsSz, ZsH;
extern double RaAtl, ZsAtl;
extern TReater Reater;
// The run log, and the start time that its first and last lines name.
extern TSzovegFajl F;
extern uint16_t Ora, Perc, MPerc, MPerc100;

// The walled territory with the starting animals put on it at random, the counts and the sums set.
void ReaterFelallitas();
// One time unit's dynamics: one random animal acts and moves; the counts are added to the sums.
void SzimulaciosLepes();
// Either species died out.
bool VegAllapot();

// The run log's lines: the header into F opened for writing, a period line with the averages, and the closing lines
// (with the averages of a period cut short and the run time) into F reopened for appending; each closes F.
void NaploFejlec();
void NaploIdoszakIras(double RaAtlag, double ZsAtlag);
void NaploZaroIras();
// The log reopened for appending; a failure is a run-time I/O error (where no user is asked: vadonles_frame and the
// experiments' runs).
void NaploUjranyitas();
// Seconds from the start time to the end time, both times of day; a run that passes midnight gets a day added.
double FutasiIdo(uint16_t Ora0, uint16_t Perc0, uint16_t MPerc0, uint16_t MPerc1000, uint16_t Ora1, uint16_t Perc1,
                 uint16_t MPerc1, uint16_t MPerc1001);
