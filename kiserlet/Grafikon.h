// The survival chart of an experiment: for each row, the share of its runs in which both species still live.
#pragma once
#include <string>
#include <vector>

#include "Osszegzes.h"
#include "Tabla.h"

struct TGrafikonBeallitas {
    bool Vilagos = false;  // a white background, for print; black otherwise
    bool LogIdo = false;   // a logarithmic time axis from 1, for runs whose ends spread over powers of ten
};

// Draws the chart on the graphics surface (opened here, 1200 wide, as tall as the key needs): Futasok holds the
// runs of some rows of the expanded table Sorok, each row's curve runs to its MaxT, the time axis to the largest.
// Below the plot, every curve's key names its row and the entries in which the rows differ, in full.
void GrafikonRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                      const TGrafikonBeallitas& Beallitas);
// Saves the chart: as SVG when the name ends in ".svg", else the surface as a PNG picture. Either is written under
// a temporary name and renamed when whole; false when it cannot be written.
bool GrafikonMentes(const std::string& FajlNev);
