// The store over SQLite: one connection behind a mutex.
#include "Tar.h"

namespace { std::string Fajlja; }
bool TarNyitas(const std::string& Fajl, std::string&, bool) { Fajlja = Fajl; return true; }
void TarZaras() {}
const std::string& TarFajl() { return Fajlja; }
std::string TanarKulcs() { return ""; }
std::optional<TOsztaly> AktualisOsztaly() { return std::nullopt; }
TOsztaly UjOsztaly(const std::string& Nev) { return {"", Nev, true}; }
std::optional<TOsztaly> OsztalyKeres(const std::string&) { return std::nullopt; }
bool Nyitas(const std::string&, bool) { return false; }
bool OsztalyTorles(const std::string&) { return false; }
TBeiras FutasBeiras(const std::string&, const TKuldes&, int64_t&) { return NINCS_OSZTALY; }
std::vector<TFutasRekord> Futasok(const std::string&, bool) { return {}; }
std::optional<TFutasRekord> FutasKeres(const std::string&, int64_t) { return std::nullopt; }
std::optional<std::string> FutasKep(int64_t) { return std::nullopt; }
std::optional<std::string> FutasNaplo(int64_t) { return std::nullopt; }
bool Rejtes(const std::string&, int64_t, bool) { return false; }
void AllapotBeiras(int64_t, const std::string&, const std::string&, const TEredmeny*) {}
std::vector<int64_t> VarakozoFutasok() { return {}; }
TBeiras KiserletBeiras(const std::string&, const TKiserletKuldes&, int64_t&) { return NINCS_OSZTALY; }
std::vector<TKiserletRekord> Kiserletek(const std::string&, bool) { return {}; }
std::optional<TKiserletRekord> KiserletKeres(const std::string&, int64_t) { return std::nullopt; }
std::optional<std::string> KiserletTabla(int64_t) { return std::nullopt; }
std::optional<std::string> KiserletEredmenyek(int64_t) { return std::nullopt; }
bool KiserletRejtes(const std::string&, int64_t, bool) { return false; }
void KiserletAllapotBeiras(int64_t, const std::string&, const std::string&) {}
std::vector<int64_t> VarakozoKiserletek() { return {}; }
std::optional<std::string> FutasOsztalya(int64_t) { return std::nullopt; }
std::optional<std::string> KiserletOsztalya(int64_t) { return std::nullopt; }
