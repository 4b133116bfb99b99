// The experiment program's command line: its options read and checked, with the help, the version and the usage errors.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Grafikon.h"
#include "Kimenetek.h"

// The exit codes of the program (sysexits.h), beside the run-time ones of the platform.
inline constexpr int EX_USAGE = 64;     // a bad command line
inline constexpr int EX_DATAERR = 65;   // a bad table
inline constexpr int EX_CANTCREAT = 73; // an output cannot be written, or is the same file as an input or another output

struct TBeallitasok {
    std::string Tabla;
    TKimenetNevek Kimenetek;
    std::string Resz;                 // "K/N" as given, else empty
    int64_t ReszK = 1, ReszN = 1;     // read from it
    std::vector<std::string> Reszek;  // the parts to join
    int Jobs = 1;
    int64_t CiklusFutas = 0;  // the replicate of each row's phase plot; 0: the row's longest run
    bool Naplok = false, Folytat = false, FuggetlenMagok = false;
    TGrafikonBeallitas Kep;
};

// Reads the command line into B. The exit code when the program ends here (the help or the version printed: 0, a
// usage error told: EX_USAGE), else -1.
int ParancssorOlvasas(int argc, char** argv, TBeallitasok& B);
