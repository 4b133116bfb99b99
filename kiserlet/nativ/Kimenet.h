// An output file of an experiment written line by line, each write whole and flushed, so a stop leaves whole lines.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

struct TKimenet {
    std::string Nev;
    std::FILE* Fajl = nullptr;
};

// Creates (or empties) the file and writes its header; false when it cannot be created.
bool KimenetLetrehozas(TKimenet& K, const std::string& Nev, std::string_view Fejlec);
// Opens an existing file to go on after its first Hossz bytes, cutting away what follows; false when it cannot.
bool KimenetFolytatas(TKimenet& K, const std::string& Nev, uint64_t Hossz);
// A failed write ends the program with a run-time I/O error that names the file.
void KimenetIras(TKimenet& K, std::string_view Szoveg);
void KimenetZaras(TKimenet& K);
