// The chart of the cycles: for each row, its predators and prey over time across its runs, and a phase plot of one run.
#pragma once
#include <string_view>
#include <vector>

#include "Tabla.h"

// Rows the chart draws at most: a panel each, 300 pixels high.
inline constexpr size_t CIKLUS_SOROK = 100;

// Takes in the time series lines of a run (as --idosor writes them) of the expanded table Sorok: of each row, the
// counts of its runs at most 600 times over its MaxT, and every line of its first run.
void CiklusFelvetel(const std::vector<TKiserletSor>& Sorok, std::string_view Idosorai);
// Draws the chart on the sheet (opened here, 1200 wide, a panel per row taken in): left the median and the
// interquartile band of the predator and prey counts, among the runs in which both species still live, against
// time on one axis for every row; right the first run's prey against its predators, its colour going from dark to
// light with time.
void CiklusRajzolas(const std::vector<TKiserletSor>& Sorok, bool Vilagos);
