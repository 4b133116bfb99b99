// The experiment's module of the web page: the table, the runs, and what the native program makes of them at its end.
#include <emscripten.h>

#include <algorithm>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "Ciklusok.h"
#include "Eredet.h"
#include "Eredmenyfajl.h"
#include "Futas.h"
#include "Grafikon.h"
#include "Idosor.h"
#include "Osszegzes.h"
#include "Rajzlap.h"
#include "Sha256.h"
#include "Tabla.h"
#include "grafika.h"
#include "kodlap.h"
#include "nyelv.h"

EM_JS(void, web_haladas, (double Lepesek), { Module.haladas(Lepesek); });

namespace {

std::string TablaNev, TablaSha256;
bool FuggetlenMagok = false;  // every run its own seed, as --fuggetlen-magok gives them
std::vector<TKiserletSor> Sorok;
std::vector<TSorFutasai> SorFutasai;  // the runs gathered, by row of the expanded table
TEredmeny Eredmeny;                   // of the last run made
std::string Idosor;                   // its time series
std::string Atadott;                  // the last text handed to the page; its bytes are read by kiserlet_hossz

const char* Atadas(std::string S)
{
    Atadott = std::move(S);
    return Atadott.c_str();
}

void Haladas(int64_t Lepesek) { web_haladas(double(Lepesek)); }

}  // namespace

extern "C" {

// The table's bytes (UTF-8 or CP852) read and checked, named Nev and hashed for the record; with Fuggetlen every run
// gets its own seed. The number of rows of the expanded table, or 0 with the native program's line in the text handed
// over (UTF-8).
EMSCRIPTEN_KEEPALIVE int kiserlet_tabla(const char* Adat, int Db, const char* Nev, int Fuggetlen)
{
    NyelvValasztas();  // an experiment starts here, in the language the page set in the module's environment
    TablaNev = Nev;
    FuggetlenMagok = Fuggetlen != 0;
    const std::string_view Tartalom(Adat, size_t(Db));
    TablaSha256 = Sha256(Tartalom);
    std::string Hiba;
    if (!TablaErtelmezes(Tartalom, TablaNev, Sorok, Hiba)) {
        Atadas(Cp852BolUtf8(Hiba));
        return 0;
    }
    if (FuggetlenMagok) TablaFuggetlenMagok(Sorok);
    SorFutasai.clear();
    for (size_t S = 0; S < Sorok.size(); ++S) SorFutasai.push_back({int(S + 1), {}});
    return int(Sorok.size());
}

// Whether the table's rows are few enough for the chart of the cycles, as the native program asks before it runs.
EMSCRIPTEN_KEEPALIVE int kiserlet_ciklusok() { return Sorok.size() <= CIKLUS_SOROK; }

// The header of the results file (0) and of the time series (1).
EMSCRIPTEN_KEEPALIVE const char* kiserlet_fejlec(int Melyik) { return Atadas(std::string(Melyik ? IDOSOR_FEJLEC : EREDMENY_FEJLEC)); }

// A table's bytes (UTF-8 or CP852) in UTF-8, as the table is read.
EMSCRIPTEN_KEEPALIVE const char* kiserlet_utf8(const char* Adat, int Db)
{
    return Atadas(Cp852BolUtf8(Utf8BolCp852(std::string_view(Adat, size_t(Db)))));
}

// A row's replicates and longest run (row from 0), for the page to number the runs and weigh its progress.
EMSCRIPTEN_KEEPALIVE double kiserlet_ismetles(int Sor) { return double(Sorok[size_t(Sor)].Ismetles); }
EMSCRIPTEN_KEEPALIVE double kiserlet_maxt(int Sor) { return double(Sorok[size_t(Sor)].MaxT); }

// Makes replicate Ismetles of row Sor (from 0), telling its progress to Module.haladas; its line of results is the
// text handed over, its time series (with Idosorral) in kiserlet_idosor.
EMSCRIPTEN_KEEPALIVE const char* kiserlet_futas(int Sor, double Ismetles, int Idosorral)
{
    Idosor.clear();
    KiserletFutas(Sorok[size_t(Sor)], Sor + 1, int64_t(Ismetles), false, Haladas, Eredmeny, Idosorral ? &Idosor : nullptr);
    return Atadas(EredmenySor(Sor + 1, Sorok[size_t(Sor)], int64_t(Ismetles), Eredmeny));
}
EMSCRIPTEN_KEEPALIVE const char* kiserlet_idosor() { return Atadas(Idosor); }
// The last run's result, by field: 0 T, 1 how it ended, 2 and 3 the counts at the end, 4 and 5 the mean counts.
EMSCRIPTEN_KEEPALIVE double kiserlet_eredmeny(int Mezo)
{
    const double Mezok[] = {double(Eredmeny.T), double(Eredmeny.Vege), double(Eredmeny.RaDb), double(Eredmeny.ZsDb),
                            Eredmeny.RaAtl, Eredmeny.ZsAtl};
    return Mezok[Mezo];
}

// A run made by a worker, taken in as the native program takes a finished run, in the order of the table.
EMSCRIPTEN_KEEPALIVE void kiserlet_kesz(int Sor, double T, int Vege, int RaDb, int ZsDb, double RaAtl, double ZsAtl,
                                        const char* Idosorai)
{
    CiklusFelvetel(Sorok, Idosorai);
    SorFutasai[size_t(Sor)].Eredmenyek.push_back({int64_t(T), Vege, RaDb, ZsDb, RaAtl, ZsAtl});
}

// The summary as the native program prints it (UTF-8), and as its summary file.
EMSCRIPTEN_KEEPALIVE const char* kiserlet_osszegzes()
{
    std::erase_if(SorFutasai, [](const TSorFutasai& S) { return S.Eredmenyek.empty(); });
    return Atadas(Cp852BolUtf8(OsszegzoTabla(Sorok, SorFutasai)));
}
EMSCRIPTEN_KEEPALIVE const char* kiserlet_osszegzes_fajl() { return Atadas(OsszegzoFajl(Sorok, SorFutasai)); }

// Draws the survival chart (0) or the chart of the cycles (1) on the sheet; its SVG is the text handed over, its
// pixels and colours are read with kiserlet_kep.
EMSCRIPTEN_KEEPALIVE const char* kiserlet_grafikon(int Melyik, int Vilagos, int LogIdo)
{
    if (Melyik == 0) GrafikonRajzolas(Sorok, SorFutasai, {Vilagos != 0, LogIdo != 0});
    else CiklusRajzolas(Sorok, Vilagos != 0);
    return Atadas(RajzlapSvg());
}
// The sheet: 0 its width, 1 its height, 2 where its colour indices are, 3 its colours' count, 4 where they are (0xRRGGBB).
EMSCRIPTEN_KEEPALIVE double kiserlet_kep(int Mezo)
{
    const double Mezok[] = {double(GetMaxX() + 1), double(GetMaxY() + 1), double(reinterpret_cast<uintptr_t>(Kepkocka())),
                            double(RajzlapSzinek().size()), double(reinterpret_cast<uintptr_t>(RajzlapSzinek().data()))};
    return Mezok[Mezo];
}

// The record beside the results: the command line that makes the same files natively (its words one a line), the
// start and end times in seconds since 1970.
EMSCRIPTEN_KEEPALIVE const char* kiserlet_eredet(const char* Parancssor, double Kezdes, double Befejezes)
{
    TEredet E{{}, TablaNev, TablaSha256, FuggetlenMagok, {}, {}, std::time_t(Kezdes), std::time_t(Befejezes), 0};
    std::istringstream Szavak(Parancssor);
    for (std::string Szo; std::getline(Szavak, Szo);) E.Parancssor.push_back(Szo);
    for (const TSorFutasai& S : SorFutasai) E.Futasok += int64_t(S.Eredmenyek.size());
    return Atadas(EredetJson(E));
}

// The last text handed over, and its length in bytes (not all of the texts are UTF-8).
EMSCRIPTEN_KEEPALIVE const char* kiserlet_szoveg() { return Atadott.c_str(); }
EMSCRIPTEN_KEEPALIVE double kiserlet_hossz() { return double(Atadott.size()); }
}
