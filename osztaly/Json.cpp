// The class board's JSON over nlohmann's parser: sends read strictly, answers written.
#include "Json.h"

bool KuldesOlvasas(std::string_view, TKuldes&, std::string& Hiba) { Hiba = "not yet"; return false; }
bool KiserletKuldesOlvasas(std::string_view, TKiserletKuldes&, std::string& Hiba) { Hiba = "not yet"; return false; }
bool JsonMezo(std::string_view, const char*, bool&, std::string& Hiba) { Hiba = "not yet"; return false; }
bool JsonMezo(std::string_view, const char*, std::string&, size_t, std::string& Hiba) { Hiba = "not yet"; return false; }
bool NevRendben(std::string_view, size_t) { return false; }
std::string OsztalyJson(const TOsztaly&, std::optional<bool>) { return "{}"; }
std::string TanarJson(const TOsztaly&, std::string_view) { return "{}"; }
std::string FutasJson(const TFutasRekord&) { return "{}"; }
std::string FutasokJson(const std::vector<TFutasRekord>&) { return "[]"; }
std::string KiserletJson(const TKiserletRekord&) { return "{}"; }
std::string KiserletekJson(const std::vector<TKiserletRekord>&) { return "[]"; }
std::string KuldesValaszJson(int64_t, std::string_view) { return "{}"; }
std::string HibaJson(std::string_view) { return "{}"; }
std::string IsoIdo(int64_t) { return ""; }
