// The glossary of the short names the experiment's files use: each name (or pair of names) with what it means.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TSzotarNev {
    std::string_view Nev;       // as the files write it
    std::string_view Jelentes;  // in the chosen language; "\n" where a line of the glossary ends
};

// The table's entries, the results' and time series' columns and end values, the summary file's columns and
// statistics, in that order.
std::vector<TSzotarNev> Szotar();

// The glossary under its heading: the names indented by 2, each meaning's lines from column SZOTAR_BEHUZAS (a name
// too long for the gap stands on its own line), as the help lists the options.
constexpr size_t SZOTAR_BEHUZAS = 18;
std::string SzotarSzoveg();
