// The results file of an experiment: a header, then one line per run, each written whole and flushed.
#pragma once
#include <string>

#include "Futas.h"
#include "Tabla.h"

// Creates (or empties) the file and writes its header; false when it cannot be created.
bool EredmenyFajlNyitas(const std::string& Nev);
// The line of a run: row Sor of the expanded table (from 1), replicate Ismetles, with its CR LF.
std::string EredmenySor(int Sor, const TKiserletSor& S, int64_t Ismetles, const TEredmeny& E);
// Appends the line of a run; a failed write ends the program with a run-time I/O error.
void EredmenyIras(int Sor, const TKiserletSor& S, int64_t Ismetles, const TEredmeny& E);
void EredmenyFajlZaras();
