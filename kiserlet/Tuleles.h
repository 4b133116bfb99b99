// The share of a row's runs in which both species still live: the Kaplan–Meier curve with its 95 % band.
#pragma once
#include <cstdint>
#include <vector>

#include "Futas.h"

// The curve from time T on: the share, and the band's lower and upper edge.
struct TTulelesLepes {
    int64_t T;
    double S, Also, Felso;
};

// The steps of the curve: its start at T = 0, then a step at each end time at which a species died out in some
// run, in time order; a run that reached MaxT alive leaves the risk set at its end (censored). The band is
// Greenwood's variance on the log-log scale, so that it stays within 0..1. Where it has no width, before any run
// ended and where every run has ended, the band is the exact binomial one of all the runs (n runs alive of n, or
// none): a run can be censored only at MaxT, where the curve ends, so none was censored before.
std::vector<TTulelesLepes> KaplanMeier(const std::vector<TEredmeny>& Eredmenyek);
// The curve at time T >= 0: its last step at or before T.
TTulelesLepes TulelesIdoben(const std::vector<TTulelesLepes>& Gorbe, double T);
