// Kaplan–Meier over the end times of a row's runs, and the band from Greenwood's sum on the log(-log) scale.
#include "Tuleles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Z95 = 1.959963984540054;  // the normal quantile of 97.5 %

}  // namespace

std::vector<TTulelesLepes> KaplanMeier(const std::vector<TEredmeny>& Eredmenyek)
{
    std::vector<std::pair<int64_t, bool>> Vegek;  // the end time, and whether a species died out then
    for (const TEredmeny& E : Eredmenyek) Vegek.emplace_back(E.T, E.Vege != VEGE_MAXT);
    std::sort(Vegek.begin(), Vegek.end());
    // The exact bound for n runs of n, or 0 of n: the share at which that outcome has probability 2.5 %.
    const double Pontos = std::pow(0.025, 1 / double(std::max<size_t>(Vegek.size(), 1)));
    std::vector<TTulelesLepes> Gorbe = {{0, 1, Pontos, 1}};
    double S = 1, Greenwood = 0;
    for (size_t K = 0; K < Vegek.size();) {
        const int64_t T = Vegek[K].first;
        const double Kockazat = double(Vegek.size() - K);  // the runs still going just before T
        double Halt = 0;
        for (; K < Vegek.size() && Vegek[K].first == T; ++K) Halt += Vegek[K].second;
        if (Halt == 0) continue;
        S *= 1 - Halt / Kockazat;
        if (Halt == Kockazat) {
            Gorbe.push_back({T, 0, 0, 1 - Pontos});
            break;
        }
        Greenwood += Halt / (Kockazat * (Kockazat - Halt));
        const double Kitevo = std::exp(Z95 * std::sqrt(Greenwood) / -std::log(S));
        Gorbe.push_back({T, S, std::pow(S, Kitevo), std::pow(S, 1 / Kitevo)});
    }
    return Gorbe;
}

TTulelesLepes TulelesIdoben(const std::vector<TTulelesLepes>& Gorbe, double T)
{
    return *(std::upper_bound(Gorbe.begin(), Gorbe.end(), T,
                              [](double Ido, const TTulelesLepes& L) { return Ido < double(L.T); }) - 1);
}
