// The survival chart of an experiment: for each row, the share of its runs in which both species still live.
#pragma once
#include <string>
#include <vector>

#include "Osszegzes.h"
#include "Tabla.h"

struct TGrafikonBeallitas {
    bool Vilagos = false;  // a white background, for print; black otherwise
    bool LogIdo = false;   // a logarithmic time axis from the first run's end, for ends spread over powers of ten
};

// Draws the chart on the sheet (opened here, 1200 wide, as tall as the key needs): Futasok holds the
// runs of some rows of the expanded table Sorok, each row's curve (Kaplan–Meier, with its 95 % band) runs to its
// MaxT, the time axis to the largest. The title names the entries the rows share. Where one entry is swept, the
// curves' colours follow its value on an ordered scale; else distinct colours and line styles, while they last.
// Below the plot, up to 12 rows on a scale (and any number in distinct colours) each have a line in the key with
// the entries in which the rows differ, in full; more rows on a scale are keyed by the scale itself.
void GrafikonRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                      const TGrafikonBeallitas& Beallitas);
