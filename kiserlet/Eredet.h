// The record beside a results file of what made it: program, build, machine, command line, table, seeds, times,
// runs, and the hash of every output.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// The operating system as uname and /etc/os-release tell it, each empty where not known (the page knows less).
struct TRendszer {
    std::string Nev, Kiadas, Architektura;  // uname's sysname, release, machine
    std::string Disztribucio;               // PRETTY_NAME of /etc/os-release
};

// A file named with its SHA-256 (64 lowercase hex digits).
struct TFajlHash {
    std::string Fajl, Sha256;
};

struct TEredet {
    std::vector<std::string> Parancssor;  // as given, the program first
    std::string Tabla, TablaSha256;  // the table's name, and the hash of the bytes read from it
    bool FuggetlenMagok = false;
    std::string Resz;                 // "K/N" of --resz, else empty
    std::vector<std::string> Reszek;  // the files joined by --osszesit
    std::time_t Kezdes = 0, Befejezes = 0;  // Befejezes 0: not finished (the record written as the runs begin)
    int64_t Futasok = 0;  // the runs in the results file
    // Where it ran, filled by the front end; empty: not known (JSON null).
    std::string Gep, Mappa;  // the host name, the working folder
    TRendszer Rendszer;
    std::vector<TFajlHash> Kimenetek;  // the outputs written, in their order
};

// The compiler and its version, and the build type, as this library was built.
std::string EredetFordito();
std::string EredetEpites();

// The record as JSON (UTF-8, the command line's and the folder's bytes as given), the parts' SHA-256 read now.
std::string EredetJson(const TEredet& E);
