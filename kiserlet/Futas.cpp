// One run of an experiment on the dynamics of vadonles: set up as its initialisation does, stepped as its main loop
// steps, the period ends as its display cycle takes them (the run log included), without a screen.
#include "Futas.h"

#include <algorithm>
#include <string>

#include "Idosor.h"
#include "Modell.h"
#include "kilepes.h"
#include "nyelv.h"
#include "ora.h"
#include "szamiras.h"
#include "szoveg.h"
#include "veletlen.h"

static_assert(IDOSOR_IDOSZAK == IDODIAGVALT, "a time series line stands for a period of the run log");

namespace {

bool NaploNyitas(const TKiserletSor& S, int Sor, int64_t Ismetles)
{
    GetTime(Ora, Perc, MPerc, MPerc100);  // the log's start time is the run's
    Assign(F, NaploNeve(S, Sor, Ismetles));
    Rewrite(F);
    if (IOResult() != 0) return false;
    NaploFejlec();
    return true;
}

}  // namespace

std::string FutasNeve(const TFutas& Futas)
{
    return Kitolt("%1. sor, %2. ismétlés"_t, {std::to_string(Futas.Sor + 1), std::to_string(Futas.Ismetles)});
}

std::string NaploNeve(const TKiserletSor& S, int Sor, int64_t Ismetles)
{
    std::string Nev(FAJLNEV);
    const auto Szam = [&](const char* Elotte, int64_t V) { Nev += Elotte, Nev += std::string_view(EgeszStr(V)); };
    Szam("_", S.N), Szam("x", S.M), Szam("_", Sor), Szam("_", Ismetles);
    return Nev + ".csv";
}

uint32_t FutasMagja(const TKiserletSor& S, int64_t Ismetles) { return static_cast<uint32_t>(S.Mag + (Ismetles - 1)); }

bool KiserletFutas(const TKiserletSor& S, int Sor, int64_t Ismetles, bool Naplo, void (*Haladas)(int64_t),
                   TEredmeny& E, std::string* Idosor)
{
    N = S.N, M = S.M, Ra0 = S.Ra0, Zs0 = S.Zs0;
    RaSz = S.RaSz, RaH = S.RaH, ZsSz = S.ZsSz, ZsH = S.ZsH;
    const uint32_t Mag = FutasMagja(S, Ismetles);
    VeletlenMag(Mag);
    ReaterFelallitas();
    T = 0;
    if (Naplo && !NaploNyitas(S, Sor, Ismetles)) return false;
    int64_t RaOssz = 0, ZsOssz = 0, Jelentett = 0;
    // The period end of the display cycle: a line of the period averages in the log, and the sums reset.
    const auto IdoszakVege = [&] {
        if (Naplo) NaploUjranyitas(), NaploIdoszakIras(RaAtl / IDODIAGVALT, ZsAtl / IDODIAGVALT);
        if (Idosor) IdosorSor(*Idosor, Sor, Ismetles, Mag, T, RaDb, ZsDb, RaAtl / IDODIAGVALT, ZsAtl / IDODIAGVALT);
        RaAtl = ZsAtl = 0;
        if (Haladas && T - Jelentett >= HALADAS_LEPES) Haladas(T - Jelentett), Jelentett = T;
    };
    IdoszakVege();
    // Period by period, so that the steps between two period ends run without a check of the period.
    while (!VegAllapot() && T < S.MaxT) {
        const int64_t Hatar = std::min<int64_t>(S.MaxT, (T / IDODIAGVALT + 1) * IDODIAGVALT);
        do {
            ++T;
            SzimulaciosLepes();
            RaOssz += RaDb;
            ZsOssz += ZsDb;
        } while (T < Hatar && !VegAllapot());
        if (T % IDODIAGVALT == 0) IdoszakVege();
    }
    if (Naplo) NaploUjranyitas(), NaploZaroIras();
    // The log's closing line of a period cut short by the end.
    if (const int64_t Maradek = T % IDODIAGVALT; Idosor && Maradek > 0)
        IdosorSor(*Idosor, Sor, Ismetles, Mag, T, RaDb, ZsDb, RaAtl / double(Maradek), ZsAtl / double(Maradek));
    if (Haladas && T > Jelentett) Haladas(T - Jelentett);
    E.T = T;
    E.Vege = VegeModja(RaDb, ZsDb);
    E.RaDb = RaDb, E.ZsDb = ZsDb;
    E.RaAtl = T > 0 ? double(RaOssz) / double(T) : Ra0;
    E.ZsAtl = T > 0 ? double(ZsOssz) / double(T) : Zs0;
    return true;
}
