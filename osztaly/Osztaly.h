// The class board's records: a class, a student's run and experiment as sent, and as stored.
#pragma once
#include <cstdint>
#include <string>

#include "Futas.h"

// What a student sends: a single run, or an experiment's results file.
enum TFajta { FUTAS, KISERLET };

// A class: its code (6 of OSZTALY_KOD_BETUK), its name, and whether it takes sends.
struct TOsztaly {
    std::string Kod, Nev;
    bool Nyitva = true;
};

// The eight entries of the dialog.
struct TBejegyzesek {
    int32_t N = 0, M = 0, Ra0 = 0, Zs0 = 0;
    double RaSz = 0, RaH = 0, ZsSz = 0, ZsH = 0;
};

// A run as a student's page sends it: its client id, the nickname, the entries, the end time, how it ended
// ("ragadozok", "zsakmany" or "V"), the run log's text and the picture (PNG bytes, empty when none).
struct TKuldes {
    std::string Id, Becenev;
    TBejegyzesek B;
    int64_t T = 0;
    std::string Vege, Naplo, Kep;
};

// An experiment as the page sends it: the table's text and its results file.
struct TKiserletKuldes {
    std::string Id, Becenev, Tabla, Eredmenyek;
};

// The states of a check.
inline constexpr const char* ALLAPOT_VAR = "var";                      // waiting for its replay
inline constexpr const char* ALLAPOT_ELLENORZOTT = "ellenorzott";      // the replay gave the same log
inline constexpr const char* ALLAPOT_ELTER = "elter";                  // the replay's log differs
inline constexpr const char* ALLAPOT_ELLENORIZETLEN = "ellenorizetlen";  // not replayed (Ok tells why)

// A stored run: its number on the server, what was sent of it (the log and the picture are read apart), the check's
// state and reason, hidden by the teacher, its arrival (unix seconds), whether it has a picture, and the replay's
// result (for the exports; set once checked).
struct TFutasRekord {
    int64_t Szam = 0;
    std::string Becenev;
    TBejegyzesek B;
    int64_t T = 0;
    std::string Vege, Allapot, Ok;
    bool Rejtett = false;
    int64_t Erkezett = 0;
    bool VanKep = false;
    TEredmeny Eredmeny{};
};

// A stored experiment: its number, nickname, the results file's lines, the check, hidden, arrival.
struct TKiserletRekord {
    int64_t Szam = 0;
    std::string Becenev;
    int64_t Sorok = 0;
    std::string Allapot, Ok;
    bool Rejtett = false;
    int64_t Erkezett = 0;
};
