// The experiment's module of the web page: the table, the runs, and the ending the native program shares, for workers.
#include <emscripten.h>

#include <ctime>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Ciklusok.h"
#include "Eredmenyfajl.h"
#include "Futas.h"
#include "Idosor.h"
#include "Kimenetek.h"
#include "Periodus.h"
#include "Sha256.h"
#include "Tabla.h"
#include "json.h"
#include "kodlap.h"
#include "nyelv.h"

EM_JS(void, web_haladas, (double Lepesek), { Module.haladas(Lepesek); });

namespace {

std::string TablaNev, TablaSha256;
bool FuggetlenMagok = false;  // every run its own seed, as --fuggetlen-magok gives them
std::vector<TKiserletSor> Sorok;
std::vector<TSorFutasai> SorFutasai;  // the runs gathered, by row of the expanded table
// The results file and the time series as the page writes them, hashed as their lines are gathered, for the record.
const std::string EREDMENY_NEV = "eredmeny.csv", IDOSOR_NEV = "idosor.csv";
TSha256 EredmenyHash, IdosorHash;
std::string Valasz;                   // the last answer
std::deque<std::string> Bajtok;       // the bytes it names, each where it was put

void Haladas(int64_t Lepesek) { web_haladas(double(Lepesek)); }

const char* Atadas(std::string S)
{
    Valasz = std::move(S);
    return Valasz.c_str();
}

// Bytes kept for the answer, named by where they are.
std::string Hely(std::string B)
{
    const std::string& Tarolt = Bajtok.emplace_back(std::move(B));
    return "{\"hol\": " + std::to_string(reinterpret_cast<uintptr_t>(Tarolt.data())) +
           ", \"hossz\": " + std::to_string(Tarolt.size()) + "}";
}

std::string TablaValasz()
{
    std::string Ismetlesek, MaxT;
    for (const TKiserletSor& S : Sorok) {
        Ismetlesek += (Ismetlesek.empty() ? "" : ", ") + std::to_string(S.Ismetles);
        MaxT += (MaxT.empty() ? "" : ", ") + std::to_string(S.MaxT);
    }
    return "{\"ismetlesek\": [" + Ismetlesek + "], \"maxT\": [" + MaxT + "], \"fejlecek\": {\"eredmeny\": " +
           JsonSzoveg(EREDMENY_FEJLEC) + ", \"idosor\": " + JsonSzoveg(IDOSOR_FEJLEC) +
           "}, \"ciklusok\": " + (Sorok.size() <= CIKLUS_SOROK ? "true" : "false") + "}";
}

// Lines given as one text, one a line (no stream: it would bring the module the whole of iostreams).
std::vector<std::string> Sorai(std::string_view Szoveg)
{
    std::vector<std::string> Ki;
    for (std::string_view Maradek = Szoveg; !Maradek.empty();) {
        const size_t Veg = Maradek.find('\n');
        Ki.emplace_back(Maradek.substr(0, Veg));
        Maradek.remove_prefix(Veg == std::string_view::npos ? Maradek.size() : Veg + 1);
    }
    return Ki;
}

// An output made at the end, under its writer's name (a chart's bytes are its SVG; the page rasterises it itself).
std::string KimenetValasz(const TKimenetLeiras& K, const std::string& B) { return JsonSzoveg(K.Iro->Nev) + ": " + Hely(B); }

}  // namespace

// The contract with the page's worker (web/kiserlet_munkas.js), in this one place. Every export that answers
// returns a JSON object (UTF-8, read with UTF8ToString) that stands until the next call; bytes that are no text for
// JSON are named in it as {"hol": address, "hossz": length} in the module's memory, standing as long. Rows count
// from 0, replicates from 1.
//   kiserlet_tabla(adat, db, nev, fuggetlen)  the table's bytes (UTF-8 or CP852) read and checked, named nev and
//       hashed for the record; with fuggetlen every run gets its own seed (--fuggetlen-magok). The language is chosen
//       here, from the environment the page set.
//       -> {"hiba": the native program's line}, or {"ismetlesek": [a row's replicates], "maxT": [a row's longest
//          run], "fejlecek": {"eredmeny": the results file's header, "idosor": the time series'}, "ciklusok": whether
//          the rows are few enough for the chart of the cycles}
//   kiserlet_utf8(adat, db)  -> {"szoveg": a table's bytes (UTF-8 or CP852) in UTF-8, as the table is read}
//   kiserlet_futas(sor, ismetles)  makes a run, telling the time units done to Module.haladas(db)
//       -> {"sor": its line of results, "eredmeny": {"T", "Vege", "RaDb", "ZsDb", "RaAtl", "ZsAtl"}, "idosor": bytes}
//   kiserlet_kesz(sor, T, Vege, RaDb, ZsDb, RaAtl, ZsAtl, idosor, eredmenySor)  a run made by a worker taken in (the
//       fields of its "eredmeny", its time series and its line of results as C strings, the bytes the page adds to
//       its files), in the order of the table, as the native program takes a run
//   kiserlet_vege(parancssor, kezdes, befejezes, vilagos, logIdo, ciklusok, rendszer)  the native program's ending:
//       the command line that makes the same files natively (its words one a line), the start and end in seconds
//       since 1970, the charts' options, whether to draw the chart of the cycles, and the system as the browser
//       tells it for the record (its name, release, architecture and the browser's own line, one a line, each empty
//       where not known); the record names "eredmeny.csv", "idosor.csv" and the outputs made here with their hashes
//       -> {"osszegzes": the summary table, "kimenetek": {an output's writer ("osszegzes", "grafikon", "okok",
//          "ciklusok", "eredet"): its bytes, a chart's its SVG}}
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kiserlet_tabla(const char* Adat, int Db, const char* Nev, int Fuggetlen)
{
    NyelvValasztas();
    TablaNev = Nev;
    FuggetlenMagok = Fuggetlen != 0;
    const std::string_view Tartalom(Adat, size_t(Db));
    TablaSha256 = Sha256(Tartalom);
    std::string Hiba;
    if (!TablaErtelmezes(Tartalom, TablaNev, Sorok, Hiba)) return Atadas("{\"hiba\": " + JsonSzoveg(Cp852BolUtf8(Hiba)) + "}");
    if (FuggetlenMagok) TablaFuggetlenMagok(Sorok);
    SorFutasai.clear();
    for (size_t S = 0; S < Sorok.size(); ++S) SorFutasai.push_back({int(S + 1), {}});
    EredmenyHash = IdosorHash = {};
    Sha256Hozzaadas(EredmenyHash, EREDMENY_FEJLEC);
    Sha256Hozzaadas(IdosorHash, IDOSOR_FEJLEC);
    return Atadas(TablaValasz());
}

EMSCRIPTEN_KEEPALIVE const char* kiserlet_utf8(const char* Adat, int Db)
{
    const std::string Szoveg = Cp852BolUtf8(Utf8BolCp852(std::string_view(Adat, size_t(Db))));
    return Atadas("{\"szoveg\": " + JsonSzoveg(Szoveg) + "}");
}

EMSCRIPTEN_KEEPALIVE const char* kiserlet_futas(int Sor, double Ismetles)
{
    TEredmeny E;
    std::string Idosor;
    KiserletFutas(Sorok[size_t(Sor)], Sor + 1, int64_t(Ismetles), false, Haladas, E, &Idosor);
    Bajtok.clear();
    return Atadas("{\"sor\": " + JsonSzoveg(EredmenySor(Sor + 1, Sorok[size_t(Sor)], int64_t(Ismetles), E)) +
                  ", \"eredmeny\": {\"T\": " + std::to_string(E.T) + ", \"Vege\": " + std::to_string(E.Vege) +
                  ", \"RaDb\": " + std::to_string(E.RaDb) + ", \"ZsDb\": " + std::to_string(E.ZsDb) +
                  ", \"RaAtl\": " + JsonSzam(E.RaAtl) + ", \"ZsAtl\": " + JsonSzam(E.ZsAtl) + "}, \"idosor\": " +
                  Hely(std::move(Idosor)) + "}");
}

EMSCRIPTEN_KEEPALIVE void kiserlet_kesz(int Sor, double T, int Vege, int RaDb, int ZsDb, double RaAtl, double ZsAtl,
                                        const char* Idosorai, const char* EredmenySora)
{
    Sha256Hozzaadas(EredmenyHash, EredmenySora);
    Sha256Hozzaadas(IdosorHash, Idosorai);
    CiklusFelvetel(Sorok, Idosorai);
    TSorFutasai& S = SorFutasai[size_t(Sor)];
    S.Eredmenyek.push_back({int64_t(T), Vege, RaDb, ZsDb, RaAtl, ZsAtl});
    S.Ciklusai.push_back(PeriodusMeres(Idosorai));
}

EMSCRIPTEN_KEEPALIVE const char* kiserlet_vege(const char* Parancssor, double Kezdes, double Befejezes, int Vilagos,
                                               int LogIdo, int Ciklusok, const char* Rendszer)
{
    TKiserletVege V{Sorok, SorFutasai, {Vilagos != 0, LogIdo != 0}, {}};
    V.Eredet.Tabla = TablaNev, V.Eredet.TablaSha256 = TablaSha256, V.Eredet.FuggetlenMagok = FuggetlenMagok;
    V.Eredet.Kezdes = std::time_t(Kezdes), V.Eredet.Befejezes = std::time_t(Befejezes);
    V.Eredet.Parancssor = Sorai(Parancssor);
    std::vector<std::string> R = Sorai(Rendszer);
    R.resize(4);
    V.Eredet.Rendszer = {R[0], R[1], R[2], R[3]};
    // The outputs the page offers, by the names its downloads have.
    const std::vector<TKimenetLeiras> Lista = KimenetLista({EREDMENY_NEV, IDOSOR_NEV, {"tuleles.svg"}, {"okok.svg"},
                                                            Ciklusok ? std::vector<std::string>{"ciklusok.svg"}
                                                                     : std::vector<std::string>{},
                                                            "osszegzes.csv"});
    Bajtok.clear();
    std::string Osszegzes, Kimenetek;
    KiserletVege(
        V, Lista, [&](std::string_view Tabla) { Osszegzes = Cp852BolUtf8(Tabla); },
        [&](const TKimenetLeiras& K, const std::string& B) -> std::optional<std::string> {
            if (!K.Iro) return Sha256Vege(K.Nev == EREDMENY_NEV ? EredmenyHash : IdosorHash);
            Kimenetek += (Kimenetek.empty() ? "" : ", ") + KimenetValasz(K, B);
            return Sha256(B);
        });
    return Atadas("{\"osszegzes\": " + JsonSzoveg(Osszegzes) + ", \"kimenetek\": {" + Kimenetek + "}}");
}
}
