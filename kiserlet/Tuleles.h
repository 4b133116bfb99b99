// The survival statistics of a row's runs: the Kaplan–Meier curve and its quantiles, and the cumulative incidence of
// each way of dying out, each with its 95 % band.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "Futas.h"

// The curve from time T on: the share, and the band's lower and upper edge.
struct TTulelesLepes {
    int64_t T;
    double S, Also, Felso;
};

// The steps of the curve: its start at T = 0, then a step at each end time at which a species died out in some
// run, in time order; a run that reached its MaxT alive leaves the risk set at its end (censored). The band is
// Greenwood's variance on the log-log scale, so that it stays within 0..1. Where it has no width, at a share of 1
// and of 0, the band is the exact binomial one of all the runs (n runs alive of n, or none).
std::vector<TTulelesLepes> KaplanMeier(const std::vector<TEredmeny>& Eredmenyek);

// A quantile of the curve, the time by which that share of runs ended with a species dead, and its 95 % interval
// (Brookmeyer and Crowley's: where the band's edges reach that share). NaN where the curve or an edge does not
// reach it (R's NA): the quantile was not reached by the last end time.
struct TKvantilis {
    double T, Also, Felso;
};
// The lower quartile, the median and the upper quartile (shares 0.25, 0.5 and 0.75 ended), as R's quantile() gives
// them for a survfit with conf.type = "log-log": where the curve stays exactly at the share for a while, the middle
// of that stretch (its end being the last end time where the curve ends there); the band has no edges at shares 1
// and 0 here.
std::array<TKvantilis, 3> KMKvartilisek(const std::vector<TEredmeny>& Eredmenyek);

// The cumulative incidence of the two ways of dying out from time T on, indexed by TVege (VEGE_RAGADOZOK,
// VEGE_ZSAKMANY): the share of runs in which that species died out by T (Aalen–Johansen), and its 95 % band.
struct TOkLepes {
    int64_t T;
    double F[2], Also[2], Felso[2];
};

// The steps of both curves: the start at T = 0 (both 0), then a step at each end time at which a species died out
// in some run. The variance is the infinitesimal jackknife's, the band on the log scale (as R's survfit gives
// both for a multi-state curve); where that has no width, at 0 and 1, the exact binomial one of all the runs.
std::vector<TOkLepes> HalmozottElofordulas(const std::vector<TEredmeny>& Eredmenyek);

// The distinct end times of the runs that reached their MaxT alive (censored), in time order.
std::vector<int64_t> CenzuraIdok(const std::vector<TEredmeny>& Eredmenyek);
// The runs at risk at time T: those whose end time is T or later.
int64_t KockazatiSzam(const std::vector<TEredmeny>& Eredmenyek, int64_t T);

// A step curve (of TTulelesLepes or TOkLepes) at time T >= 0: its last step at or before T.
template <typename TLepes>
TLepes TulelesIdoben(const std::vector<TLepes>& Gorbe, double T)
{
    return *(std::upper_bound(Gorbe.begin(), Gorbe.end(), T,
                              [](double Ido, const TLepes& L) { return Ido < double(L.T); }) - 1);
}
