// The cycle's period by the autocorrelation's first peak, and its amplitude period by period.
#include "Periodus.h"

#include <algorithm>
#include <cmath>

#include "Idosor.h"

namespace {

// Half the mean range of the counts over the whole periods of P steps from the start.
double Amplitudo(const std::vector<double>& X, double P)
{
    double Osszeg = 0;
    int Db = 0;
    for (size_t Tol = 0;;) {
        const auto Ig = size_t(std::lround(double(Db + 1) * P));
        if (Ig > X.size() || Ig <= Tol) break;
        const auto [Min, Max] = std::minmax_element(X.begin() + std::ptrdiff_t(Tol), X.begin() + std::ptrdiff_t(Ig));
        Osszeg += (*Max - *Min) / 2, ++Db, Tol = Ig;
    }
    return Db > 0 ? Osszeg / Db : 0;
}

}  // namespace

TPeriodus PeriodusMeres(const std::vector<double>& Zsakmany, double Lepes)
{
    const size_t N = Zsakmany.size();
    if (N < PERIODUS_LEGKEVESEBB) return {};
    double Atlag = 0;
    for (const double V : Zsakmany) Atlag += V;
    Atlag /= double(N);
    std::vector<double> D(N);
    double C0 = 0;
    for (size_t I = 0; I < N; ++I) D[I] = Zsakmany[I] - Atlag, C0 += D[I] * D[I];
    if (!(C0 > 0)) return {};
    // The autocorrelation lag by lag, only as far as the first positive lobe's end, half the series or the longest
    // period sought: a cycle's series costs its length times a period or so.
    std::vector<double> R = {1};
    const double Hatar = 1.96 / std::sqrt(double(N));
    const size_t Legfeljebb = std::min(N / 2, PERIODUS_LEGHOSSZABB) + 1;
    enum { LEFELE, VOLGY, CSUCS } Szakasz = LEFELE;
    double Min = 0, Max = 0;
    size_t KMax = 0;
    for (size_t K = 1; K <= Legfeljebb; ++K) {
        double S = 0;
        for (size_t I = 0; I + K < N; ++I) S += D[I] * D[I + K];
        const double Rk = S / C0;
        R.push_back(Rk);
        if (Szakasz == LEFELE && Rk < 0) Szakasz = VOLGY;
        if (Szakasz == VOLGY) {
            Min = std::min(Min, Rk);
            if (Rk < 0) continue;
            if (Min > -Hatar) return {};  // no trough beyond noise: no cycle
            Szakasz = CSUCS;
        }
        if (Szakasz == CSUCS) {
            if (Rk < 0) break;
            if (Rk > Max) Max = Rk, KMax = K;
        }
    }
    if (Szakasz != CSUCS || Max <= Hatar || KMax >= Legfeljebb) return {};
    // The top of the parabola through the peak and its two neighbours, within half a lag of the peak.
    const double Y0 = R[KMax - 1], Y1 = R[KMax], Y2 = R[KMax + 1], Nevezo = Y0 - 2 * Y1 + Y2;
    const double Csucs = double(KMax) + (Nevezo < 0 ? std::clamp(0.5 * (Y0 - Y2) / Nevezo, -0.5, 0.5) : 0);
    return {Csucs * Lepes, Amplitudo(Zsakmany, Csucs), true};
}

TPeriodus PeriodusMeres(std::string_view Idosorai)
{
    std::vector<double> Zsakmany;
    for (size_t Eleje = 0; Eleje < Idosorai.size();) {
        const size_t Vege = Idosorai.find("\r\n", Eleje);
        TIdosorSor L;
        if (Vege == std::string_view::npos || !IdosorSorOlvasas(Idosorai.substr(Eleje, Vege - Eleje), L)) return {};
        Eleje = Vege + 2;
        if (L.RaDb == 0 || L.ZsDb == 0) break;
        if (L.T % IDOSOR_IDOSZAK == 0) Zsakmany.push_back(double(L.ZsDb));
    }
    return PeriodusMeres(Zsakmany, double(IDOSOR_IDOSZAK));
}
