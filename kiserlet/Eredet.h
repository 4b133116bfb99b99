// The record beside a results file of what made it: program and version, command line, table, seeds, times, runs.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

struct TEredet {
    std::vector<std::string> Parancssor;  // as given, the program first
    std::string Tabla, TablaSha256;  // the table's name, and the hash of the bytes read from it
    bool FuggetlenMagok = false;
    std::string Resz;                 // "K/N" of --resz, else empty
    std::vector<std::string> Reszek;  // the files joined by --osszesit
    std::time_t Kezdes = 0, Befejezes = 0;
    int64_t Futasok = 0;  // the runs in the results file
};

// The record as JSON (UTF-8, the command line's bytes as given), the parts' SHA-256 read now.
std::string EredetJson(const TEredet& E);
