// The class's runs as the experiment program's files: the results, the summary, the survival chart.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Osztaly.h"
#include "Tabla.h"

// The entries by their names in the dialog's order ("N", "M", "Ra0", "Zs0", "RaSz", "RaH", "ZsSz", "ZsH").
inline constexpr std::string_view BEJEGYZES_NEVEK[8] = {"N", "M", "Ra0", "Zs0", "RaSz", "RaH", "ZsSz", "ZsH"};
// The experiment table's row of these entries: the probabilities' text in shortest form, one replicate, seed 5489.
TKiserletSor KiserletSora(const TBejegyzesek& B, int64_t MaxT);
// Whether Nev is one of them.
bool BejegyzesNev(std::string_view Nev);
// The first entry in dialog order whose value differs among the runs; "" when they all share every entry.
std::string ElteroBejegyzes(const std::vector<TFutasRekord>& Futasok);

// The exports take of the runs given (in arrival order) those checked and not hidden; the others differ from their
// replay, or the teacher has left them out.
// The results file: the header, then for the k-th such run (from 1) the line of its entries, replicate 1, seed
// 5489, MaxT its T, row k.
std::string OsztalyCsv(const std::vector<TFutasRekord>& Futasok);
// The summary file of the runs grouped by the value of the entry Bejegyzes: each group a row of its first run's
// entries, MaxT the group's longest T.
std::string OsszegzesCsv(const std::vector<TFutasRekord>& Futasok, std::string_view Bejegyzes);
// The survival chart of the same groups on a white sheet with a log time axis, as SVG, its texts in Nyelv
// ("hu" or "en"). Safe from any thread (the charts share module state: one at a time).
std::string TulelesSvg(const std::vector<TFutasRekord>& Futasok, std::string_view Bejegyzes, std::string_view Nyelv);
