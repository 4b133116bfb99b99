// The log-rank test: observed against expected deaths per group, the variance matrix, and the quadratic form.
#include "LogRang.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Eloszlasok.h"

TLogRang LogRang(const std::vector<const std::vector<TEredmeny>*>& Csoportok)
{
    const size_t G = Csoportok.size();
    // Sorting orders the ends by time, so all the ends at one time lie together.
    std::vector<std::tuple<int64_t, bool, size_t>> Vegek;  // the end time, whether a species died out, the group
    std::vector<double> Kockazat(G), Kulonbseg(G), Vart(G), Var(G * G);
    for (size_t C = 0; C < G; ++C) {
        for (const TEredmeny& E : *Csoportok[C]) Vegek.emplace_back(E.T, E.Vege != VEGE_MAXT, C);
        // Every run is at risk from the start.
        Kockazat[C] = double(Csoportok[C]->size());
    }
    std::sort(Vegek.begin(), Vegek.end());
    std::vector<double> Halt(G), Vege(G);
    for (size_t K = 0; K < Vegek.size();) {
        std::fill(Halt.begin(), Halt.end(), 0), std::fill(Vege.begin(), Vege.end(), 0);
        // Takes every end at this time: Halt counts the deaths (ends before MaxT), and Vege counts
        // all the ends, those at MaxT too.
        for (const int64_t T = std::get<0>(Vegek[K]); K < Vegek.size() && std::get<0>(Vegek[K]) == T; ++K)
            Halt[std::get<2>(Vegek[K])] += std::get<1>(Vegek[K]), ++Vege[std::get<2>(Vegek[K])];
        double N = 0, D = 0;
        for (size_t C = 0; C < G; ++C) N += Kockazat[C], D += Halt[C];
        if (D > 0) {
            // With N = 10 at risk and D = 2 deaths, this gives 2 * 8 / 9, about 1.78.
            const double Szoras = N > 1 ? D * (N - D) / (N - 1) : 0;  // the hypergeometric factor of ties
            for (size_t C = 0; C < G; ++C) {
                // Kulonbseg sums observed minus expected deaths. With 6 and 4 at risk and D = 2,
                // the expected deaths are 1.2 and 0.8.
                Kulonbseg[C] += Halt[C] - D * Kockazat[C] / N, Vart[C] += D * Kockazat[C] / N;
                for (size_t J = 0; J < G; ++J)
                    Var[C * G + J] += Szoras * Kockazat[C] / N * ((C == J) - Kockazat[J] / N);
            }
        }
        // Runs ending at T leave the risk set only after T is counted, so they were at risk at T.
        for (size_t C = 0; C < G; ++C) Kockazat[C] -= Vege[C];
    }
    // The groups with deaths expected, the first left out: U' V^-1 U by Gaussian elimination with pivoting.
    std::vector<size_t> Vett;
    for (size_t C = 0; C < G; ++C)
        if (Vart[C] > 0) Vett.push_back(C);
    const int Szf = std::max(int(Vett.size()) - 1, 0);
    TLogRang Ki = {NAN, Szf, NAN};
    if (Szf == 0) return Ki;
    // The full matrix's rows sum to zero, because the shares Kockazat[J] / N add up to 1, so it is
    // singular; one group must go.
    Vett.erase(Vett.begin());
    const size_t M = Vett.size();
    std::vector<double> A(M * (M + 1));  // V with U beside it, by rows
    // The largest diagonal sets the scale for the singularity test below.
    double Legnagyobb = 0;
    for (size_t I = 0; I < M; ++I) {
        for (size_t J = 0; J < M; ++J) A[I * (M + 1) + J] = Var[Vett[I] * G + Vett[J]];
        A[I * (M + 1) + M] = Kulonbseg[Vett[I]];
        Legnagyobb = std::max(Legnagyobb, std::abs(Var[Vett[I] * G + Vett[I]]));
    }
    for (size_t O = 0; O < M; ++O) {
        size_t Sor = O;
        for (size_t I = O + 1; I < M; ++I)
            if (std::abs(A[I * (M + 1) + O]) > std::abs(A[Sor * (M + 1) + O])) Sor = I;
        // A pivot below 1e-12 of that scale returns Chi2 and P as NaN.
        if (std::abs(A[Sor * (M + 1) + O]) <= 1e-12 * Legnagyobb) return Ki;  // singular: no test
        for (size_t J = 0; J <= M; ++J) std::swap(A[O * (M + 1) + J], A[Sor * (M + 1) + J]);
        for (size_t I = O + 1; I < M; ++I) {
            const double F = A[I * (M + 1) + O] / A[O * (M + 1) + O];
            for (size_t J = O; J <= M; ++J) A[I * (M + 1) + J] -= F * A[O * (M + 1) + J];
        }
    }
    std::vector<double> X(M);
    // Back substitution gives X = V^-1 U.
    for (size_t I = M; I-- > 0;) {
        double S = A[I * (M + 1) + M];
        for (size_t J = I + 1; J < M; ++J) S -= A[I * (M + 1) + J] * X[J];
        X[I] = S / A[I * (M + 1) + I];
    }
    Ki.Chi2 = 0;
    // Chi2 = U' X, with the same groups left in.
    for (size_t I = 0; I < M; ++I) Ki.Chi2 += X[I] * Kulonbseg[Vett[I]];
    Ki.P = KhiNegyzetFelso(Ki.Chi2, Szf);
    return Ki;
}
