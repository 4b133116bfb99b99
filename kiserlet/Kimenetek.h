// An experiment's outputs as one list of name, role and writer, and the ending both front ends walk it with.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Eredet.h"
#include "Grafikon.h"
#include "Osszegzes.h"
#include "Tabla.h"

// What an experiment ends with, from which the outputs written at the end are made.
struct TKiserletVege {
    const std::vector<TKiserletSor>& Sorok;
    std::vector<TSorFutasai>& SorFutasai;  // the runs by row of the expanded table
    TGrafikonBeallitas Kep;
    TEredet Eredet;  // Futasok and Kimenetek are filled at the end; Befejezes 0: the time the record is made
};

// The writer of an output made whole at the end: it gives the file's bytes, or (Rajz) draws on the sheet and gives
// the sheet's SVG, the pixels staying on the sheet. Nev names what it makes, as the page's module hands it over.
struct TIro {
    std::string_view Nev;
    bool Rajz;
    std::string (*Keszites)(const TKiserletVege&);
};

// An output: its file's name, its role (CP852, in the language of the messages, as messages name it: "az
// eredményfájl", ...) and its writer; no writer: written line by line as the runs end.
struct TKimenetLeiras {
    std::string Nev;
    std::string Szerep;
    const TIro* Iro;
};

// The outputs' names as the command line gives them; empty (none) where not asked for.
struct TKimenetNevek {
    std::string Eredmeny, Idosor;
    std::vector<std::string> Kepek;     // the survival chart, by each name
    std::vector<std::string> Okok;      // the chart of the causes, by each name
    std::vector<std::string> Ciklusok;  // the chart of the cycles, by each name
    std::string Osszegzes;
};

// The outputs in the order of the command line: the results, the time series, the survival charts, the charts of
// the causes, the charts of the cycles, the summary, and last the record beside the results (its name with ".json").
std::vector<TKimenetLeiras> KimenetLista(const TKimenetNevek& Nevek);

// Hears an output: one with a writer made at the end, with its bytes, to write it; one without (written line by line
// as the runs ended), with no bytes. Gives the SHA-256 of the file as it now stands, for the record ("": not known
// to the front end, left out of the record), or nullopt when it cannot be written.
using TMentes = std::function<std::optional<std::string>(const TKimenetLeiras&, const std::string& Bajtok)>;

// The ending of an experiment: the rows without runs left out and the runs counted into the record; Osszegzes hears
// the summary table (CP852), then Mentes every output of Lista in the list's order (a chart named twice in a row
// drawn once), their hashes going into the record, which comes last. The first output Mentes cannot write is
// returned, and nothing after it is made; nullptr when all are written.
const TKimenetLeiras* KiserletVege(TKiserletVege& V, const std::vector<TKimenetLeiras>& Lista,
                                   const std::function<void(std::string_view)>& Osszegzes, const TMentes& Mentes);
