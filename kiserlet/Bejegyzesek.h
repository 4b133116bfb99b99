// The entries of an expanded row by name, and those in which rows differ: what tells a summary row or a curve apart.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Osszegzes.h"
#include "Tabla.h"

struct TBejegyzes {
    std::string_view Nev;
    std::string (*Ertek)(const TKiserletSor&);  // as the results file writes it
};

// The entries in which the rows of Futasok (rows of the expanded table Sorok) differ, in the table's column order.
std::vector<TBejegyzes> ElteroBejegyzesek(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok);
// The others: the entries that all rows of Futasok share.
std::vector<TBejegyzes> AzonosBejegyzesek(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok);
// The shared entries as a chart's title tells them: "N=10  M=12 ...".
std::string AzonosakSzovege(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok);
// A row as a chart names it (CP852, in the chosen language): its number, its entries of Eltero and its runs,
// "3. RaSz=0.5 (40 futás)".
std::string SorCimke(const std::vector<TKiserletSor>& Sorok, int Sor, size_t Futasok, const std::vector<TBejegyzes>& Eltero);
