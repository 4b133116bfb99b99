// Kaplan–Meier over the end times of a row's runs with Greenwood's log-log band, and the cumulative incidence by way
// of dying out (Aalen–Johansen) with the infinitesimal jackknife's log band.
#include "Tuleles.h"

#include <cmath>
#include <set>
#include <utility>

#include "Elemi.h"

namespace {

constexpr double Z95 = 1.959963984540054;  // the normal quantile of 97.5 %

// The end times in time order, each with the runs that ended then: by TVege, and all of them.
struct TIdopont {
    int64_t T;
    double Db[3], Mind;
};

std::vector<TIdopont> Idopontok(const std::vector<TEredmeny>& Eredmenyek)
{
    std::vector<std::pair<int64_t, int32_t>> Vegek;
    for (const TEredmeny& E : Eredmenyek) Vegek.emplace_back(E.T, E.Vege);
    std::sort(Vegek.begin(), Vegek.end());
    std::vector<TIdopont> Ki;
    for (const auto& [T, Vege] : Vegek) {
        if (Ki.empty() || Ki.back().T != T) Ki.push_back({T, {0, 0, 0}, 0});
        ++Ki.back().Db[Vege], ++Ki.back().Mind;
    }
    return Ki;
}

// The exact bound for n runs of n, or 0 of n: the share at which that outcome has probability 2.5 %.
double Pontos(const std::vector<TEredmeny>& Eredmenyek)
{
    return Exp(Log(0.025) / double(std::max<size_t>(Eredmenyek.size(), 1)));
}

}  // namespace

namespace {

// The curve at every end time, as R's survfit gives it with conf.type = "log-log": the deaths then, the share, and
// the band's edges, NaN at shares 1 and 0 (where the log-log scale has no band).
struct TKMPont {
    int64_t T;
    double Halt, S, Also, Felso;
};

std::vector<TKMPont> KMPontok(const std::vector<TEredmeny>& Eredmenyek)
{
    std::vector<TKMPont> Ki;
    double S = 1, Greenwood = 0, Kockazat = double(Eredmenyek.size());  // the runs still going just before T
    for (const TIdopont& I : Idopontok(Eredmenyek)) {
        const double N = Kockazat, Halt = I.Mind - I.Db[VEGE_MAXT];
        Kockazat -= I.Mind;
        S *= 1 - Halt / N;
        if (Halt < N) Greenwood += Halt / (N * (N - Halt));
        TKMPont P = {I.T, Halt, S, NAN, NAN};
        if (S > 0 && S < 1) {
            const double LogLog = Log(-Log(S)), Fel = Z95 * std::sqrt(Greenwood) / Log(S);
            P.Also = Exp(-Exp(LogLog - Fel)), P.Felso = Exp(-Exp(LogLog + Fel));
        }
        Ki.push_back(P);
    }
    return Ki;
}

// The times at shares P of a curve as R's quantile() finds them: X the times and Y the shares ended, each with 0
// first (Y NaN where unknown), XMax the last end time. A value taken again later counts only where first taken;
// the quantile is the middle between the first time at which Y reaches P - Tur and the first at which it reaches
// P + Tur, or the last end time where Y ends at P. None at all where Y stays below the smallest share asked.
std::array<double, 3> Kvantilisek(const std::vector<double>& X, const std::vector<double>& Y,
                                  const std::array<double, 3>& P)
{
    constexpr double Tur = 1.4901161193847656e-08;  // the square root of the double's epsilon
    std::vector<double> Xe, Ye;
    std::set<double> Volt;
    bool VoltNan = false;
    for (size_t K = 0; K < Y.size(); ++K)
        if (std::isnan(Y[K]) ? !std::exchange(VoltNan, true) : Volt.insert(Y[K]).second)
            Xe.push_back(X[K]), Ye.push_back(Y[K]);
    std::array<double, 3> Ki;
    Ki.fill(NAN);
    double Legtobb = -INFINITY;
    for (const double V : Ye)
        if (!std::isnan(V)) Legtobb = std::max(Legtobb, V);
    if (Legtobb < *std::min_element(P.begin(), P.end())) return Ki;
    // The time of the smallest value of Y + Eltolas that is at least the share (the values differ), NaN if none.
    const auto Elso = [&](double Resz, double Eltolas) {
        double Ido = NAN, Legkisebb = INFINITY;
        for (size_t K = 0; K < Ye.size(); ++K)
            if (Ye[K] + Eltolas >= Resz && Ye[K] + Eltolas < Legkisebb) Legkisebb = Ye[K] + Eltolas, Ido = Xe[K];
        return Ido;
    };
    for (size_t K = 0; K < P.size(); ++K) {
        const double Also = Elso(P[K], Tur);
        Ki[K] = !std::isnan(Ye.back()) && std::abs(P[K] - Ye.back()) < Tur ? (Also + X.back()) / 2
                                                                             : (Also + Elso(P[K], -Tur)) / 2;
    }
    return Ki;
}

}  // namespace

std::vector<TTulelesLepes> KaplanMeier(const std::vector<TEredmeny>& Eredmenyek)
{
    const double P = Pontos(Eredmenyek);
    std::vector<TTulelesLepes> Gorbe = {{0, 1, P, 1}};
    for (const TKMPont& K : KMPontok(Eredmenyek)) {
        if (K.Halt == 0) continue;
        if (K.S == 0) {
            Gorbe.push_back({K.T, 0, 0, 1 - P});
            break;
        }
        Gorbe.push_back({K.T, K.S, K.Also, K.Felso});
    }
    return Gorbe;
}

std::array<TKvantilis, 3> KMKvartilisek(const std::vector<TEredmeny>& Eredmenyek)
{
    std::vector<double> X = {0}, Y[3] = {{0}, {0}, {0}};  // the curve, the band's lower and upper edge
    for (const TKMPont& K : KMPontok(Eredmenyek))
        X.push_back(double(K.T)), Y[0].push_back(1 - K.S), Y[1].push_back(1 - K.Also), Y[2].push_back(1 - K.Felso);
    constexpr std::array<double, 3> RESZEK = {0.25, 0.5, 0.75};
    const std::array<double, 3> Ido = Kvantilisek(X, Y[0], RESZEK), Also = Kvantilisek(X, Y[1], RESZEK),
                                Felso = Kvantilisek(X, Y[2], RESZEK);
    std::array<TKvantilis, 3> Ki;
    for (size_t K = 0; K < 3; ++K) Ki[K] = {Ido[K], Also[K], Felso[K]};
    return Ki;
}

// The influence of run i on F_k(t), the derivative by its weight: with S the survival, n the runs at risk, d the
// deaths, H(t) the sum of d / (n (n - d)) over the end times up to t, and G_k(t) the sum of S(s-) d_k / n
// (H(s-) - 1 / n), it is G_k(t) while the run goes on; from its end T_i on it is
// G_k(T_i) + [it died of k] S(T_i-) / n(T_i) + a_i (F_k(t) - F_k(T_i)), a_i = H(T_i-) - 1 / n(T_i) for a run
// that died, H(T_i) for one censored. The variance is the sum of the squares, kept as sums over the ended runs of
// b_i^2, a_i b_i and a_i^2 (b_i the part that does not change with F_k(t)).
std::vector<TOkLepes> HalmozottElofordulas(const std::vector<TEredmeny>& Eredmenyek)
{
    const double P = Pontos(Eredmenyek);
    std::vector<TOkLepes> Gorbe = {{0, {0, 0}, {0, 0}, {1 - P, 1 - P}}};
    double Kockazat = double(Eredmenyek.size());
    double S = 1, H = 0, F[2] = {}, G[2] = {}, Sbb[2] = {}, Sab[2] = {}, Saa = 0;
    for (const TIdopont& I : Idopontok(Eredmenyek)) {
        const double N = Kockazat, Halt = I.Mind - I.Db[VEGE_MAXT];
        Kockazat -= I.Mind;
        const double Ahalt = H - 1 / N, Acenz = Halt < N ? H + Halt / (N * (N - Halt)) : 0;
        Saa += I.Db[VEGE_MAXT] * Acenz * Acenz;
        TOkLepes L = {I.T, {}, {}, {}};
        for (const int K : {VEGE_RAGADOZOK, VEGE_ZSAKMANY}) {
            const double Lepes = S * I.Db[K] / N;
            G[K] += Lepes * (H - 1 / N);
            F[K] += Lepes;
            // The ended runs' parts: the censored ones, and those that died of each way at F_k's step.
            const double Bcenz = G[K] - Acenz * F[K];
            Sbb[K] += I.Db[VEGE_MAXT] * Bcenz * Bcenz, Sab[K] += I.Db[VEGE_MAXT] * Acenz * Bcenz;
            for (const int J : {VEGE_RAGADOZOK, VEGE_ZSAKMANY}) {
                const double B = G[K] + (J == K ? S / N : 0) - Ahalt * F[K];
                Sbb[K] += I.Db[J] * B * B, Sab[K] += I.Db[J] * Ahalt * B;
            }
        }
        for (const int J : {VEGE_RAGADOZOK, VEGE_ZSAKMANY}) Saa += I.Db[J] * Ahalt * Ahalt;
        S *= 1 - Halt / N;
        if (Halt > 0) {
            for (const int K : {VEGE_RAGADOZOK, VEGE_ZSAKMANY}) {
                // Every run died this way: exactly 1, which the sum may miss by a rounding.
                if (S == 0 && F[1 - K] == 0) F[K] = 1;
                const double Var = Kockazat * G[K] * G[K] + Sbb[K] + 2 * F[K] * Sab[K] + F[K] * F[K] * Saa;
                L.F[K] = F[K];
                if (F[K] == 0 || F[K] >= 1) {
                    L.Also[K] = F[K] == 0 ? 0 : P, L.Felso[K] = F[K] == 0 ? 1 - P : 1;
                    continue;
                }
                const double Fel = Z95 * std::sqrt(std::max(Var, 0.0)) / F[K];
                L.Also[K] = F[K] * Exp(-Fel), L.Felso[K] = std::min(1.0, F[K] * Exp(Fel));
            }
            Gorbe.push_back(L);
        }
        if (Halt < N) H += Halt / (N * (N - Halt));
    }
    return Gorbe;
}

std::vector<int64_t> CenzuraIdok(const std::vector<TEredmeny>& Eredmenyek)
{
    std::vector<int64_t> Ki;
    for (const TIdopont& I : Idopontok(Eredmenyek))
        if (I.Db[VEGE_MAXT] > 0) Ki.push_back(I.T);
    return Ki;
}

int64_t KockazatiSzam(const std::vector<TEredmeny>& Eredmenyek, int64_t T)
{
    return std::count_if(Eredmenyek.begin(), Eredmenyek.end(), [T](const TEredmeny& E) { return E.T >= T; });
}
