// The class board's HTTP server over cpp-httplib: routes, the page's files, the guards every request passes.
#include "Kiszolgalo.h"

#include <fcntl.h>
#include <httplib.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "Esemenyek.h"
#include "Json.h"
#include "Kivitel.h"
#include "Korlat.h"
#include "Kulcsok.h"
#include "Qr.h"
#include "Tar.h"

namespace {

using httplib::Request;
using httplib::Response;

constexpr size_t TEST_MAX = 24u * 1024 * 1024;  // the largest body: a run's log and picture with room to spare
constexpr int SZALAK = 256;                     // each live viewer holds one for as long as it watches
constexpr int NEZOK_MAX = 200;                  // the rest answer the other requests
constexpr int SOR_HOSSZ = 128;                  // connections waiting to be accepted: a class connecting at once
constexpr auto SZIVVERES = std::chrono::seconds(15);  // a comment on an idle stream, so proxies keep it open

const char* const CSP =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self' blob:; img-src 'self' data: blob:; "
    "media-src 'self' blob:; style-src 'self' 'unsafe-inline'; connect-src 'self'; object-src 'none'; "
    "base-uri 'none'; frame-ancestors 'none'";

std::unique_ptr<httplib::Server> Szerver;
std::string OldalValodi;  // the page folder's real path
std::string Alap;         // http://HOST:PORT
std::string Kulcs;        // the teacher's key

void Json(Response& V, int Allapot, const std::string& Test)
{
    V.status = Allapot;
    V.set_content(Test, "application/json");
}

void Elutasitas(Response& V, int Allapot, std::string_view Ok) { Json(V, Allapot, HibaJson(Ok)); }

// The teacher's key from "Authorization: Bearer KEY". Nincs: no such header at all.
enum TJogosultsag { NINCS, ROSSZ, TANAR };
TJogosultsag Jogosultsag(const Request& K)
{
    if (!K.has_header("Authorization")) return NINCS;
    const std::string Fejlec = K.get_header_value("Authorization");
    constexpr std::string_view BEARER = "Bearer ";
    if (Fejlec.size() < BEARER.size() || strncasecmp(Fejlec.c_str(), BEARER.data(), BEARER.size()) != 0) return ROSSZ;
    return AzonosKulcs(std::string_view(Fejlec).substr(BEARER.size()), Kulcs) ? TANAR : ROSSZ;
}

// A teacher's action goes on only with the key; false with the 401 written.
bool Tanar(const Request& K, Response& V)
{
    if (Jogosultsag(K) == TANAR) return true;
    V.set_header("WWW-Authenticate", "Bearer");
    Elutasitas(V, 401, "teacher's key missing or wrong");
    return false;
}

// A list's reader: the teacher sees the hidden ones too; a wrong key is refused rather than quietly ignored.
bool Olvaso(const Request& K, Response& V, bool& Rejtettekkel)
{
    const TJogosultsag J = Jogosultsag(K);
    Rejtettekkel = J == TANAR;
    return J != ROSSZ || Tanar(K, V);
}

// A body that is JSON; browsers cannot send this type to another site without asking it first.
bool JsonTest(const Request& K, Response& V)
{
    const std::string Tipus = K.get_header_value("Content-Type");
    const std::string_view Media = std::string_view(Tipus).substr(0, Tipus.find(';'));
    if (Media == "application/json") return true;
    Elutasitas(V, 415, "the body must be application/json");
    return false;
}

// The class of the path's first group; false with the 404 written.
bool OsztalyUtbol(const Request& K, Response& V, TOsztaly& O)
{
    const std::string Kod = K.matches[1];
    if (const auto Talalt = OsztalyKodAlaku(Kod) ? OsztalyKeres(Kod) : std::nullopt) {
        O = *Talalt;
        return true;
    }
    Elutasitas(V, 404, "no such class");
    return false;
}

int64_t Szamkent(const std::string& Szoveg) { return std::strtoll(Szoveg.c_str(), nullptr, 10); }

// A run or an experiment of the class as JSON; nullopt when the class has no such one.
std::optional<std::string> RekordJson(TFajta Fajta, const std::string& Kod, int64_t Szam)
{
    if (Fajta == FUTAS) {
        if (const auto F = FutasKeres(Kod, Szam)) return FutasJson(*F);
    } else if (const auto K = KiserletKeres(Kod, Szam)) {
        return KiserletJson(*K);
    }
    return std::nullopt;
}

// The live event of each kind of send (by TFajta).
constexpr const char* ESEMENYEK[] = {"futas", "kiserlet"};

// A run or an experiment told to the class's live viewers.
void Esemeny(TFajta Fajta, const std::string& Kod, int64_t Szam)
{
    if (const auto J = RekordJson(Fajta, Kod, Szam)) EsemenyKuldes(Kod, ESEMENYEK[Fajta], *J);
}

// --- Sends --------------------------------------------------------------------------------------------------------

// What every send passes before its body is read: the rate and the type. The class is looked up by the store as it
// stores the send (unknown: 404, closed: 403), one call fewer under its lock.
bool KuldesElott(const Request& K, Response& V)
{
    const double Most =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (int Varas = 0; !KorlatEngedi(K.remote_addr, Most, Varas)) {
        V.set_header("Retry-After", std::to_string(Varas));
        Elutasitas(V, 429, "too many sends: wait and send again");
        return false;
    }
    return JsonTest(K, V);
}

// A send of a run or an experiment: Olvaso reads it, Beiro stores it. 201 for a new one (then told and checked), 200
// with the same number and its state so far for a retry.
template <typename TKuldesFele>
void KuldesKeres(const Request& K, Response& V, TFajta Fajta,
                 TOlvasas (*Olvaso)(std::string_view, TKuldesFele&, std::string&),
                 TBeiras (*Beiro)(const std::string&, const TKuldesFele&, int64_t&))
{
    if (!KuldesElott(K, V)) return;
    TKuldesFele Kuldes;
    std::string Ok;
    if (const TOlvasas O = Olvaso(K.body, Kuldes, Ok); O != TOlvasas::JO)
        return Elutasitas(V, O == TOlvasas::TUL_NAGY ? 413 : 400, Ok);
    int64_t Szam = 0;
    const std::string Kod = K.matches[1];
    switch (Beiro(Kod, Kuldes, Szam)) {
    case UJ:
        Esemeny(Fajta, Kod, Szam);
        Json(V, 201, KuldesValaszJson(Szam, ALLAPOT_VAR));
        return EllenorzesSorba(Fajta, Szam);
    case ISMETELT: return Json(V, 200, KuldesValaszJson(Szam, Allapota(Fajta, Szam)));
    case ZARVA: return Elutasitas(V, 403, "closed");
    case NINCS_OSZTALY: return Elutasitas(V, 404, "no such class");
    }
}

// --- Reading a class ----------------------------------------------------------------------------------------------

void Osztaly(const Request& K, Response& V)
{
    if (TOsztaly O; OsztalyUtbol(K, V, O)) Json(V, 200, OsztalyJson(O));
}

void FutasLista(const Request& K, Response& V)
{
    TOsztaly O;
    bool Rejtettekkel = false;
    if (Olvaso(K, V, Rejtettekkel) && OsztalyUtbol(K, V, O)) Json(V, 200, FutasokJson(Futasok(O.Kod, Rejtettekkel)));
}

void KiserletLista(const Request& K, Response& V)
{
    TOsztaly O;
    bool Rejtettekkel = false;
    if (Olvaso(K, V, Rejtettekkel) && OsztalyUtbol(K, V, O))
        Json(V, 200, KiserletekJson(Kiserletek(O.Kod, Rejtettekkel)));
}

// A stored file of a run or an experiment of the class, if the reader may see it: Rekord(Kod, Szam) finds its
// record, Mi is the file.
template <typename TKeres>
void Letoltes(const Request& K, Response& V, TKeres Rekord, TTartalom Mi, const char* Tipus)
{
    TOsztaly O;
    bool Rejtettekkel = false;
    if (!Olvaso(K, V, Rejtettekkel) || !OsztalyUtbol(K, V, O)) return;
    const int64_t Szam = Szamkent(K.matches[2]);
    const auto R = Rekord(O.Kod, Szam);
    const auto Bajtok = R && (!R->Rejtett || Rejtettekkel) ? Tartalom(Mi, Szam) : std::nullopt;
    if (!Bajtok) return Elutasitas(V, 404, "no such file");
    V.set_content(*Bajtok, Tipus);
}

// The checked runs not hidden, which the exports and charts are made of.
std::vector<TFutasRekord> Ellenorzottek(const std::string& Kod)
{
    std::vector<TFutasRekord> Ki = Futasok(Kod, false);
    std::erase_if(Ki, [](const TFutasRekord& F) { return F.Allapot != ALLAPOT_ELLENORZOTT; });
    return Ki;
}

// The entry to group by: the query's, or the first that differs across the runs; false with the 400 written.
bool Csoportositas(const Request& K, Response& V, const std::vector<TFutasRekord>& Futasok, std::string& Bejegyzes)
{
    Bejegyzes = K.get_param_value("bejegyzes");
    if (Bejegyzes.empty()) Bejegyzes = ElteroBejegyzes(Futasok);
    if (Bejegyzes.empty()) Bejegyzes = BEJEGYZES_NEVEK[0];
    if (BejegyzesNev(Bejegyzes)) return true;
    Elutasitas(V, 400, "unknown entry");
    return false;
}

void Letoltendo(Response& V, const std::string& Test, const char* Tipus, const char* Nev)
{
    V.set_header("Content-Disposition", std::string("attachment; filename=\"") + Nev + '"');
    V.set_content(Test, Tipus);
}

void OsztalyCsvKeres(const Request& K, Response& V)
{
    if (TOsztaly O; OsztalyUtbol(K, V, O))
        Letoltendo(V, OsztalyCsv(Ellenorzottek(O.Kod)), "text/csv; charset=utf-8", "osztaly.csv");
}

void OsszegzesKeres(const Request& K, Response& V)
{
    TOsztaly O;
    if (!OsztalyUtbol(K, V, O)) return;
    const std::vector<TFutasRekord> F = Ellenorzottek(O.Kod);
    if (std::string Bejegyzes; Csoportositas(K, V, F, Bejegyzes))
        Letoltendo(V, OsszegzesCsv(F, Bejegyzes), "text/csv; charset=utf-8", "osztaly_osszegzes.csv");
}

void TulelesKeres(const Request& K, Response& V)
{
    TOsztaly O;
    if (!OsztalyUtbol(K, V, O)) return;
    const std::string Nyelv = K.has_param("nyelv") ? K.get_param_value("nyelv") : "hu";
    if (Nyelv != "hu" && Nyelv != "en") return Elutasitas(V, 400, "unknown language");
    const std::vector<TFutasRekord> F = Ellenorzottek(O.Kod);
    if (std::string Bejegyzes; Csoportositas(K, V, F, Bejegyzes))
        V.set_content(TulelesSvg(F, Bejegyzes, Nyelv), "image/svg+xml");
}

void QrKeres(const Request& K, Response& V)
{
    if (TOsztaly O; OsztalyUtbol(K, V, O)) V.set_content(QrSvg(DiakCim(O.Kod)), "image/svg+xml");
}

// The live updates: the class's events as they come, a comment when none came for a while; a viewer's place is
// held until its stream ends.
void Esemenyfolyam(const Request& K, Response& V)
{
    TOsztaly O;
    if (!OsztalyUtbol(K, V, O)) return;
    auto N = std::make_shared<TNezo>();
    if (!NezoBelepes(O.Kod, NEZOK_MAX, *N)) return Elutasitas(V, 503, "too many live viewers");
    V.set_header("Cache-Control", "no-store");
    V.set_chunked_content_provider(
        "text/event-stream",
        [N, Elso = true](size_t, httplib::DataSink& Cel) mutable {
            std::string Szoveg = "retry: 2000\n\n";  // the first write opens the stream at once
            if (!Elso && !EsemenyVaras(*N, SZIVVERES, Szoveg)) return false;
            Elso = false;
            return Cel.write(Szoveg.data(), Szoveg.size());
        },
        [](bool) { NezoKilepes(); });
}

// --- The teacher's actions ----------------------------------------------------------------------------------------

void TanarAdatai(const Request& K, Response& V)
{
    if (!Tanar(K, V)) return;
    if (const auto O = AktualisOsztaly()) return Json(V, 200, TanarJson(*O, DiakCim(O->Kod)));
    Elutasitas(V, 404, "no class");
}

// A hide or show of a run or an experiment, told to the viewers.
void RejtesKeres(const Request& K, Response& V, TFajta Fajta)
{
    TOsztaly O;
    if (!Tanar(K, V) || !JsonTest(K, V) || !OsztalyUtbol(K, V, O)) return;
    bool Rejtett = false;
    std::string Ok;
    if (!JsonMezo(K.body, "rejtett", Rejtett, Ok)) return Elutasitas(V, 400, Ok);
    const int64_t Szam = Szamkent(K.matches[2]);
    const auto J = Rejtes(Fajta, O.Kod, Szam, Rejtett) ? RekordJson(Fajta, O.Kod, Szam) : std::nullopt;
    if (!J) return Elutasitas(V, 404, "no such run");
    EsemenyKuldes(O.Kod, ESEMENYEK[Fajta], *J);
    Json(V, 200, *J);
}

void NyitvaBeallitas(const Request& K, Response& V)
{
    TOsztaly O;
    if (!Tanar(K, V) || !JsonTest(K, V) || !OsztalyUtbol(K, V, O)) return;
    std::string Ok;
    if (!JsonMezo(K.body, "nyitva", O.Nyitva, Ok)) return Elutasitas(V, 400, Ok);
    if (!Nyitas(O.Kod, O.Nyitva)) return Elutasitas(V, 404, "no such class");
    EsemenyKuldes(O.Kod, "osztaly", OsztalyJson(O, false));
    Json(V, 200, OsztalyJson(O));
}

void UjOsztalyKeres(const Request& K, Response& V)
{
    if (!Tanar(K, V) || !JsonTest(K, V)) return;
    std::string Nev, Ok;
    if (!JsonMezo(K.body, "nev", Nev, OSZTALYNEV_MAX, Ok)) return Elutasitas(V, 400, Ok);
    Json(V, 201, OsztalyJson(UjOsztaly(Nev)));
}

void OsztalyTorlesKeres(const Request& K, Response& V)
{
    TOsztaly O;
    if (!Tanar(K, V) || !OsztalyUtbol(K, V, O)) return;
    if (!OsztalyTorles(O.Kod)) return Elutasitas(V, 404, "no such class");
    EsemenyKuldes(O.Kod, "osztaly", OsztalyJson(O, true), true);
    V.status = 204;
}

// --- The page's files ---------------------------------------------------------------------------------------------

const char* Mediatipus(std::string_view Ut)
{
    static constexpr std::pair<std::string_view, const char*> TIPUSOK[] = {
        {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
        {".wasm", "application/wasm"}, {".json", "application/json"}, {".png", "image/png"},
        {".svg", "image/svg+xml"}, {".ico", "image/x-icon"}, {".txt", "text/plain; charset=utf-8"},
        {".csv", "text/csv; charset=utf-8"}, {".webmanifest", "application/manifest+json"}};
    for (const auto& [Vegzodes, Tipus] : TIPUSOK)
        if (Ut.ends_with(Vegzodes)) return Tipus;
    return "application/octet-stream";
}

// A path of names, none empty, none "." or ".." or hidden (a dot first), no NUL byte (the path comes decoded).
bool UtAlaku(std::string_view Ut)
{
    if (Ut.empty() || Ut[0] != '/' || Ut.find('\0') != std::string_view::npos) return false;
    for (size_t Kezdet = 1; Kezdet <= Ut.size();) {
        const size_t Veg = std::min(Ut.find('/', Kezdet), Ut.size());
        if (Veg == Kezdet || Ut[Kezdet] == '.') return false;
        Kezdet = Veg + 1;
    }
    return true;
}

// A regular file whose real path lies inside the page's folder, symbolic links followed; anything else is 404.
void Statikus(const Request& K, Response& V)
{
    const std::string Ut = K.path == "/" ? "/index.html" : K.path == "/tabla" ? "/tabla.html" : K.path;
    std::string Bajtok;
    bool Megvan = false;
    if (UtAlaku(Ut)) {
        char Valodi[PATH_MAX];
        struct stat Allapot {};
        if (realpath((OldalValodi + Ut).c_str(), Valodi) && std::string_view(Valodi).starts_with(OldalValodi + '/')) {
            const int Fajl = open(Valodi, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (Fajl >= 0 && fstat(Fajl, &Allapot) == 0 && S_ISREG(Allapot.st_mode)) {
                Bajtok.resize(size_t(Allapot.st_size));
                Megvan = read(Fajl, Bajtok.data(), Bajtok.size()) == ssize_t(Bajtok.size());
            }
            if (Fajl >= 0) close(Fajl);
        }
    }
    if (!Megvan) return Elutasitas(V, 404, "not found");
    V.set_header("Cache-Control", "no-cache");
    V.set_content(Bajtok, Mediatipus(Ut));
}

// --- The server ---------------------------------------------------------------------------------------------------

void Utvonalak(httplib::Server& S)
{
    const std::string O = "/api/osztalyok/([^/]+)";
    const std::string Szam = "/([0-9]{1,18})";
    S.Get(O, Osztaly);
    S.Post("/api/osztalyok", UjOsztalyKeres);
    S.Delete(O, OsztalyTorlesKeres);
    S.Post(O + "/nyitva", NyitvaBeallitas);
    S.Post(O + "/futasok", [](const Request& K, Response& V) { KuldesKeres(K, V, FUTAS, KuldesOlvasas, FutasBeiras); });
    S.Get(O + "/futasok", FutasLista);
    S.Post(O + "/kiserletek", [](const Request& K, Response& V) {
        KuldesKeres(K, V, KISERLET, KiserletKuldesOlvasas, KiserletBeiras);
    });
    S.Get(O + "/kiserletek", KiserletLista);
    S.Get(O + "/futasok" + Szam + "/kep.png", [](const Request& K, Response& V) {
        Letoltes(K, V, FutasKeres, FUTAS_KEP, "image/png");
    });
    S.Get(O + "/futasok" + Szam + "/naplo.csv", [](const Request& K, Response& V) {
        Letoltes(K, V, FutasKeres, FUTAS_NAPLO, "text/csv; charset=utf-8");
    });
    S.Get(O + "/kiserletek" + Szam + "/eredmenyek.csv", [](const Request& K, Response& V) {
        Letoltes(K, V, KiserletKeres, KISERLET_EREDMENYEK, "text/csv; charset=utf-8");
    });
    S.Post(O + "/futasok" + Szam + "/rejtes", [](const Request& K, Response& V) { RejtesKeres(K, V, FUTAS); });
    S.Post(O + "/kiserletek" + Szam + "/rejtes", [](const Request& K, Response& V) { RejtesKeres(K, V, KISERLET); });
    S.Get(O + "/esemenyek", Esemenyfolyam);
    S.Get(O + "/osztaly.csv", OsztalyCsvKeres);
    S.Get(O + "/osszegzes.csv", OsszegzesKeres);
    S.Get(O + "/tuleles.svg", TulelesKeres);
    S.Get(O + "/qr.svg", QrKeres);
    S.Get("/api/tanar", TanarAdatai);
    S.Get("/.*", Statikus);
}

}  // namespace

bool KiszolgaloInditas(const TKiszolgaloBeallitas& B, int& Port, std::string& Hiba)
{
    char Valodi[PATH_MAX];
    if (!realpath(B.Oldal.c_str(), Valodi)) {
        Hiba = B.Oldal;
        return false;
    }
    OldalValodi = Valodi;
    Kulcs = TanarKulcs();
    Szerver = std::make_unique<httplib::Server>();
    httplib::Server& S = *Szerver;
    S.new_task_queue = [] { return new httplib::ThreadPool(SZALAK); };
    S.set_payload_max_length(TEST_MAX);
    S.set_default_headers({{"X-Content-Type-Options", "nosniff"},
                           {"Content-Security-Policy", CSP},
                           {"Referrer-Policy", "no-referrer"}});
    // The library listens with a short queue; a class connecting at the same moment would wait for retransmits.
    int Foglalat = -1;
    S.set_socket_options([&Foglalat](int Fd) {
        httplib::default_socket_options(Fd);
        Foglalat = Fd;
    });
    S.set_error_handler([](const Request&, Response& V) {
        if (V.body.empty())
            V.set_content(HibaJson(V.status == 413 ? "body too large" : V.status == 404 ? "not found" : "bad request"),
                          "application/json");
    });
    S.set_exception_handler([](const Request&, Response& V, std::exception_ptr) { Elutasitas(V, 500, "server error"); });
    Utvonalak(S);
    Port = B.Port == 0 ? S.bind_to_any_port(B.Cim) : S.bind_to_port(B.Cim, B.Port) ? B.Port : -1;
    if (Port <= 0) {
        Hiba = B.Cim + ':' + std::to_string(B.Port);
        return false;
    }
    listen(Foglalat, SOR_HOSSZ);
    S.set_socket_options(httplib::default_socket_options);
    const bool Ipv6 = B.Gazda.find(':') != std::string::npos;
    Alap = "http://" + (Ipv6 ? '[' + B.Gazda + ']' : B.Gazda) + ':' + std::to_string(Port);
    return true;
}

void KiszolgaloFutas() { Szerver->listen_after_bind(); }

void KiszolgaloLeallitas()
{
    EsemenyekLeallitas();
    Szerver->stop();
}

const std::string& KiszolgaloCim() { return Alap; }

std::string DiakCim(const std::string& Kod) { return Alap + "/?osztaly=" + Kod; }

void EllenorzesEsemeny(TFajta Fajta, int64_t Szam, const std::string&)
{
    if (const auto Kod = Osztalya(Fajta, Szam)) Esemeny(Fajta, *Kod, Szam);
}
