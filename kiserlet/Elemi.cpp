// Exp, Log and LogGamma from additions, multiplications, divisions and exact scalings only, each rounded as IEEE
// arithmetic prescribes, so that every compiler and C library gives the same bits (within two units of the last
// place of the true value).
#include "Elemi.h"

#include <cmath>

namespace {

// ln 2 in two parts: the first with its low bits zero, so that K * LN2_HI is exact for |K| < 2^20.
constexpr double LN2_HI = 6.93147180369123816490e-01, LN2_LO = 1.90821492927058770002e-10;

// 2^K for -1022 <= K <= 1023: exact, so the same everywhere.
double Ketto(int K) { return std::ldexp(1.0, K); }

}  // namespace

double Exp(double X)
{
    if (std::isnan(X)) return X;
    if (X > 709.782712893384) return INFINITY;
    if (X < -745.1332191019412) return 0;
    // X = K ln 2 + R, |R| <= ln 2 / 2; e^R by its Taylor series, the smallest terms first (Horner's scheme).
    const double K = std::floor(X * 1.4426950408889634 + 0.5);
    const double R = (X - K * LN2_HI) - K * LN2_LO;
    double E = 1;
    for (int N = 17; N >= 1; --N) E = 1 + E * R / N;
    // Scaled by 2^K in steps whose every rounding but the last is exact.
    const int Kk = int(K);
    return Kk > 1000 ? E * Ketto(Kk - 600) * Ketto(600) : Kk < -1000 ? E * Ketto(Kk + 600) * Ketto(-600) : E * Ketto(Kk);
}

double Log(double X)
{
    if (std::isnan(X) || X < 0) return NAN;
    if (X == 0) return -INFINITY;
    if (std::isinf(X)) return X;
    // X = M 2^E with sqrt(1/2) <= M < sqrt(2) (both exact); log M = log(1 + F) = 2 atanh(S), S = F / (2 + F),
    // arranged as F - F^2/2 + S (F^2/2 + Z (2/3 + 2/5 Z + ...)), Z = S^2 <= 0.03, so that F's part stays exact.
    int E;
    double M = std::frexp(X, &E);
    if (M < 0.70710678118654752440) M *= 2, --E;
    const double F = M - 1, Felnegyzet = F * F / 2, S = F / (2 + F), Z = S * S;
    double Sor = 0;
    for (int K = 12; K >= 1; --K) Sor = Z * (2.0 / (2 * K + 1) + Sor);
    return E * LN2_HI - ((Felnegyzet - (S * (Felnegyzet + Sor) + E * LN2_LO)) - F);
}

double Log1p(double X)
{
    // With U = 1 + X rounded, log U * X / (U - 1) corrects for the rounding of U.
    const double U = 1 + X;
    return U == 1 ? X : Log(U) * X / (U - 1);
}

double LogGamma(double X)
{
    // A whole or half number below 10, as the tests ask: Γ(1) = 1 or Γ(1/2) = sqrt(π) times the exact product of
    // the numbers up to X, so that only the logarithm rounds.
    double Szorzat = 1;
    if (X < 10 && 2 * X == std::floor(2 * X)) {
        const bool Fel = X != std::floor(X);
        for (double Y = Fel ? 0.5 : 1; Y < X; Y += 1) Szorzat *= Y;
        return Log(Szorzat) + (Fel ? 0.57236494292470008707 : 0);
    }
    // Else up to 10 by Γ(X + 1) = X Γ(X), then Stirling's series (its next term below 10^-16 there).
    for (; X < 10; X += 1) Szorzat *= X;
    const double Z = 1 / X, Z2 = Z * Z;
    const double Sor =
        Z * (1.0 / 12 + Z2 * (-1.0 / 360 + Z2 * (1.0 / 1260 + Z2 * (-1.0 / 1680 + Z2 * (1.0 / 1188 + Z2 * (-691.0 / 360360 + Z2 / 156))))));
    return (X - 0.5) * Log(X) - X + 0.91893853320467274178 + Sor - Log(Szorzat);
}
