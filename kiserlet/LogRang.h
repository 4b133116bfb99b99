// The log-rank test between rows of an experiment: whether their runs' survival curves differ.
#pragma once
#include <vector>

#include "Futas.h"

// The test's statistic, its degrees of freedom and its p-value. Szf is one less than the number of groups in which
// some deaths were expected; with fewer than two such groups, or where their variance leaves no test, Chi2 and P
// are NaN.
struct TLogRang {
    double Chi2;
    int Szf;
    double P;
};

// The test across the groups (two or more), as R's survdiff gives it: at each end time with deaths, each group's
// deaths against those expected from its share of the runs at risk, with the hypergeometric variance for ties;
// the statistic from the groups with deaths expected, the first of them left out.
TLogRang LogRang(const std::vector<const std::vector<TEredmeny>*>& Csoportok);
