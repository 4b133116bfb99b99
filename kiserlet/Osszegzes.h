// The summary of an experiment per row of the expanded table: how its runs ended and the quartiles of their end time.
#pragma once
#include <string>
#include <vector>

#include "Futas.h"

// The runs of one row: their end times and ways of ending.
struct TSorFutasai {
    int Sor;  // from 1
    std::vector<TEredmeny> Eredmenyek;
};

// The value at share P (0..1) of the sorted values, interpolated linearly between neighbours.
double Kvantilis(const std::vector<int64_t>& Rendezett, double P);
// The aligned table, one line per row that had runs, in CP852.
std::string OsszegzoTabla(const std::vector<TSorFutasai>& Sorok);
