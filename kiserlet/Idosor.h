// The time series of an experiment: the period lines of every run's log in one long table, the run named on each.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A line every period of the run log; the runs check that the two stay equal.
inline constexpr int64_t IDOSOR_IDOSZAK = 200;
inline constexpr std::string_view IDOSOR_FEJLEC = "Sor;Ismetles;Mag;T;RaDb;ZsDb;RaAtl;ZsAtl\r\n";

// One line of a time series, as the run log writes its period line (the averages rounded to whole numbers).
struct TIdosorSor {
    int64_t Sor, Ismetles, Mag, T, RaDb, ZsDb;
    double RaAtl, ZsAtl;
};

// Adds the line of row Sor (from 1), replicate Ismetles at time T, with its CR LF.
void IdosorSor(std::string& Ki, int64_t Sor, int64_t Ismetles, uint32_t Mag, int64_t T, int64_t RaDb, int64_t ZsDb,
               double RaAtlag, double ZsAtlag);
// A line read back (without its line end): false unless it is exactly as IdosorSor writes one.
bool IdosorSorOlvasas(std::string_view Sor, TIdosorSor& L);
