// The survival chart of an experiment: for each row, the share of its runs in which both species still live.
#pragma once
#include <string>
#include <vector>

#include "Osszegzes.h"
#include "Tabla.h"

// Draws the chart on the graphics surface (opened here, 800 x 600): Futasok holds the runs of some rows of the
// expanded table Sorok, each row's curve runs from 0 to its MaxT, the time axis to the largest MaxT.
void GrafikonRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok);
// Saves the surface as a PNG picture; false when it cannot be written.
bool GrafikonMentes(const std::string& FajlNev);
