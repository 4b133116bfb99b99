// The period and amplitude of a run's predator–prey cycle, measured from its time series.
#pragma once
#include <string_view>
#include <vector>

// A run's cycle, measured on its prey counts (the larger and steadier of the two species' numbers).
// Period: the lag of the highest point of the autocorrelation's first positive lobe after its first negative one
// (the counts' mean removed, the autocorrelation as R's acf() gives it), refined between lags by a parabola
// through the three points at the top. The autocorrelation rather than a periodogram: it reads the period of the
// spiky, uneven cycles of small populations at the series' own step, where a periodogram's frequencies are coarse
// for a series of a few cycles, and it needs nothing but sums, so the figure is the same bytes natively and in the
// page. Measured only where the cycle stands out from noise: the negative lobe below and the peak above the 95 %
// bound of uncorrelated counts (1.96 / sqrt(n), R's dashed lines), the peak within the first half of the series
// (at least two periods seen) and at most PERIODUS_LEGHOSSZABB lines, and at least PERIODUS_LEGKEVESEBB lines.
// Amplitude: half the difference between the highest and lowest prey count within each whole period of the
// series (from its start, periods of the measured length), averaged over those periods.
struct TPeriodus {
    double Periodus = 0;   // time units
    double Amplitudo = 0;  // individuals
    bool Mert = false;     // false: too short, flat, or no cycle beyond noise; then the two figures are 0
};

// Fewer lines than this give no period. Periods longer than PERIODUS_LEGHOSSZABB lines (400000 time units) are not
// sought, so that a long run costs at most its length times that many products.
inline constexpr size_t PERIODUS_LEGKEVESEBB = 10, PERIODUS_LEGHOSSZABB = 2000;

// The cycle of one run from its time series lines (as --idosor writes them, each with its CR LF): the lines at
// whole periods while both species live.
TPeriodus PeriodusMeres(std::string_view Idosorai);
// The cycle of prey counts taken every Lepes time units.
TPeriodus PeriodusMeres(const std::vector<double>& Zsakmany, double Lepes);
