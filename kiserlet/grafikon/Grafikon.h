// The survival chart of an experiment: for each row, the share of its runs in which both species still live.
#pragma once
#include <string>
#include <vector>

#include "Osszegzes.h"
#include "Tabla.h"

struct TGrafikonBeallitas {
    bool Vilagos = true;   // a white background, for print; black (the screen's) otherwise
    bool LogIdo = false;   // a logarithmic time axis from the first run's end, for ends spread over powers of ten
};

// Draws the chart on the sheet (opened here, 1200 units wide, as tall as the table and the key need): Futasok holds
// the runs of some rows of the expanded table Sorok, each row's Kaplan–Meier curve with its 95 % band and censor marks
// runs to its MaxT, the time axis to the largest. The title names the entries the rows share. Where one entry is
// swept, the curves' colours follow its value on an ordered scale; else distinct colours; every row its own line
// style while they last. Where the key has a line per row (up to 12 rows on a scale, any number in distinct colours,
// with the entries in which the rows differ), a table under the time axis gives each row's runs at risk at its
// ticks; more rows on a scale are keyed by the scale itself.
void GrafikonRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                      const TGrafikonBeallitas& Beallitas);
