// The summary of an experiment per row of the expanded table: how its runs ended and the quartiles of their end time.
#pragma once
#include <string>
#include <vector>

#include "Futas.h"
#include "Tabla.h"

// The runs of one row: their end times and ways of ending.
struct TSorFutasai {
    int Sor;  // from 1
    std::vector<TEredmeny> Eredmenyek;
};

// The value at share P (0..1) of the sorted values, interpolated linearly between neighbours.
double Kvantilis(const std::vector<int64_t>& Rendezett, double P);
// Whether the quantile at share P of N sorted end times, the last Cenzuralt of them runs that reached MaxT alive,
// is only a lower bound: it rests on such a run, whose species would have died out later, if at all.
bool AlsoKorlat(size_t N, size_t Cenzuralt, double P);
// The summary for R and pandas as a long table, semicolon-separated with CR LF, a line per row that had runs and
// statistic (Sor;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;Statisztika;Ertek;AlsoKorlat, header included): the counts,
// the quartiles of the end time (AlsoKorlat 1 where one is only a lower bound), and at each power of ten from 10
// below MaxT and at MaxT the Kaplan–Meier share of runs with both species alive and its 95 % band.
std::string OsszegzoFajl(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok);
// The aligned table, one line per row that had runs, with the entries in which the rows differ (rows of the
// expanded table Sorok), in CP852. A quantile that is only a lower bound is marked ">=".
std::string OsszegzoTabla(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok);
