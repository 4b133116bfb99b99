// The experiment table: semicolon-separated rows of entries, each cell a value, a list or a range, expanded into rows.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int64_t MAX_FUTAS = 1000000;     // runs a table may expand to
inline constexpr uint32_t ALAP_MAG = 5489;         // the generator's default start state
inline constexpr int64_t ALAP_MAXT = 10000000;

// One row of the expanded table: the eight entries of the dialog, the replicates, the first seed, the longest run.
// The probabilities keep their text in shortest form for the results.
struct TKiserletSor {
    int32_t N, M, Ra0, Zs0;
    double RaSz, RaH, ZsSz, ZsH;
    std::string RaSzSzoveg, RaHSzoveg, ZsSzSzoveg, ZsHSzoveg;
    int64_t Ismetles;
    uint32_t Mag;
    int64_t MaxT;
    int FajlSor;  // the line of the table it came from
};

// Whether two ASCII names are the same but for letter case (the columns, a file name's ending).
bool NevEgyezik(std::string_view A, std::string_view B);
// Reads and checks the whole table, its bytes left in Tartalom. False with one line (CP852) naming the file, the line,
// the column and what is wrong in Hiba; the table is then not used at all.
bool TablaOlvasas(const std::string& Fajlnev, std::string& Tartalom, std::vector<TKiserletSor>& Sorok,
                  std::string& Hiba);
// Every run of the table its own seed: each row's first seed moved on by the runs before the row, so that
// replicate K of row r gets Mag + (the run's number over the whole table, from 0), modulo 2^32.
void TablaFuggetlenMagok(std::vector<TKiserletSor>& Sorok);
// The same on the table's text (UTF-8 or CP852, LF or CR LF); Fajlnev only names it in the message.
bool TablaErtelmezes(std::string_view Szoveg, std::string_view Fajlnev, std::vector<TKiserletSor>& Sorok,
                     std::string& Hiba);
