// The class board's store: one SQLite file of classes, runs and experiments, safe to call from any thread.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Osztaly.h"

// The schema's version, kept in the file's user_version; an older file is brought up to it when opened.
inline constexpr int TAR_VALTOZAT = 2;

// Opens (or makes) the file: WAL, synchronous FULL, a busy timeout; the schema made or upgraded. False with the
// reason in Hiba. One store per process. CsakOlvas: an existing file of this schema, read only (the replay's child).
// A failure of the file afterwards (disk full, I/O) throws std::runtime_error from the call that meets it.
bool TarNyitas(const std::string& Fajl, std::string& Hiba, bool CsakOlvas = false);
void TarZaras();
// The file the store was opened with (the replay's child reads it).
const std::string& TarFajl();

// The teacher's key: made at the first open, the same ever after.
std::string TanarKulcs();
// The current class: the one made last; nullopt when there is none yet.
std::optional<TOsztaly> AktualisOsztaly();
// A new class of this name, with a fresh code, open; it becomes the current one.
TOsztaly UjOsztaly(const std::string& Nev);
std::optional<TOsztaly> OsztalyKeres(const std::string& Kod);
// Opens or closes a class to sends; false when there is no such class.
bool Nyitas(const std::string& Kod, bool Nyitva);
// Deletes the class and all its runs and experiments; false when there is no such class.
bool OsztalyTorles(const std::string& Kod);

enum TBeiras { UJ, ISMETELT, ZARVA, NINCS_OSZTALY };
// Stores a run or an experiment, committed when this returns UJ, its number in Szam. A send whose client id the class
// has already is ISMETELT, with the number of the first one; a closed class ZARVA, an unknown NINCS_OSZTALY. A stored
// experiment's Sorok counts its results file's lines after the header.
TBeiras FutasBeiras(const std::string& Kod, const TKuldes& K, int64_t& Szam);
TBeiras KiserletBeiras(const std::string& Kod, const TKiserletKuldes& K, int64_t& Szam);
// The class's runs or experiments in arrival order, the hidden ones only with Rejtettekkel.
std::vector<TFutasRekord> Futasok(const std::string& Kod, bool Rejtettekkel);
std::vector<TKiserletRekord> Kiserletek(const std::string& Kod, bool Rejtettekkel);
// A run or an experiment of the class by its number.
std::optional<TFutasRekord> FutasKeres(const std::string& Kod, int64_t Szam);
std::optional<TKiserletRekord> KiserletKeres(const std::string& Kod, int64_t Szam);

// What is stored of a send as it came, by number alone (the replay's child and the downloads): a run's picture (PNG)
// and log, an experiment's table and results file; nullopt when none.
enum TTartalom { FUTAS_KEP, FUTAS_NAPLO, KISERLET_TABLA, KISERLET_EREDMENYEK };
std::optional<std::string> Tartalom(TTartalom Mi, int64_t Szam);

// The rest take the kind of send, a run's or an experiment's number.
// The class it belongs to (the callback of a check names it); nullopt when gone.
std::optional<std::string> Osztalya(TFajta Fajta, int64_t Szam);
// Its check's state (ALLAPOT_...); ALLAPOT_VAR when gone.
std::string Allapota(TFajta Fajta, int64_t Szam);
// Hides or shows one of the class's; false when the class has no such one.
bool Rejtes(TFajta Fajta, const std::string& Kod, int64_t Szam, bool Rejtett);
// Its check: the state (ALLAPOT_...), the reason, and for a run replayed the replay's result.
void AllapotBeiras(TFajta Fajta, int64_t Szam, const std::string& Allapot, const std::string& Ok,
                   const TEredmeny* E = nullptr);
// Those still waiting for their replay (after a restart), in number order.
std::vector<int64_t> Varakozok(TFajta Fajta);
