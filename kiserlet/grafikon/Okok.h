// The cause chart of an experiment: for each row, the share of its runs in which the predators, or the prey, died out by a time.
#pragma once
#include <vector>

#include "Grafikon.h"
#include "Osszegzes.h"
#include "Tabla.h"

// Draws the chart on the sheet (opened here, 1200 units wide): two plots side by side, the predators' dying out on
// the left, the prey's on the right, each row's cumulative incidence (Aalen–Johansen) with its 95 % band to its MaxT,
// in the rows' styles of the survival chart, and the same key below.
void OkokRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                  const TGrafikonBeallitas& Beallitas);
