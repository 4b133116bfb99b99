// The experiment program's command line: the options with their help, read, then checked together.
#include "Parancssor.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "Reszek.h"
#include "Szotar.h"
#include "Uzenet.h"
#include "Vegrehajtas.h"
#include "kodlap.h"
#include "nyelv.h"
#include "szoveg.h"
#include "verzio.h"

namespace {

// The program's strings are CP852 (the `_t` literals), and CLI11 prints whatever it is given, so
// every text handed to it goes through here to reach the terminal as UTF-8.
std::string Ki(std::string_view Cp852) { return Cp852BolUtf8(Cp852); }

// The help's labels in the language of the messages, the help and the version.
void Sugo(CLI::App& App)
{
    // These labels replace CLI11's English headings in the help, so they must be set on the
    // formatter before any help is formatted.
    App.get_formatter()->label("Usage", Ki("Használat"_t));
    App.get_formatter()->label("OPTIONS", Ki("KAPCSOLÓK"_t));
    App.get_formatter()->label("Positionals", Ki("Paraméterek"_t));
    App.get_formatter()->label("Options", Ki("Kapcsolók"_t));
    App.get_formatter()->label("REQUIRED", Ki("(kötelező)"_t));
    App.get_formatter()->column_width(24);
    // Option defaults apply only to options added after this call, so Sugo must run before
    // Futtatas, Kimenetek and Folytatas; otherwise those options would land in CLI11's default
    // group instead of this one.
    App.option_defaults()->group(Ki("Kapcsolók"_t));
    // Asking for help makes parse throw CallForHelp; ParancssorOlvasas catches it, prints the help
    // and returns 0.
    App.set_help_flag("-h,--help", Ki("Kiírja ezt a súgót, és kilép."_t));
    // The version flag makes parse throw CallForVersion, and App.version() then returns this
    // string.
    App.set_version_flag("--version", std::string("vadonles_kiserlet ") + VERZIO,
                         Ki("Kiírja a program verzióját, és kilép."_t));
}

// The table, where the results go, and how the runs are made.
void Futtatas(CLI::App& App, TBeallitasok& B)
{
    // The table is the one required positional; leaving it out makes parse throw a ParseError,
    // which becomes EX_USAGE.
    App.add_option(Ki("TABLA.csv"_t), B.Tabla,
                   Ki("A kísérlet táblázata: pontosvesszővel tagolt szöveg\n"
                      "(UTF-8 vagy CP852). Fejléce az oszlopokat nevezi meg:\n"
                      "N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH kötelező, Ismetles (1),\n"
                      "Mag (5489) és MaxT (10000000) elhagyható. Egy cella\n"
                      "lehet érték, lista (0.1|0.2) vagy tartomány\n"
                      "(0.1..0.5:0.1, a két vég is benne); a sor ezek minden\n"
                      "kombinációját jelenti. A # kezdetű sor megjegyzés."_t))
        ->required()
        ->type_name(Ki("FAJL"_t));
    // When -o is not given, CLI11 leaves the field as it is, so the default has to be set
    // beforehand (ParancssorOlvasas does this).
    App.add_option("-o,--eredmeny", B.Kimenetek.Eredmeny,
                   Ki("Az eredményfájl neve (alapból eredmeny.csv): futásonként\n"
                      "egy sor, a sorok, azokon belül az ismétlések\n"
                      "sorrendjében. Mellé kerül <FAJL>.json: a program,\n"
                      "verziója, fordítója és építése, a gép, a rendszer, a\n"
                      "mappa, a parancssor, a táblázat SHA-256-ja, a magok\n"
                      "szabálya, a kezdés és a befejezés ideje, a futások\n"
                      "száma, minden kimenet SHA-256-ja."_t))
        ->type_name(Ki("FAJL"_t));
    // The empty description keeps CLI11 from printing the range in the help. A value outside
    // 1..1024, such as 0 or 2000, fails validation and becomes EX_USAGE.
    App.add_option("-j,--jobs", B.Jobs,
                   Ki("Ennyi futás megy egyszerre, mindegyik külön folyamatban\n"
                      "(alapból a SLURM_CPUS_PER_TASK, ha a Slurm megadja,\n"
                      "különben a folyamatnak engedett processzorok száma). Az\n"
                      "eredmény nem függ tőle."_t))
        ->check(CLI::Range(1, 1024).description(""))
        ->type_name(Ki("SZAM"_t));
    // The text is kept as given and read later by Osszefugges, so a malformed K/N gets the
    // program's own message instead of CLI11's.
    App.add_option("--resz", B.Resz,
                   Ki("Csak a K. részt futtatja az N közül: azokat a futásokat,\n"
                      "amelyek 0-tól számolt sorszáma N-nel osztva K-1\n"
                      "maradékot ad. A részek eredményfájljai együtt adják az\n"
                      "egészet (több gépen: lásd a README-t)."_t))
        ->type_name("K/N");
    App.add_flag("--naplok", B.Naplok,
                 Ki("Minden futás megírja a vadonles futási naplóját is, a\n"
                    "munkakönyvtárba: Ragadozas_NxM_<Sor>_<Ismetles>.csv."_t));
}

// What is made of the runs: the charts, the summary and the time series.
void Kimenetek(CLI::App& App, TBeallitasok& B)
{
    // Each use takes exactly one name, so a table name that follows is not taken as another image;
    // repeat the option to get several formats.
    App.add_option("--kep", B.Kimenetek.Kepek,
                   Ki("Grafikon: soronként a futások aránya, amelyekben mindkét\n"
                      "faj még él, az idő függvényében, 95 %-os sávval, a\n"
                      "kockázatnak kitett futások számával; PNG (300 dpi), vagy\n"
                      ".svg, .pdf végű névvel SVG, PDF. Többször is megadható\n"
                      "(például PNG és SVG)."_t))
        ->type_name(Ki("KEP.png"_t))
        ->allow_extra_args(false);
    App.add_option("--kep-okok", B.Kimenetek.Okok,
                   Ki("Grafikon a kihalás okairól: soronként a futások\n"
                      "halmozott aránya, amelyekben a ragadozók, illetve a\n"
                      "zsákmány kihalt, az idő függvényében, 95 %-os sávval;\n"
                      "PNG, SVG vagy PDF, mint a --kep. Többször is megadható."_t))
        ->type_name(Ki("KEP.png"_t))
        ->allow_extra_args(false);
    App.add_option("--osszegzes", B.Kimenetek.Osszegzes,
                   Ki("Az összegzés fájlba is, hosszú táblázatként R-hez és\n"
                      "pandashoz: soronként és mutatónként egy sor\n"
                      "(Sor;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;Statisztika;\n"
                      "Ertek;AlsoKorlat), pontosvesszővel, tizedesponttal."_t))
        ->type_name(Ki("FAJL"_t));
    // --sotet is a callback rather than a bool flag because it clears the same field that
    // --vilagos sets.
    App.add_flag_callback("--sotet", [&B] { B.Kep.Vilagos = false; },
                          Ki("A grafikonok fekete háttérrel (alapból fehérrel)."_t));
    // The starting value of Vilagos comes from TGrafikonBeallitas; this flag only sets it to true.
    App.add_flag("--vilagos", B.Kep.Vilagos, Ki("A grafikonok fehér háttérrel: ez az alap."_t));
    App.add_flag("--log-ido", B.Kep.LogIdo,
                 Ki("A grafikon időtengelye logaritmikus, az első futás\n"
                    "végétől."_t));
    App.add_option("--idosor", B.Kimenetek.Idosor,
                   Ki("Idősor: minden futás 200 időegységenként egy sort kap, a\n"
                      "futási napló átlagaival\n"
                      "(Sor;Ismetles;Mag;T;RaDb;ZsDb;RaAtl;ZsAtl), a futások\n"
                      "sorrendjében."_t))
        ->type_name(Ki("FAJL"_t));
    App.add_option("--kep-idosor", B.Kimenetek.Ciklusok,
                   Ki("Grafikon a ciklusokról: soronként a futások ragadozóinak\n"
                      "és zsákmányának száma vékony vonalakkal, fölöttük\n"
                      "mediánjuk, az idő függvényében, és a leghosszabb futás\n"
                      "fázisrajza; PNG, SVG vagy PDF. Az idősorból készül\n"
                      "(--idosor nélkül is). Többször is megadható."_t))
        ->type_name(Ki("KEP.png"_t))
        ->allow_extra_args(false);
    // The bounds are int64_t to match the field. The lowest is 1 because 0 is the field's own
    // value for "the row's longest run", so a user cannot ask for 0.
    App.add_option("--ciklus-futas", B.CiklusFutas,
                   Ki("A ciklusok grafikonján a fázisrajz soronként a K.\n"
                      "ismétlés futásáé (ahol a sornak van ilyen), nem a\n"
                      "leghosszabb futásé."_t))
        ->check(CLI::Range(int64_t(1), MAX_FUTAS).description(""))
        ->type_name("K");
}

// The runs there already: joining the parts, going on after a stop; the seeds; and the exit codes below.
void Folytatas(CLI::App& App, TBeallitasok& B)
{
    App.add_option("--osszesit", B.Reszek,
                   Ki("Nem futtat: a --resz részeinek eredményfájljait (és\n"
                      "idősorait) egyesíti, ha a táblázat minden futása\n"
                      "pontosan egyszer, épen szerepel bennük; utána összegez\n"
                      "és rajzol, mint egy gépen."_t))
        ->type_name(Ki("RESZ.csv"_t));
    App.add_flag("--fuggetlen-magok", B.FuggetlenMagok,
                 Ki("A táblázat minden futása saját magot kap (a sor Mag-ja\n"
                    "plusz a futás 0-tól számolt sorszáma); alapból a sorok\n"
                    "ugyanazokat a magokat kapják (Mag, Mag+1, ...), így\n"
                    "ugyanazokon a véletlen számokon hasonlíthatók össze."_t));
    App.add_flag("--folytat", B.Folytat,
                 Ki("A meglévő eredményfájlt (és idősort) folytatja:\n"
                    "ellenőrzi, hogy a táblázat futásai vannak benne, és csak\n"
                    "a hiányzókat futtatja."_t));
    // The codes listed here match EX_USAGE (64), EX_DATAERR (65) and EX_CANTCREAT (73) in
    // Parancssor.h, and the code 70 that Vegrehajtas uses.
    App.footer(Ki(SzotarSzoveg()) + "\n\n" +
               Ki("Kilépési kódok: 0 rendben, 64 hibás parancssor, 65 hibás táblázat, rész vagy\n"
                  "folytatandó fájl, 70 egy munkafolyamat váratlanul leállt, 73 az eredmény, az\n"
                  "idősor, egy grafikon, az összegzés, a leírás (.json) vagy egy napló nem hozható\n"
                  "létre, egy napló nem írható tovább, vagy egy kimenet ugyanaz a fájl, mint a\n"
                  "táblázat vagy egy másik fájl, 74 egy kimenet írása nem sikerült, 130/143\n"
                  "Ctrl+C/SIGTERM (az elkészült futások sorai megmaradnak)."_t));
}

// The options that cannot go together, and the part's K/N; EX_USAGE with its line, else -1.
int Osszefugges(TBeallitasok& B)
{
    // This runs only when --resz was given, so ReszK and ReszN otherwise keep 1/1. For example,
    // "2/8" gives K=2 and N=8, while "0/8", "9/8" and "2-8" are refused.
    if (!B.Resz.empty() && !ReszErtelmezes(B.Resz, B.ReszK, B.ReszN)) {
        HibaUzenet("Hibás parancssor: a --resz értéke K/N alakú, 1 <= K <= N (például 2/8)"_t);
        return EX_USAGE;
    }
    // The two options are checked only together because CLI11 has already validated each value on
    // its own.
    if (!B.Kimenetek.Ciklusok.empty() && B.Folytat) {
        HibaUzenet("Hibás parancssor: a --kep-idosor nem adható meg a --folytat mellett (a kész fájlokból az "
                   "--osszesit rajzolja meg)"_t);
        return EX_USAGE;
    }
    if (!B.Reszek.empty() && (!B.Resz.empty() || B.Folytat)) {
        HibaUzenet("Hibás parancssor: az --osszesit mellett nem adható meg --resz és --folytat"_t);
        return EX_USAGE;
    }
    // -1 tells the caller that the command line is good and the program goes on.
    return -1;
}

}  // namespace

int ParancssorOlvasas(int argc, char** argv, TBeallitasok& B)
{
    // The second argument is the program name that CLI11 shows in the usage line.
    CLI::App App{Ki("Vadonles kísérletek: a táblázat minden sorát sokszor lefuttatja, más-más\n"
                    "véletlen magokkal, a gép minden magján; az eredményeket futásonként egy fájlba\n"
                    "írja, soronként összegzi, és kérésre grafikonon mutatja, a futások mekkora\n"
                    "részében él még mindkét faj."_t),
                 "vadonles_kiserlet"};
    Sugo(App);
    // These defaults must be in place before the options are bound, because parse overwrites only
    // the options that are given.
    B.Kimenetek.Eredmeny = "eredmeny.csv";
    B.Jobs = ElerhetoProcesszorok();
    Futtatas(App, B);
    Kimenetek(App, B);
    Folytatas(App, B);
    // CallForHelp and CallForVersion derive from CLI::ParseError, so they have to be caught before
    // it; otherwise help or version would be reported as a usage error.
    try {
        App.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // The help is already UTF-8 (built from Ki texts), so it goes straight to stdout and not
        // through HibaUzenet, which would convert it again.
        std::fputs(App.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", App.version().c_str());
        return 0;
    } catch (const CLI::ParseError& Hiba) {
        // The %1 is CLI11's own message, which names the offending option or value.
        HibaUzenet(Kitolt("Hibás parancssor: %1 (--help: súgó)"_t, {Hiba.what()}));
        return EX_USAGE;
    }
    // The cross-option checks run only after a successful parse, when every field holds its final
    // value.
    return Osszefugges(B);
}
