// The replaying child: a run read from the store's file, replayed with the experiment library, its log compared.
#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Ellenorzes.h"
#include "Eredmenyfajl.h"
#include "Futas.h"
#include "Idosor.h"
#include "Kivitel.h"
#include "Tabla.h"
#include "Tar.h"
#include "kodlap.h"
#include "nyelv.h"
#include "szamiras.h"

namespace {

struct TItelet {
    std::string Allapot, Ok;
    const TEredmeny* Eredmeny = nullptr;
};

// The lines of a text, without their CR LF or LF.
std::vector<std::string_view> Sorai(std::string_view S)
{
    std::vector<std::string_view> Sorok;
    while (!S.empty()) {
        const size_t Hol = S.find('\n');
        std::string_view Sor = S.substr(0, Hol);
        if (Sor.ends_with('\r')) Sor.remove_suffix(1);
        Sorok.push_back(Sor);
        S.remove_prefix(Hol == std::string_view::npos ? S.size() : Hol + 1);
    }
    return Sorok;
}

// The period lines of a run log: those after its column header, up to its closing lines.
std::vector<std::string_view> IdoszakSorai(std::string_view Naplo)
{
    const std::vector<std::string_view> Sorok = Sorai(Naplo);
    std::vector<std::string_view> Ki;
    size_t I = 0;
    while (I < Sorok.size() && Sorok[I] != "T;RaDb;ZsDb;RaAtl;ZsAtl;") ++I;
    for (++I; I < Sorok.size() && !Sorok[I].starts_with("Veg-ido:"); ++I) Ki.push_back(Sorok[I]);
    return Ki;
}

// The time series' lines as the run log writes its period lines: "T;RaDb;ZsDb;RaAtl;ZsAtl;".
std::vector<std::string> NaplokentIdosor(std::string_view Idosor)
{
    std::vector<std::string> Ki;
    for (std::string_view Sor : Sorai(Idosor)) {
        for (int K = 0; K < 3; ++K) Sor.remove_prefix(Sor.find(';') + 1);  // row, replicate, seed
        Ki.push_back(std::string(Sor) + ";");
    }
    return Ki;
}

TItelet FutasItelet(int64_t Szam, TEredmeny& E)
{
    const auto Kod = Osztalya(FUTAS, Szam);
    const auto F = Kod ? FutasKeres(*Kod, Szam) : std::nullopt;
    const auto Naplo = Tartalom(FUTAS_NAPLO, Szam);
    if (!F || !Naplo) return {ALLAPOT_ELLENORIZETLEN, "the run is gone"};
    if (F->T > VISSZAJATSZAS_KORLAT) return {ALLAPOT_ELLENORIZETLEN, "longer than 10^8 time units: not replayed"};
    std::string Idosor;
    KiserletFutas(KiserletSora(F->B, F->T), 1, 1, false, nullptr, E, &Idosor);
    const auto Eltero = [&](std::string Ok) { return TItelet{ALLAPOT_ELTER, std::move(Ok), &E}; };
    if (E.T != F->T) return Eltero("the replay ended at T=" + std::to_string(E.T));
    const char* Vege = E.Vege == VEGE_MAXT ? "V" : VEGE_NEVEK[E.Vege];
    if (F->Vege != Vege) return Eltero(std::string("the replay ended with ") + Vege);
    const std::vector<std::string_view> Kuldott = IdoszakSorai(*Naplo);
    const std::vector<std::string> Vart = NaplokentIdosor(Idosor);
    for (size_t I = 0; I < Kuldott.size() && I < Vart.size(); ++I)
        if (Kuldott[I] != Vart[I])
            return Eltero("period line " + std::to_string(I + 1) + " differs: the replay has " + Vart[I]);
    if (Kuldott.size() != Vart.size())
        return Eltero("the log has " + std::to_string(Kuldott.size()) + " period lines, the replay " +
                      std::to_string(Vart.size()));
    return {ALLAPOT_ELLENORZOTT, "", &E};
}

// Each line of the results file as its run gives it again.
TItelet KiserletItelet(int64_t Szam)
{
    const auto Tabla = Tartalom(KISERLET_TABLA, Szam);
    const auto Eredmenyek = Tartalom(KISERLET_EREDMENYEK, Szam);
    if (!Tabla || !Eredmenyek) return {ALLAPOT_ELLENORIZETLEN, "the experiment is gone"};
    std::vector<TKiserletSor> Sorok;
    std::string Hiba;
    if (!TablaErtelmezes(*Tabla, "tabla", Sorok, Hiba)) return {ALLAPOT_ELTER, Cp852BolUtf8(Hiba)};
    std::vector<std::string_view> EredmenySorok = Sorai(*Eredmenyek);
    if (EredmenySorok.empty() || std::string(EredmenySorok[0]) + "\r\n" != EREDMENY_FEJLEC)
        return {ALLAPOT_ELTER, "the results file has no header"};
    EredmenySorok.erase(EredmenySorok.begin());
    // The seeds as the experiment gave them: each row's own, or every run its own across the table.
    std::vector<TKiserletSor> Fuggetlen = Sorok;
    TablaFuggetlenMagok(Fuggetlen);
    struct TSor {
        TFutas F;
        TEredmeny E;
    };
    std::vector<TSor> Futasok;
    for (const std::vector<TKiserletSor>* Magok : {&Sorok, &Fuggetlen}) {
        Futasok.clear();
        for (const std::string_view Sor : EredmenySorok) {
            TSor L{};
            if (!EredmenySorOlvasas(Sor, *Magok, L.F, L.E)) break;
            Futasok.push_back(L);
        }
        if (Futasok.size() == EredmenySorok.size()) {
            Sorok = *Magok;
            break;
        }
    }
    if (Futasok.size() != EredmenySorok.size())
        return {ALLAPOT_ELTER, "line " + std::to_string(Futasok.size() + 2) + " is not a run of the table"};
    int64_t Osszes = 0;
    for (const TSor& L : Futasok)
        if ((Osszes += L.E.T) > VISSZAJATSZAS_KORLAT)
            return {ALLAPOT_ELLENORIZETLEN, "longer than 10^8 time units: not replayed"};
    for (size_t I = 0; I < Futasok.size(); ++I) {
        const TSor& L = Futasok[I];
        // Up to the end the line gives: a run that goes on past it differs there as surely.
        TKiserletSor S = Sorok[size_t(L.F.Sor)];
        S.MaxT = L.E.T;
        TEredmeny E{};
        KiserletFutas(S, L.F.Sor + 1, L.F.Ismetles, false, nullptr, E);
        if (EredmenySor(L.F.Sor + 1, Sorok[size_t(L.F.Sor)], L.F.Ismetles, E) != std::string(EredmenySorok[I]) + "\r\n")
            return {ALLAPOT_ELTER, "line " + std::to_string(I + 2) + " differs from its replay"};
    }
    return {ALLAPOT_ELLENORZOTT, ""};
}

}  // namespace

int VisszajatszasFo(int argc, char** argv)
{
    // Below the server's own threads: a long replay never holds up an answer.
    setpriority(PRIO_PROCESS, 0, 10);
    NyelvBeallitas("en");
    int64_t Szam = 0;
    const std::string_view Fajta = argc == 4 ? argv[2] : "";
    if (argc != 4 || (Fajta != "futas" && Fajta != "kiserlet") ||
        std::from_chars(argv[3], argv[3] + std::string_view(argv[3]).size(), Szam).ec != std::errc()) {
        std::fputs("usage: vadonles_visszajatszo DBFILE futas|kiserlet NUMBER\n", stderr);
        return 2;
    }
    std::string Hiba;
    TItelet I{ALLAPOT_ELLENORIZETLEN, "the database cannot be read"};
    TEredmeny E{};
    if (TarNyitas(argv[1], Hiba, true)) I = Fajta == "futas" ? FutasItelet(Szam, E) : KiserletItelet(Szam);
    std::string Ki = I.Allapot;
    if (I.Eredmeny)
        for (const std::string& Mezo : {std::to_string(E.T), std::to_string(E.Vege), std::to_string(E.RaDb),
                                        std::to_string(E.ZsDb), RovidSzam(E.RaAtl), RovidSzam(E.ZsAtl)})
            Ki += " " + Mezo;
    Ki += "\t" + I.Ok + "\n";
    std::fputs(Ki.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
