// The distributions the tests of the summary need: the chi-square's upper tail and the exact binomial interval.
#pragma once
#include <cstdint>

// The probability that a chi-square variable with Szf degrees of freedom (>= 1) exceeds X (>= 0).
double KhiNegyzetFelso(double X, double Szf);
// The exact (Clopper–Pearson) 95 % interval of a share of K successes out of N (0 <= K <= N, N >= 1), as R's
// binom.test gives it: the shares at which K or more, or K or fewer, successes have probability 2.5 %.
void BinomialisIntervallum(int64_t K, int64_t N, double& Also, double& Felso);
