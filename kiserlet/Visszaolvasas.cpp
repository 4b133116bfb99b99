// Files read back line by line: each line is what the program writes for a run of the table, or the file is refused.
#include "Visszaolvasas.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "Eredmenyfajl.h"
#include "Idosor.h"
#include "fajl.h"
#include "kodlap.h"
#include "szoveg.h"

namespace {

// A file's lines after its header; the last one without its line end is partial.
struct TSorok {
    std::string Nev;  // CP852, for messages
    std::string Szoveg;
    bool Idosor;      // a time series, not a results file
    struct TSor {
        std::string_view Szoveg;
        size_t Vege;  // the offset after its line end
        bool Csonka;
    };
    std::vector<TSor> Sorok;  // Sorok[K] is line K + 2 of the file
};

std::string Hely(const TSorok& F, size_t K) { return F.Nev + ":" + std::to_string(K + 2) + ": "; }

// Why line K is not a run's line: it was cut short, or it is not of the table.
std::string RosszSor(const TSorok& F, size_t K)
{
    return Hely(F, K) + (F.Sorok[K].Csonka ? std::string("csonka sor"_cp) : std::string("nem a táblázat egy futásának sora"_cp));
}

// Where the text of a time series' line K starts: after the header, or after the line before.
size_t IdosorSorEleje(const TSorok& F, size_t K) { return K == 0 ? IDOSOR_FEJLEC.size() : F.Sorok[K - 1].Vege; }

std::string FutasNeve(const TFutas& F)
{
    return std::to_string(F.Sor + 1) + ". sor, " + std::to_string(F.Ismetles) + std::string(". ismétlés"_cp);
}

bool Beolvasas(const std::string& Nev, TSorok& F, std::string& Hiba)
{
    F.Nev = Utf8BolCp852(Nev);
    if (!FajlTartalom(Nev, F.Szoveg)) {
        Hiba = F.Nev + std::string(": nem olvasható"_cp);
        return false;
    }
    const std::string_view Sz = F.Szoveg;
    F.Idosor = Sz.starts_with(IDOSOR_FEJLEC);
    if (!F.Idosor && !Sz.starts_with(EREDMENY_FEJLEC)) {
        Hiba = F.Nev + std::string(":1: nem eredményfájl és nem idősor: a fejléce más"_cp);
        return false;
    }
    for (size_t Kezdet = (F.Idosor ? IDOSOR_FEJLEC : EREDMENY_FEJLEC).size(); Kezdet < Sz.size();) {
        const size_t Lf = Sz.find('\n', Kezdet);
        const bool Csonka = Lf == std::string_view::npos || Lf == Kezdet || Sz[Lf - 1] != '\r';
        const size_t Vege = Lf == std::string_view::npos ? Sz.size() : Lf + 1;
        F.Sorok.push_back({Sz.substr(Kezdet, Vege - Kezdet - (Csonka ? 0 : 2)), Vege, Csonka});
        if (Csonka && Vege < Sz.size()) {  // only the last line may be cut short
            Hiba = Hely(F, F.Sorok.size() - 1) + std::string("a sor nem CR LF-fel végződik"_cp);
            return false;
        }
        Kezdet = Vege;
    }
    return true;
}

// A file that a stop left not yet made, or with its header not yet whole: one to begin again.
bool ElkezdettFejlec(const std::string& Nev, std::string_view Fejlec)
{
    std::FILE* Be = std::fopen(Nev.c_str(), "rb");
    if (!Be) return errno == ENOENT;
    char Puffer[128];
    const size_t Db = std::fread(Puffer, 1, sizeof Puffer, Be);
    std::fclose(Be);
    return Db < Fejlec.size() && Fejlec.starts_with(std::string_view(Puffer, Db));
}

// The first run of each row of the expanded table, counted from 0 over the whole table.
std::vector<int64_t> ElsoFutasok(const std::vector<TKiserletSor>& Sorok)
{
    std::vector<int64_t> Elso;
    int64_t Db = 0;
    for (const TKiserletSor& S : Sorok) Elso.push_back(Db), Db += S.Ismetles;
    Elso.push_back(Db);
    return Elso;
}

// A run's series read from line K on: lines of the run, T going by the period, the last one the run's end.
// Vege gets the line after them; false with the message when they are not the whole series of the run ending E.
bool FutasIdosora(const TSorok& F, size_t& K, const TKiserletSor& S, const TFutas& Futas, const TEredmeny& E,
                  std::string& Hiba)
{
    const size_t Kezdet = K;
    int64_t Elozo = -1;  // the time of the run's line before
    TIdosorSor L{}, Utolso{};
    for (; K < F.Sorok.size() && !F.Sorok[K].Csonka; ++K) {
        if (!IdosorSorOlvasas(F.Sorok[K].Szoveg, L)) {
            Hiba = Hely(F, K) + std::string("nem idősor sora"_cp);
            return false;
        }
        if (L.Sor != Futas.Sor + 1 || L.Ismetles != Futas.Ismetles) break;
        // A line a period, the last one at the end of the run, cut short if the run ended within a period.
        const int64_t Vart = Elozo < 0 ? 0 : std::min(Elozo + IDOSOR_IDOSZAK, E.T);
        if (L.Mag != FutasMagja(S, Futas.Ismetles) || Elozo >= E.T || L.T != Vart) {
            Hiba = Hely(F, K) + FutasNeve(Futas) + std::string(": nem a futás idősorának következő sora"_cp);
            return false;
        }
        Elozo = L.T, Utolso = L;
    }
    const bool Teljes = K > Kezdet && Utolso.T == E.T && Utolso.RaDb == E.RaDb && Utolso.ZsDb == E.ZsDb;
    if (!Teljes) Hiba = Hely(F, K == Kezdet ? K : K - 1) + FutasNeve(Futas) + std::string(": az idősora nem teljes"_cp);
    return Teljes;
}

}  // namespace

bool Osszesites(const std::vector<std::string>& Reszek, const std::vector<TKiserletSor>& Sorok, bool Idosor,
                std::vector<TEredmeny>& Eredmenyek, std::vector<std::string>& Idosorok, std::string& Hiba)
{
    const std::vector<int64_t> Elso = ElsoFutasok(Sorok);
    const size_t Db = size_t(Elso.back());
    std::vector<std::optional<TEredmeny>> Talalt(Db);
    std::vector<TSorok> Fajlok(Reszek.size());  // never moved: their lines point into their text
    for (size_t R = 0; R < Reszek.size(); ++R) {
        TSorok& F = Fajlok[R];
        if (!Beolvasas(Reszek[R], F, Hiba)) return false;
        if (F.Idosor) continue;
        for (size_t K = 0; K < F.Sorok.size(); ++K) {
            TFutas Futas;
            TEredmeny E;
            if (F.Sorok[K].Csonka || !EredmenySorOlvasas(F.Sorok[K].Szoveg, Sorok, Futas, E)) {
                Hiba = RosszSor(F, K);
                return false;
            }
            std::optional<TEredmeny>& Hol = Talalt[size_t(Elso[size_t(Futas.Sor)] + Futas.Ismetles - 1)];
            if (Hol) {
                Hiba = Hely(F, K) + FutasNeve(Futas) + std::string(": kétszer szerepel"_cp);
                return false;
            }
            Hol = E;
        }
    }
    Eredmenyek.clear();
    for (size_t S = 0; S < Sorok.size(); ++S)
        for (int64_t I = 1; I <= Sorok[S].Ismetles; ++I) {
            const std::optional<TEredmeny>& E = Talalt[size_t(Elso[S] + I - 1)];
            if (!E) {
                size_t Hiany = 0;
                for (const auto& T : Talalt) Hiany += !T;
                Hiba = std::string("hiányzik a futás: "_cp) + FutasNeve({int32_t(S), I}) +
                       (Hiany > 1 ? std::string(" (és még "_cp) + std::to_string(Hiany - 1) + ")" : "");
                return false;
            }
            Eredmenyek.push_back(*E);
        }
    if (!Idosor) return true;
    std::vector<std::optional<std::string>> Sorai(Db);
    for (const TSorok& F : Fajlok)
        for (size_t K = 0; F.Idosor && K < F.Sorok.size();) {
            TIdosorSor L;
            if (F.Sorok[K].Csonka || !IdosorSorOlvasas(F.Sorok[K].Szoveg, L) || L.Sor < 1 ||
                L.Sor > int64_t(Sorok.size()) || L.Ismetles < 1 || L.Ismetles > Sorok[size_t(L.Sor - 1)].Ismetles) {
                Hiba = RosszSor(F, K);
                return false;
            }
            const TFutas Futas{int32_t(L.Sor - 1), L.Ismetles};
            const size_t Szam = size_t(Elso[size_t(Futas.Sor)] + Futas.Ismetles - 1);
            if (Sorai[Szam]) {
                Hiba = Hely(F, K) + FutasNeve(Futas) + std::string(": az idősora kétszer szerepel"_cp);
                return false;
            }
            const size_t Kezdet = K;
            if (!FutasIdosora(F, K, Sorok[size_t(Futas.Sor)], Futas, Eredmenyek[Szam], Hiba)) return false;
            const size_t Eleje = IdosorSorEleje(F, Kezdet);
            Sorai[Szam] = F.Szoveg.substr(Eleje, F.Sorok[K - 1].Vege - Eleje);
        }
    Idosorok.clear();
    for (size_t Szam = 0; Szam < Db; ++Szam) {
        if (!Sorai[Szam]) {
            const auto Hol = std::upper_bound(Elso.begin(), Elso.end(), int64_t(Szam)) - Elso.begin() - 1;
            Hiba = std::string("hiányzik a futás idősora: "_cp) +
                   FutasNeve({int32_t(Hol), int64_t(Szam) - Elso[size_t(Hol)] + 1});
            return false;
        }
        Idosorok.push_back(std::move(*Sorai[Szam]));
    }
    return true;
}

bool EredmenyFolytatas(const std::string& Nev, const std::vector<TKiserletSor>& Sorok,
                       const std::vector<TFutas>& Futasok, std::vector<TMegvan>& Megvan, size_t& Elotag,
                       uint64_t& Hossz, std::string& Hiba)
{
    TSorok F;
    Megvan.clear();
    Elotag = 0;
    Hossz = 0;
    if (ElkezdettFejlec(Nev, EREDMENY_FEJLEC)) return true;
    if (!Beolvasas(Nev, F, Hiba)) return false;
    if (F.Idosor) {
        Hiba = F.Nev + std::string(":1: idősor, nem eredményfájl"_cp);
        return false;
    }
    Hossz = EREDMENY_FEJLEC.size();
    const auto Elobb = [](const TFutas& A, const TFutas& B) { return A.Sor != B.Sor ? A.Sor < B.Sor : A.Ismetles < B.Ismetles; };
    auto Kovetkezo = Futasok.begin();  // a line names a run from here on: the runs are told in their order
    for (size_t K = 0; K < F.Sorok.size() && !F.Sorok[K].Csonka; ++K) {  // a write a hard stop cut short is made again
        TFutas Futas;
        TEredmeny E;
        if (!EredmenySorOlvasas(F.Sorok[K].Szoveg, Sorok, Futas, E)) {
            Hiba = RosszSor(F, K);
            return false;
        }
        const auto Hol = std::lower_bound(Kovetkezo, Futasok.end(), Futas, Elobb);
        if (Hol == Futasok.end() || Hol->Sor != Futas.Sor || Hol->Ismetles != Futas.Ismetles) {
            Hiba = Hely(F, K) + FutasNeve(Futas) + std::string(": nem e futások közül való, vagy nem a sorrendjükben áll"_cp);
            return false;
        }
        Megvan.push_back({size_t(Hol - Futasok.begin()), E, {}});
        if (Megvan.back().Hely == Elotag) ++Elotag, Hossz = F.Sorok[K].Vege;
        Kovetkezo = Hol + 1;
    }
    return true;
}

bool IdosorFolytatas(const std::string& Nev, const std::vector<TKiserletSor>& Sorok, const std::vector<TFutas>& Futasok,
                     std::vector<TMegvan>& Megvan, size_t Elotag, uint64_t& Hossz, std::string& Hiba)
{
    TSorok F;
    Hossz = 0;
    if (Megvan.empty() && ElkezdettFejlec(Nev, IDOSOR_FEJLEC)) return true;
    if (!Beolvasas(Nev, F, Hiba)) return false;
    if (!F.Idosor) {
        Hiba = F.Nev + std::string(":1: eredményfájl, nem idősor"_cp);
        return false;
    }
    Hossz = IDOSOR_FEJLEC.size();
    size_t K = 0;
    for (size_t M = 0; M < Megvan.size(); ++M) {
        const size_t Eleje = IdosorSorEleje(F, K);
        const TFutas& Futas = Futasok[Megvan[M].Hely];
        if (!FutasIdosora(F, K, Sorok[size_t(Futas.Sor)], Futas, Megvan[M].Eredmeny, Hiba)) return false;
        if (M < Elotag) Hossz = F.Sorok[K - 1].Vege;
        else Megvan[M].Idosor = F.Szoveg.substr(Eleje, F.Sorok[K - 1].Vege - Eleje);
    }
    return true;
}
