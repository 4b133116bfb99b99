// The regularised incomplete gamma and beta functions (series and continued fractions), and what rests on them.
#include "Eloszlasok.h"

#include <cmath>
#include <limits>

#include "Elemi.h"

namespace {

constexpr double EPS = std::numeric_limits<double>::epsilon();
constexpr double KICSI = 1e-300;  // keeps the continued fractions' denominators off zero

// One factor of a continued fraction by Lentz's method: the next partial numerator Aa and denominator Bb, C and D
// the method's running ratios, kept off zero.
double Lentz(double Aa, double Bb, double& C, double& D)
{
    D = Bb + Aa * D;
    D = std::abs(D) < KICSI ? 1 / KICSI : 1 / D;
    C = Bb + Aa / C;
    if (std::abs(C) < KICSI) C = KICSI;
    return C * D;
}

// Q(a, x) = Γ(a, x) / Γ(a): the series of P for x < a + 1, else the continued fraction of Q (Lentz's method).
double GammaFelso(double A, double X)
{
    if (X <= 0) return 1;
    const double Elo = Exp(A * Log(X) - X - LogGamma(A));
    if (X < A + 1) {
        double Tag = 1 / A, Osszeg = Tag;
        for (double N = A + 1; std::abs(Tag) > std::abs(Osszeg) * EPS; ++N) Tag *= X / N, Osszeg += Tag;
        return 1 - Osszeg * Elo;
    }
    double C = 1 / KICSI, D = 1 / (X + 1 - A), H = D;
    for (int I = 1; I <= 100000; ++I) {
        const double Tenyezo = Lentz(-I * (I - A), X + 1 - A + 2 * I, C, D);
        H *= Tenyezo;
        if (std::abs(Tenyezo - 1) <= EPS) break;
    }
    return H * Elo;
}

// The continued fraction of the incomplete beta function, for x < (a + 1) / (a + b + 2): its even and odd terms.
double BetaTort(double A, double B, double X)
{
    double C = 1, D = 1 - (A + B) * X / (A + 1);
    D = std::abs(D) < KICSI ? 1 / KICSI : 1 / D;
    double H = D;
    for (int M = 1; M <= 100000; ++M) {
        H *= Lentz(M * (B - M) * X / ((A + 2 * M - 1) * (A + 2 * M)), 1, C, D);
        const double Tenyezo = Lentz(-(A + M) * (A + B + M) * X / ((A + 2 * M) * (A + 2 * M + 1)), 1, C, D);
        H *= Tenyezo;
        if (std::abs(Tenyezo - 1) <= EPS) break;
    }
    return H;
}

// I_x(a, b), the regularised incomplete beta function.
double Beta(double A, double B, double X)
{
    if (X <= 0) return 0;
    if (X >= 1) return 1;
    const double Elo = Exp(LogGamma(A + B) - LogGamma(A) - LogGamma(B) + A * Log(X) + B * Log1p(-X));
    if (X < (A + 1) / (A + B + 2)) return Elo * BetaTort(A, B, X) / A;
    return 1 - Elo * BetaTort(B, A, 1 - X) / B;
}

// The x at which I_x(a, b) = Q, by halving the interval until it is one double wide (the function only grows).
double BetaKvantilis(double Q, double A, double B)
{
    double Also = 0, Felso = 1;
    for (;;) {
        const double Kozep = Also + (Felso - Also) / 2;
        if (Kozep <= Also || Kozep >= Felso) return Kozep;
        (Beta(A, B, Kozep) < Q ? Also : Felso) = Kozep;
    }
}

}  // namespace

double KhiNegyzetFelso(double X, double Szf) { return GammaFelso(Szf / 2, X / 2); }

void BinomialisIntervallum(int64_t K, int64_t N, double& Also, double& Felso)
{
    const double Kv = double(K), Nv = double(N);
    Also = K == 0 ? 0 : BetaKvantilis(0.025, Kv, Nv - Kv + 1);
    Felso = K == N ? 1 : BetaKvantilis(0.975, Kv + 1, Nv - Kv);
}
