// The results file of an experiment: a header, then one line per run, written whole; read back for joining and resuming.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Futas.h"
#include "Tabla.h"

inline constexpr std::string_view EREDMENY_FEJLEC =
    "Sor;Ismetles;Mag;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;T;Vege;RaDb;ZsDb;RaAtl;ZsAtl\r\n";

// The line of a run: row Sor of the expanded table (from 1), replicate Ismetles, with its CR LF.
std::string EredmenySor(int Sor, const TKiserletSor& S, int64_t Ismetles, const TEredmeny& E);
// A line read back (without its line end): a run of the table Sorok with its seed and entries, a result that such
// a run can have, written exactly as EredmenySor writes it. False when it is anything else.
bool EredmenySorOlvasas(std::string_view Sor, const std::vector<TKiserletSor>& Sorok, TFutas& F, TEredmeny& E);
