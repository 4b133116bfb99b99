// The class's runs written as the experiment program writes its results, summary and survival chart.
#include "Kivitel.h"

bool BejegyzesNev(std::string_view) { return false; }
std::string ElteroBejegyzes(const std::vector<TFutasRekord>&) { return ""; }
std::string OsztalyCsv(const std::vector<TFutasRekord>&) { return ""; }
std::string OsszegzesCsv(const std::vector<TFutasRekord>&, std::string_view) { return ""; }
std::string TulelesSvg(const std::vector<TFutasRekord>&, std::string_view, std::string_view) { return ""; }
