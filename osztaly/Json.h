// The class board's JSON: the strict reading of what students and the teacher send, and the answers written.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Osztaly.h"

// Limits of a send's texts (bytes of UTF-8 where not said otherwise).
inline constexpr size_t BECENEV_MAX = 32;                 // characters
inline constexpr size_t OSZTALYNEV_MAX = 60;              // characters
inline constexpr size_t NAPLO_MAX = 16u * 1024 * 1024;
inline constexpr size_t KEP_MAX = 1024u * 1024;           // the decoded picture
inline constexpr size_t TABLA_MAX = 1024u * 1024;
inline constexpr size_t EREDMENYEK_MAX = 16u * 1024 * 1024;

// How a send was read: whole, malformed, or with a text over its limit (a body too large for the server).
enum class TOlvasas { JO, HIBAS, TUL_NAGY };
// A run's send: exactly its keys, each of its type and within its range (the entries within the dialog's ranges);
// otherwise HIBAS or TUL_NAGY with a short English reason in Hiba. Kep comes decoded.
TOlvasas KuldesOlvasas(std::string_view Test, TKuldes& K, std::string& Hiba);
// An experiment's send, likewise; the table and the results are checked by their replay, not here.
TOlvasas KiserletKuldesOlvasas(std::string_view Test, TKiserletKuldes& K, std::string& Hiba);
// The teacher's small bodies: an object of exactly one key Kulcs holding a boolean, or a string of 1..Max
// characters of UTF-8 without control characters.
bool JsonMezo(std::string_view Test, const char* Kulcs, bool& Ertek, std::string& Hiba);
bool JsonMezo(std::string_view Test, const char* Kulcs, std::string& Ertek, size_t Max, std::string& Hiba);
// Whether S is valid UTF-8 of 1..Max characters and no control characters (a nickname, a class's name).
bool NevRendben(std::string_view S, size_t Max);

// {"kod","nev","nyitva"} and, with Torolve given, "torolve".
std::string OsztalyJson(const TOsztaly& O, std::optional<bool> Torolve = std::nullopt);
// {"kod","nev","nyitva","diak_cim"}: the teacher's view of the current class.
std::string TanarJson(const TOsztaly& O, std::string_view DiakCim);
// A run: {"id","becenev","bejegyzesek","T","vege","allapot","ok","rejtett","erkezett","kep"}; and a list of them.
std::string FutasJson(const TFutasRekord& F);
std::string FutasokJson(const std::vector<TFutasRekord>& Futasok);
// An experiment: {"id","becenev","sorok","allapot","ok","rejtett","erkezett"}; and a list of them.
std::string KiserletJson(const TKiserletRekord& K);
std::string KiserletekJson(const std::vector<TKiserletRekord>& Kiserletek);
// The answer to a send: {"id": Szam, "allapot": Allapot}.
std::string KuldesValaszJson(int64_t Szam, std::string_view Allapot);
// {"hiba": Ok}.
std::string HibaJson(std::string_view Ok);
// Unix seconds as ISO 8601 UTC: "2026-03-01T08:15:00Z".
std::string IsoIdo(int64_t Unix);
