// The chart of the cycles: for each row, its predators and prey over time across its runs, and a phase plot of one run.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Tabla.h"

// Rows the chart draws at most: a panel each.
inline constexpr size_t CIKLUS_SOROK = 100;
// Runs of a row drawn as thin lines at most: its first replicates.
inline constexpr int64_t CIKLUS_VEKONY = 40;

// The replicate whose run each row's phase plot takes (before the first CiklusFelvetel); 0, or more than a row's
// replicates: the row's longest run (the latest end, of equal ones the first replicate).
void CiklusFazisFutas(int64_t Ismetles);
// Takes in the time series lines of a run (as --idosor writes them) of the expanded table Sorok: of each row, the
// counts of its runs at most 400 times over its MaxT, the counts of its first CIKLUS_VEKONY runs, every line of the
// run of its phase plot, and the run's cycle period.
void CiklusFelvetel(const std::vector<TKiserletSor>& Sorok, std::string_view Idosorai);
// Draws the chart on the sheet (opened here, a panel per row taken in): left against time on one axis for every
// row each run as a thin line, and over them the median of the predator and prey counts among the runs in which
// both species still live, pale from where fewer than half the row's runs still go on, there marked; right the
// phase plot: prey against predators, its colour going from dark to light with time. Predators in a dashed line.
void CiklusRajzolas(const std::vector<TKiserletSor>& Sorok, bool Vilagos);
