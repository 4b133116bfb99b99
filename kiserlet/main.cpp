// The experiment program's entry: the command line, the table, the runs of the chosen part, results, summary, chart.

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "Azonossag.h"
#include "Ciklusok.h"
#include "Eredet.h"
#include "Eredmenyfajl.h"
#include "Grafikon.h"
#include "Haladas.h"
#include "Idosor.h"
#include "Kimenet.h"
#include "Osszegzes.h"
#include "Rajzlap.h"
#include "Sha256.h"
#include "Tabla.h"
#include "Uzenet.h"
#include "Vegrehajtas.h"
#include "Visszaolvasas.h"
#include "csere_iras.h"
#include "kilepes.h"
#include "kodlap.h"
#include "nyelv.h"
#include "szoveg.h"
#include "verzio.h"

namespace {

constexpr int EX_USAGE = 64;     // a bad command line
constexpr int EX_DATAERR = 65;   // a bad table
constexpr int EX_CANTCREAT = 73; // an output cannot be written, or is the same file as an input or another output

// These are globals, not locals of main, because Kesz and Megszakitaskor are handed on as
// callbacks and reach the rows, the outputs and Ciklusok only through them.
std::vector<TKiserletSor> Sorok;
std::vector<TSorFutasai> SorFutasai;  // the runs done, by row of the expanded table
TKimenet Eredmeny, Idosor;            // the results file, and the time series when asked for
bool Ciklusok = false;                // the time series gathered for the cycle chart

// Messages are kept in CP852; the help, the summary and the progress go to the terminal as UTF-8.
std::string Ki(std::string_view Cp852) { return Cp852BolUtf8(Cp852); }

// "K/N" with 1 <= K <= N, read without the C locale.
bool ReszErtelmezes(const std::string& Szoveg, int64_t& K, int64_t& N)
{
    const char* const Vege = Szoveg.data() + Szoveg.size();
    const auto [Per, Kod1] = std::from_chars(Szoveg.data(), Vege, K);
    // The first number must be followed directly by '/': "2" alone or "2 /8" fail here.
    if (Kod1 != std::errc() || Per == Vege || *Per != '/') return false;
    const auto [Utan, Kod2] = std::from_chars(Per + 1, Vege, N);
    // The whole text must be used and the part must exist: "2/8" gives K 2 and N 8, while "2/8x",
    // "0/3" and "3/2" are refused.
    return Kod2 == std::errc() && Utan == Vege && K >= 1 && K <= N;
}

// A run's time series goes before its line of results, so that the results never name a run whose series is cut.
// A joined run's series is copied there before, and comes empty.
void Kesz(const TFutas& F, const TEredmeny& E, std::string_view Idosorai)
{
    // An empty series is skipped: a joined run's series was copied into the file before Kesz was
    // called.
    if (Idosor.Fajl && !Idosorai.empty()) KimenetIras(Idosor, Idosorai);
    if (Ciklusok) CiklusFelvetel(Sorok, Idosorai);
    // Rows are numbered from 1 in the results file, so F.Sor, an index, gets one added.
    KimenetIras(Eredmeny, EredmenySor(F.Sor + 1, Sorok[size_t(F.Sor)], F.Ismetles, E));
    // The result is also kept by row, for the summary and the charts drawn after all runs.
    SorFutasai[size_t(F.Sor)].Eredmenyek.push_back(E);
    // The progress is told the time the run did not use, MaxT - T, which tightens its bound on
    // what is left.
    HaladasFutasKesz(Sorok[size_t(F.Sor)].MaxT, E.T);
}

// A file written whole at the end through CsereIras; false when it cannot be.
bool Mentes(const std::string& Nev, const std::string& Tartalom)
{
    // The callback's result tells CsereIras whether every byte went out, so a short write makes
    // Mentes false.
    return CsereIras(Nev, [&](std::FILE* Ki) { return std::fwrite(Tartalom.data(), 1, Tartalom.size(), Ki) == Tartalom.size(); });
}

// Ctrl+C or SIGTERM: the lines of the runs done are in the file, whole; the rest is left.
void Megszakitaskor()
{
    // The execution is told to stop before the files are closed, and the progress line is erased
    // before the message so that the message starts on a clean line.
    VegrehajtasMegszakitas();
    KimenetZaras(Idosor);
    KimenetZaras(Eredmeny);
    HaladasVege();
    HibaUzenet("Megszakítva; az elkészült futások sorai az eredményfájlban vannak."_t);
}

}  // namespace

int main(int argc, char** argv)
{
    NyelvValasztas();  // before the help is built
    CLI::App App{Ki("Vadonles kísérletek: a táblázat minden sorát sokszor lefuttatja, más-más véletlen magokkal,\n"
                    "a gép minden magján; az eredményeket futásonként egy fájlba írja, soronként összegzi,\n"
                    "és kérésre grafikonon mutatja, a futások mekkora részében él még mindkét faj."_t),
                 "vadonles_kiserlet"};
    // The formatter's English labels are replaced by those of the chosen language, converted
    // through Ki.
    App.get_formatter()->label("Usage", Ki("Használat"_t));
    App.get_formatter()->label("OPTIONS", Ki("KAPCSOLÓK"_t));
    App.get_formatter()->label("Positionals", Ki("Paraméterek"_t));
    App.get_formatter()->label("Options", Ki("Kapcsolók"_t));
    App.get_formatter()->label("REQUIRED", Ki("(kötelező)"_t));
    App.get_formatter()->column_width(24);
    // Every option goes under the one translated heading instead of the default group name.
    App.option_defaults()->group(Ki("Kapcsolók"_t));
    App.set_help_flag("-h,--help", Ki("Kiírja ezt a súgót, és kilép."_t));
    App.set_version_flag("--version", std::string("vadonles_kiserlet ") + VERZIO,
                         Ki("Kiírja a program verzióját, és kilép."_t));

    // Taken before parsing, this is the start time written into the .json record next to the end
    // time.
    const std::time_t Kezdes = std::time(nullptr);
    std::string TablaNev, EredmenyNev = "eredmeny.csv", Resz, IdosorNev, OsszegzesNev, CiklusNev;
    std::vector<std::string> KepNevek;
    std::vector<std::string> Reszek;
    int Jobs = ElerhetoProcesszorok();
    bool Naplok = false, Folytat = false, FuggetlenMagok = false;
    TGrafikonBeallitas Kep;
    App.add_option(Ki("TABLA.csv"_t), TablaNev,
                   Ki("A kísérlet táblázata: pontosvesszővel tagolt szöveg (UTF-8 vagy CP852).\n"
                      "Fejléce az oszlopokat nevezi meg: N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH kötelező,\n"
                      "Ismetles (1), Mag (5489) és MaxT (10000000) elhagyható. Egy cella lehet\n"
                      "érték, lista (0.1|0.2) vagy tartomány (0.1..0.5:0.1, a két vég is benne);\n"
                      "a sor ezek minden kombinációját jelenti. A # kezdetű sor megjegyzés."_t))
        ->required()
        ->type_name(Ki("FAJL"_t));
    App.add_option("-o,--eredmeny", EredmenyNev,
                   Ki("Az eredményfájl neve (alapból eredmeny.csv): futásonként egy sor,\n"
                      "a sorok, azokon belül az ismétlések sorrendjében. Mellé kerül <FAJL>.json:\n"
                      "a program és verziója, a parancssor, a táblázat SHA-256-ja, a magok\n"
                      "szabálya, a kezdés és a befejezés ideje, a futások száma."_t))
        ->type_name(Ki("FAJL"_t));
    App.add_option("-j,--jobs", Jobs,
                   Ki("Ennyi futás megy egyszerre, mindegyik külön folyamatban\n"
                      "(alapból a folyamatnak engedett processzorok száma). Az eredmény\nnem függ tőle."_t))
        ->check(CLI::Range(1, 1024).description(""))
        ->type_name(Ki("SZAM"_t));
    App.add_option("--resz", Resz,
                   Ki("Csak a K. részt futtatja az N közül: azokat a futásokat, amelyek 0-tól\n"
                      "számolt sorszáma N-nel osztva K-1 maradékot ad. A részek eredményfájljai\n"
                      "együtt adják az egészet (több gépen: lásd a README-t)."_t))
        ->type_name("K/N");
    App.add_flag("--naplok", Naplok,
                 Ki("Minden futás megírja a vadonles futási naplóját is, a munkakönyvtárba:\n"
                    "Ragadozas_NxM_<Sor>_<Ismetles>.csv."_t));
    App.add_option("--kep", KepNevek,
                   Ki("Grafikon: soronként a futások aránya, amelyekben mindkét faj még él,\n"
                      "az idő függvényében, 95 %-os sávval; PNG, vagy .svg végű névvel SVG\n"
                      "(nyomtatáshoz). Többször is megadható (például PNG és SVG)."_t))
        ->type_name(Ki("KEP.png"_t))
        ->allow_extra_args(false);
    App.add_option("--osszegzes", OsszegzesNev,
                   Ki("Az összegzés fájlba is, hosszú táblázatként R-hez és pandashoz: soronként\n"
                      "és mutatónként egy sor (Sor;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;Statisztika;\n"
                      "Ertek;AlsoKorlat), pontosvesszővel, tizedesponttal."_t))
        ->type_name(Ki("FAJL"_t));
    App.add_flag("--vilagos", Kep.Vilagos, Ki("A grafikon fehér háttérrel, nyomtatáshoz."_t));
    App.add_flag("--log-ido", Kep.LogIdo,
                 Ki("A grafikon időtengelye logaritmikus, az első futás végétől."_t));
    App.add_option("--idosor", IdosorNev,
                   Ki("Idősor: minden futás 200 időegységenként egy sort kap, a futási napló\n"
                      "átlagaival (Sor;Ismetles;Mag;T;RaDb;ZsDb;RaAtl;ZsAtl), a futások\n"
                      "sorrendjében."_t))
        ->type_name(Ki("FAJL"_t));
    App.add_option("--kep-idosor", CiklusNev,
                   Ki("Grafikon a ciklusokról: soronként a ragadozók és a zsákmány számának\n"
                      "mediánja és kvartilisközi sávja az idő függvényében, és az első futás\n"
                      "fázisrajza; PNG vagy SVG. Az idősorból készül (--idosor nélkül is)."_t))
        ->type_name(Ki("KEP.png"_t));
    App.add_option("--osszesit", Reszek,
                   Ki("Nem futtat: a --resz részeinek eredményfájljait (és idősorait) egyesíti,\n"
                      "ha a táblázat minden futása pontosan egyszer, épen szerepel bennük;\n"
                      "utána összegez és rajzol, mint egy gépen."_t))
        ->type_name(Ki("RESZ.csv"_t));
    App.add_flag("--fuggetlen-magok", FuggetlenMagok,
                 Ki("A táblázat minden futása saját magot kap (a sor Mag-ja plusz a futás 0-tól\n"
                    "számolt sorszáma); alapból a sorok ugyanazokat a magokat kapják (Mag,\n"
                    "Mag+1, ...), így ugyanazokon a véletlen számokon hasonlíthatók össze."_t));
    App.add_flag("--folytat", Folytat,
                 Ki("A meglévő eredményfájlt (és idősort) folytatja: ellenőrzi, hogy a táblázat\n"
                    "futásai vannak benne, és csak a hiányzókat futtatja."_t));
    App.footer(Ki("Kilépési kódok: 0 rendben, 64 hibás parancssor, 65 hibás táblázat, rész vagy folytatandó\n"
                  "fájl, 70 egy munkafolyamat váratlanul leállt, 73 az eredmény, az idősor, egy grafikon,\n"
                  "az összegzés, a leírás (.json) vagy egy napló nem hozható létre, egy napló nem írható\n"
                  "tovább, vagy egy kimenet ugyanaz a fájl, mint a táblázat vagy egy másik fájl, 74 egy\n"
                  "kimenet írása nem sikerült, 130/143 Ctrl+C/SIGTERM (az elkészült futások sorai\n"
                  "megmaradnak)."_t));
    // CLI11 reports --help and --version as kinds of ParseError, so their catches must come before
    // the general one, or both would exit with 64.
    try {
        App.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(App.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", App.version().c_str());
        return 0;
    } catch (const CLI::ParseError& Hiba) {
        HibaUzenet(Kitolt("Hibás parancssor: %1 (--help: súgó)"_t, {Hiba.what()}));
        return EX_USAGE;
    }
    // The default 1/1 keeps every run, since any Sorszam % 1 is 0.
    int64_t ReszK = 1, ReszN = 1;
    if (!Resz.empty() && !ReszErtelmezes(Resz, ReszK, ReszN)) {
        HibaUzenet("Hibás parancssor: a --resz értéke K/N alakú, 1 <= K <= N (például 2/8)"_t);
        return EX_USAGE;
    }
    // Continuing writes only the missing runs, so a cycle chart would lack the runs already in the
    // file.
    if (!CiklusNev.empty() && Folytat) {
        HibaUzenet("Hibás parancssor: a --kep-idosor nem adható meg a --folytat mellett (a kész fájlokból az "
                   "--osszesit rajzolja meg)"_t);
        return EX_USAGE;
    }
    if (!Reszek.empty() && (!Resz.empty() || Folytat)) {
        HibaUzenet("Hibás parancssor: az --osszesit mellett nem adható meg --resz és --folytat"_t);
        return EX_USAGE;
    }

    std::string Hiba, TablaTartalom;
    // The raw table text is kept as well, for the SHA-256 in the record written at the end.
    if (!TablaOlvasas(TablaNev, TablaTartalom, Sorok, Hiba)) {
        HibaUzenet(Hiba);
        return EX_DATAERR;
    }
    // The limit is checked against the expanded rows, which a single line of lists or ranges can
    // multiply.
    if (!CiklusNev.empty() && Sorok.size() > CIKLUS_SOROK) {
        HibaUzenet(Kitolt("Hibás parancssor: a --kep-idosor legfeljebb %1 sor ciklusait rajzolja meg, a táblázat %2 "
                          "sorra bomlik"_t,
                          {std::to_string(CIKLUS_SOROK), std::to_string(Sorok.size())}));
        return EX_USAGE;
    }
    // Seeds are made independent before any run is listed, so every part and every continued run
    // sees the same seeds.
    if (FuggetlenMagok) TablaFuggetlenMagok(Sorok);
    std::vector<TFutas> Futasok;
    int64_t Sorszam = 0;
    // Sorszam counts all runs of the table from 0, row by row; part K of N keeps those leaving
    // remainder K-1. With Ismetles 3 and 2, Sorszam runs 0..4, and --resz 2/2 keeps 1 and 3: row 0
    // repetition 2, and row 1 repetition 1.
    for (size_t S = 0; S < Sorok.size(); ++S)
        for (int64_t K = 1; K <= Sorok[S].Ismetles; ++K, ++Sorszam)
            if (Sorszam % ReszN == ReszK - 1) Futasok.push_back({static_cast<int32_t>(S), K});
    // Every row gets an entry, numbered from 1, even when this part runs none of it; the empty
    // entries are dropped before the summary.
    for (size_t S = 0; S < Sorok.size(); ++S) SorFutasai.push_back({static_cast<int>(S + 1), {}});

    // Roles are kept in CP852, like the other messages, for the line that names a clashing file.
    std::vector<TFajlSzerep> Bemenetek = {{TablaNev, std::string("a táblázat"_t)}}, Kimenetek;
    for (const std::string& R : Reszek) Bemenetek.push_back({R, std::string("egy rész"_t)});
    Kimenetek.push_back({EredmenyNev, std::string("az eredményfájl"_t)});
    if (!IdosorNev.empty()) Kimenetek.push_back({IdosorNev, std::string("az idősor"_t)});
    std::vector<TFajlSzerep> Vegen;  // the outputs written whole at the end
    for (const std::string& K : KepNevek) Vegen.push_back({K, std::string("a grafikon"_t)});
    if (!CiklusNev.empty()) Vegen.push_back({CiklusNev, std::string("a ciklusok grafikonja"_t)});
    if (!OsszegzesNev.empty()) Vegen.push_back({OsszegzesNev, std::string("az összegzés"_t)});
    const std::string EredetNev = EredmenyNev + ".json";
    Vegen.push_back({EredetNev, std::string("az eredmény leírása"_t)});
    // The end outputs are compared like the others, and Vegen keeps their order, which later picks
    // the role named when one of them cannot be saved.
    Kimenetek.insert(Kimenetek.end(), Vegen.begin(), Vegen.end());
    const auto Naplo = [&](size_t K) {  // the run logs of the runs to be made
        const TFutas& F = Futasok[K];
        return TFajlSzerep{NaploNeve(Sorok[size_t(F.Sor)], F.Sor + 1, F.Ismetles),
                           Kitolt("a futási napló (%1)"_t, {FutasNeve(F)})};
    };
    // Logs are only compared when --naplok is given and no parts are joined; otherwise NaploDb is
    // 0 and Naplo is never called.
    if (const std::string Azonos =
            AzonosKimenet(Bemenetek, Kimenetek, Naplok && Reszek.empty() ? Futasok.size() : 0, Naplo);
        !Azonos.empty()) {
        HibaUzenet(Azonos);
        return EX_CANTCREAT;
    }
    // What is there already: every run from the parts, or the runs in the files to go on, the first Elotag of them
    // the first runs of the part.
    std::vector<TEredmeny> Osszes;
    std::vector<TIdosorHely> Idosorai;
    std::vector<TMegvan> Megvan;
    size_t Elotag = 0;
    uint64_t EredmenyHossz = 0, IdosorHossz = 0;
    // Joining reads every run from the parts; continuing reads the results file and, when asked
    // for, the series file, and both must agree on Elotag. A plain run reads nothing.
    const bool Beolvasva =
        !Reszek.empty() ? Osszesites(Reszek, Sorok, !IdosorNev.empty() || !CiklusNev.empty(), Osszes, Idosorai, Hiba)
        : Folytat ? EredmenyFolytatas(EredmenyNev, Sorok, Futasok, Megvan, Elotag, EredmenyHossz, Hiba) &&
                          (IdosorNev.empty() ||
                           IdosorFolytatas(IdosorNev, Sorok, Futasok, Megvan, Elotag, IdosorHossz, Hiba))
                    : true;
    if (!Beolvasva) {
        HibaUzenet(Hiba);
        return EX_DATAERR;
    }

    // Reports the file's name and role, and gives exit code 73 for main to return.
    const auto NemIrhato = [](const TFajlSzerep& F) {
        HibaUzenet(Kitolt("%1: %2 nem írható"_t, {Utf8BolCp852(F.Nev), F.Szerep}));
        return EX_CANTCREAT;
    };
    // Every file written at the end is checked now, so a name that cannot be written stops the
    // program before the runs rather than after them.
    for (const TFajlSzerep& F : Vegen)
        if (!CsereIrhato(F.Nev)) return NemIrhato(F);
    // A nonzero Hossz means continuing: the file keeps its first Hossz bytes, header included;
    // otherwise it is created and the header is written.
    const auto Megnyitas = [&](TKimenet& K, const std::string& Nev, std::string_view Fejlec, uint64_t Hossz) {
        return Hossz > 0 ? KimenetFolytatas(K, Nev, Hossz) : KimenetLetrehozas(K, Nev, Fejlec);
    };
    if (!Megnyitas(Eredmeny, EredmenyNev, EREDMENY_FEJLEC, EredmenyHossz)) {
        HibaUzenet(Kitolt("%1: az eredményfájl nem hozható létre"_t, {Utf8BolCp852(EredmenyNev)}));
        return EX_CANTCREAT;
    }
    if (!IdosorNev.empty() && !Megnyitas(Idosor, IdosorNev, IDOSOR_FEJLEC, IdosorHossz)) {
        HibaUzenet(Kitolt("%1: az idősor nem hozható létre"_t, {Utf8BolCp852(IdosorNev)}));
        return EX_CANTCREAT;
    }
    // The runs there already: the joined parts written out; the lines kept to go on after counted in the summary,
    // the runs after a gap handed to the execution, which writes them again in their place.
    Ciklusok = !CiklusNev.empty();
    // Osszes is in the order of Futasok, which holds every run of the table because --resz cannot
    // be given with --osszesit.
    for (size_t K = 0; K < Osszes.size(); ++K) {
        std::string Sorai;  // the chart of the cycles takes a joined run's series whole
        const auto Iro = [&](std::string_view Darab) {
            if (Idosor.Fajl) KimenetIras(Idosor, Darab);
            if (Ciklusok) Sorai += Darab;
        };
        // The series is copied piece by piece into the open file and gathered whole for the cycle
        // chart.
        if (!Idosorai.empty() && !IdosorMasolas(Idosorai[K], Iro, Hiba)) {
            HibaUzenet(Hiba);
            // A failed copy is an I/O error at run time, and exits with that code rather than with
            // a table error.
            return FUTASI_IO_HIBA;
        }
        if (Ciklusok) CiklusFelvetel(Sorok, Sorai);
        // An empty series is passed because the series was written just above; Kesz still writes
        // the results line and counts the run.
        Kesz(Futasok[K], Osszes[K], {});
    }
    // The first Elotag runs keep their lines in the file, which was cut after them, so they are
    // only counted, never written again.
    for (size_t K = 0; K < Elotag; ++K)
        SorFutasai[size_t(Futasok[K].Sor)].Eredmenyek.push_back(Megvan[K].Eredmeny);
    // Only runs not yet done are left for the execution.
    Futasok.erase(Futasok.begin(), Futasok.begin() + std::ptrdiff_t(Osszes.size() + Elotag));
    Megvan.erase(Megvan.begin(), Megvan.begin() + std::ptrdiff_t(Elotag));
    // The remaining Megvan entries point into Futasok; the shift follows the removal of its first
    // Elotag runs: Hely 7 with Elotag 5 becomes 2.
    for (TMegvan& M : Megvan) M.Hely -= Elotag;
    // From here a stop runs Megszakitaskor, which closes the outputs opened above.
    JelzesKezelesInditas();
    JelzeskorTeendo(Megszakitaskor);
    double MaxIdo = 0;
    // Summed as double because a single MaxT may be as large as 10^18, and an integer sum could
    // overflow.
    for (const TFutas& F : Futasok) MaxIdo += double(Sorok[size_t(F.Sor)].MaxT);
    HaladasInditas(static_cast<int64_t>(Futasok.size()), MaxIdo);
    // Runs return their series when either the series file or the cycle chart needs it.
    Vegrehajtas(Sorok, Futasok, Megvan, Jobs, Naplok, Idosor.Fajl != nullptr || Ciklusok, Kesz, HaladasLepesek);
    HaladasVege();
    // The stop action is cleared before the closes below, so a late signal cannot run
    // Megszakitaskor on the files again.
    JelzeskorTeendo(nullptr);
    KimenetZaras(Idosor);
    KimenetZaras(Eredmeny);
    JelzesEllenorzes();  // a stop that came with the last run: the results are whole, nothing more is done

    // Rows with no result, those run only by other parts, are left out of the summary and the
    // charts.
    std::erase_if(SorFutasai, [](const TSorFutasai& S) { return S.Eredmenyek.empty(); });
    std::fputs(Ki(OsszegzoTabla(Sorok, SorFutasai)).c_str(), stdout);
    // Vegen in its order: the charts, the cycle chart, the summary, the record.
    if (!KepNevek.empty()) GrafikonRajzolas(Sorok, SorFutasai, Kep);
    for (size_t K = 0; K < KepNevek.size(); ++K)
        if (!RajzlapMentes(KepNevek[K])) return NemIrhato(Vegen[K]);
    // Kovetkezo indexes Vegen past the charts, moving on by one when the cycle chart is present.
    size_t Kovetkezo = KepNevek.size();
    if (Ciklusok) {
        CiklusRajzolas(Sorok, Kep.Vilagos);
        if (!RajzlapMentes(CiklusNev)) return NemIrhato(Vegen[Kovetkezo]);
        ++Kovetkezo;
    }
    if (!OsszegzesNev.empty() && !Mentes(OsszegzesNev, OsszegzoFajl(Sorok, SorFutasai))) return NemIrhato(Vegen[Kovetkezo]);
    TEredet Eredet{std::vector<std::string>(argv, argv + argc), TablaNev, Sha256(TablaTartalom), FuggetlenMagok, Resz,
                   Reszek, Kezdes, std::time(nullptr), 0};
    // The count covers every result kept: runs read back from files as well as runs made now.
    for (const TSorFutasai& S : SorFutasai) Eredet.Futasok += int64_t(S.Eredmenyek.size());
    // The record is the last entry of Vegen and is written last, after every other output has been
    // saved.
    if (!Mentes(EredetNev, EredetJson(Eredet))) return NemIrhato(Vegen.back());
    Halt(0);
}
