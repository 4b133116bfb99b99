// The class board's server program: its command line, the store and the checks opened, the start lines, the stop.
#include <CLI/CLI.hpp>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>

#include "Ellenorzes.h"
#include "Gazda.h"
#include "Json.h"
#include "Kiszolgalo.h"
#include "Qr.h"
#include "Tar.h"
#include "kodlap.h"
#include "nyelv.h"
#include "szoveg.h"
#include "verzio.h"

namespace {

// The exit codes (sysexits.h).
constexpr int EX_USAGE = 64;        // a bad command line
constexpr int EX_NOINPUT = 66;      // no page folder
constexpr int EX_UNAVAILABLE = 69;  // the address cannot be listened on
constexpr int EX_SOFTWARE = 70;     // the replaying program is missing
constexpr int EX_CANTCREAT = 73;    // the database cannot be opened or made

struct TParancs {
    int Port = 8080;
    std::string Cim = "0.0.0.0", Adatbazis = "osztaly.sqlite", Oldal = "build-web/oldal", UjOsztaly;
    bool UjOsztalyKell = false;
    int Ellenorzok = 1;
};

std::string Ki(std::string_view Cp852) { return Cp852BolUtf8(Cp852); }

// One line on standard output or error: a translated text (CP852) with UTF-8 values in its places.
void Sor(std::FILE* Hova, std::string_view Minta, std::initializer_list<std::string_view> Ertekek = {})
{
    const std::string S = Kitolt(Ki(Minta), Ertekek) + '\n';
    std::fwrite(S.data(), 1, S.size(), Hova);
    std::fflush(Hova);
}

// The command line read into P; the exit code when the program ends here, else -1.
int Parancssor(int argc, char** argv, TParancs& P)
{
    CLI::App App{Ki("Vadonles osztály: kiszolgáló, amely egy osztály futásait gyűjti a böngészőkből,\n"
                    "visszajátszással ellenőrzi őket, és a tanári táblán mutatja."_t),
                 "vadonles_osztaly"};
    App.get_formatter()->label("Usage", Ki("Használat"_t));
    App.get_formatter()->label("OPTIONS", Ki("KAPCSOLÓK"_t));
    App.get_formatter()->label("Options", Ki("Kapcsolók"_t));
    App.get_formatter()->column_width(26);
    App.option_defaults()->group(Ki("Kapcsolók"_t));
    App.set_help_flag("-h,--help", Ki("Kiírja ezt a súgót, és kilép."_t));
    App.set_version_flag("--version", std::string("vadonles_osztaly ") + VERZIO,
                         Ki("Kiírja a program verzióját, és kilép."_t));
    P.Ellenorzok = std::thread::hardware_concurrency() >= 4 ? 2 : 1;  // two replays leave room for the server
    App.add_option("--port", P.Port, Ki("A port (alapból 8080)."_t))
        ->check(CLI::Range(0, 65535).description(""))
        ->type_name("P");
    App.add_option("--cim", P.Cim, Ki("A cím, amelyen fogadja a kéréseket (alapból minden\n"
                                      "hálózat)."_t))
        ->type_name(Ki("CIM"_t));
    App.add_option("--adatbazis", P.Adatbazis,
                   Ki("Az adatbázis fájlja (alapból osztaly.sqlite):\n"
                      "ugyanazzal újraindítva ugyanaz az osztály folytatódik,\n"
                      "ugyanazzal a kóddal és kulccsal."_t))
        ->type_name(Ki("FAJL"_t));
    App.add_option("--oldal", P.Oldal, Ki("Az oldal mappája (alapból build-web/oldal)."_t))
        ->type_name(Ki("MAPPA"_t));
    App.add_option("--uj-osztaly", P.UjOsztaly,
                   Ki("Új osztályt kezd ezzel a névvel (név nélkül a mai\n"
                      "dátummal); a régiek megmaradnak az adatbázisban."_t))
        ->expected(0, 1)
        ->type_name(Ki("[NEV]"_t));
    App.add_option("--ellenorzok", P.Ellenorzok,
                   Ki("Ennyi futást játszik vissza egyszerre ellenőrzésül\n"
                      "(alapból 1, négy processzortól 2)."_t))
        ->check(CLI::Range(1, 16).description(""))
        ->type_name("K");
    App.footer(Ki("Kilépési kódok: 0 leállítva (Ctrl+C vagy SIGTERM), 64 hibás parancssor, 66 nincs\n"
                  "meg az oldal mappája, 69 a cím vagy a port nem foglalható le, 70 nincs meg a\n"
                  "visszajátszó program, 73 az adatbázis nem nyitható meg."_t));
    try {
        App.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(App.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", App.version().c_str());
        return 0;
    } catch (const CLI::ParseError& Hiba) {
        Sor(stderr, "Hibás parancssor: %1 (--help: súgó)"_t, {Hiba.what()});
        return EX_USAGE;
    }
    P.UjOsztalyKell = App.count("--uj-osztaly") > 0;
    if (P.UjOsztalyKell && !P.UjOsztaly.empty() && !NevRendben(P.UjOsztaly, OSZTALYNEV_MAX)) {
        Sor(stderr, "Hibás parancssor: az osztály neve 1-60 karakter, vezérlőkarakter nélkül"_t);
        return EX_USAGE;
    }
    return -1;
}

// The class to go on with: the current one, or a new one when asked or when there is none (named by today's date).
TOsztaly Osztaly(const TParancs& P)
{
    if (const auto O = AktualisOsztaly(); O && !P.UjOsztalyKell) return *O;
    std::string Nev = P.UjOsztaly;
    if (Nev.empty()) {
        char Datum[16];
        const std::time_t Most = std::time(nullptr);
        std::tm Helyi{};
        std::strftime(Datum, sizeof Datum, "%Y-%m-%d", localtime_r(&Most, &Helyi));
        Nev = Datum;
    }
    return UjOsztaly(Nev);
}

void Kezdosorok(const TOsztaly& O, const std::string& Tabla)
{
    // The code first, so that the lines a teacher reads stay in view on a terminal of 25 rows.
    const std::string Qr = QrTerminal(DiakCim(O.Kod), isatty(STDOUT_FILENO));
    std::fwrite(Qr.data(), 1, Qr.size(), stdout);
    Sor(stdout, "Osztály: %1 (kódja %2)"_t, {O.Nev, O.Kod});
    Sor(stdout, "A diákok címe (vagy olvassák be a QR-kódot):"_t);
    Sor(stdout, "  %1", {DiakCim(O.Kod)});
    Sor(stdout, "A tanári tábla, a kulccsal (ezt a címet ne adja ki):"_t);
    Sor(stdout, "  %1", {Tabla});
    Sor(stdout, "Leállítás: Ctrl+C"_t);
}

}  // namespace

int main(int argc, char** argv)
{
    NyelvValasztas();
    TParancs P;
    if (const int Kod = Parancssor(argc, argv, P); Kod >= 0) return Kod;

    // Ctrl+C and SIGTERM are waited for here, by this thread alone; every thread made after this inherits the mask.
    sigset_t Jelzesek;
    sigemptyset(&Jelzesek);
    sigaddset(&Jelzesek, SIGINT);
    sigaddset(&Jelzesek, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &Jelzesek, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a viewer gone mid-write is an error of that write, not the end of the server

    std::string Hiba;
    const std::string Visszajatszo = VisszajatszoProgram(Hiba);
    if (Visszajatszo.empty()) {
        Sor(stderr, "%1: nincs meg a visszajátszó program (a kiszolgálóval együtt épül, mellé)"_t, {Hiba});
        return EX_SOFTWARE;
    }
    if (!TarNyitas(P.Adatbazis, Hiba)) {
        Sor(stderr, "%1: az adatbázis nem nyitható meg (%2)"_t, {P.Adatbazis, Hiba});
        return EX_CANTCREAT;
    }
    const TOsztaly O = Osztaly(P);
    int Port = 0;
    if (!KiszolgaloInditas({P.Cim, P.Port, P.Oldal, KulsoGazda(P.Cim)}, Port, Hiba)) {
        const bool Mappa = Hiba == P.Oldal;
        Sor(stderr,
            Mappa ? std::string_view("%1: nincs meg az oldal mappája (bash scripts/web_epites.sh készíti el)"_t)
                  : std::string_view("%1: itt nem fogadhat kéréseket (más program használja a portot?)"_t),
            {Hiba});
        TarZaras();
        return Mappa ? EX_NOINPUT : EX_UNAVAILABLE;
    }
    EllenorzesInditas(P.Ellenorzok, EllenorzesEsemeny, Visszajatszo);
    // What was waiting for its check when the server last stopped.
    for (const TFajta Fajta : {FUTAS, KISERLET})
        for (const int64_t Szam : Varakozok(Fajta)) EllenorzesSorba(Fajta, Szam);

    Kezdosorok(O, KiszolgaloCim() + "/tabla#kulcs=" + TanarKulcs());
    std::thread Kiszolgalas([] {
        KiszolgaloFutas();
        kill(getpid(), SIGTERM);  // should it ever stop by itself, the main thread's wait ends too
    });
    int Jelzes = 0;
    sigwait(&Jelzesek, &Jelzes);
    KiszolgaloLeallitas();
    Kiszolgalas.join();
    EllenorzesLeallitas();
    TarZaras();
    return 0;
}
