// The summary of an experiment per row of the expanded table: how its runs ended, when, and how the rows differ.
#pragma once
#include <string>
#include <vector>

#include "Futas.h"
#include "Periodus.h"
#include "Tabla.h"

// The runs of one row: their end times and ways of ending, and the cycles of those whose time series were seen.
struct TSorFutasai {
    int Sor;  // from 1
    std::vector<TEredmeny> Eredmenyek;
    std::vector<TPeriodus> Ciklusai = {};
};

// The value at share P (0..1) of the sorted values, interpolated linearly between neighbours (R's quantile()).
template <typename TErtek = int64_t>
double Kvantilis(const std::vector<TErtek>& Rendezett, double P)
{
    const double Hely = P * double(Rendezett.size() - 1);
    const auto Also = static_cast<size_t>(Hely);
    if (Also + 1 >= Rendezett.size()) return double(Rendezett.back());
    return double(Rendezett[Also]) + (Hely - double(Also)) * double(Rendezett[Also + 1] - Rendezett[Also]);
}
// Whether the quantile at share P of N sorted end times, the last Cenzuralt of them runs that reached MaxT alive,
// is only a lower bound: it rests on such a run, whose species would have died out later, if at all.
bool AlsoKorlat(size_t N, size_t Cenzuralt, double P);
// The summary for R and pandas as a long table, semicolon-separated with CR LF, a line per row that had runs and
// statistic (Sor;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;Statisztika;Ertek;AlsoKorlat, header included): the counts,
// the shares by way of dying out, the quartiles of the end time (AlsoKorlat 1 where one is only a lower bound),
// the Kaplan–Meier quartiles (empty, AlsoKorlat 1, where not reached), the log-rank tests, at each power of ten from
// 10 below MaxT and at MaxT the Kaplan–Meier share of runs with both species alive and the cumulative incidence of
// each way of dying out, each with its 95 % band, and where cycles were measured their quartiles.
std::string OsszegzoFajl(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok);
// The aligned table, one line per row that had runs, with the entries in which the rows differ (rows of the
// expanded table Sorok), in CP852: the counts by way of ending, the Kaplan–Meier median with its 95 % interval
// (not reached: "> " the last end time), the log-rank p against the first row; with two rows or
// more, two lines below: what p is, and the test across all rows. Where the table would be wider than a terminal
// of TERMINAL_SZELES columns, the rows' differing entries and their results stand in two parts, each led by the row.
inline constexpr size_t TERMINAL_SZELES = 80;
std::string OsszegzoTabla(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok);
