// Worker processes: each takes a run number through its pipe, runs it on its own copy of the module state and
// answers through another pipe with progress and the result; the parent hands out the runs and keeps the order.
#include "Vegrehajtas.h"

#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "Uzenet.h"
#include "kilepes.h"
#include "nyelv.h"
#include "szoveg.h"

namespace {

enum TUzenetTipus : int32_t { HALADAS, EREDMENY, NAPLO_NYITAS_HIBA, NAPLO_IRAS_HIBA };

// One message from a worker; smaller than PIPE_BUF, so it is written and read whole. A result is followed by its
// time series, IdosorHossz bytes.
struct TUzenet {
    int32_t Tipus;
    int64_t Futas;
    int64_t Lepesek;
    TEredmeny Eredmeny;
    int64_t IdosorHossz;
};
static_assert(sizeof(TUzenet) <= PIPE_BUF);

constexpr int KIMERET_EX_SOFTWARE = 70;
constexpr auto LEALLT = "egy munkafolyamat váratlanul leállt"_t;
constexpr int KIMERET_EX_CANTCREAT = 73;

struct TMunkas {
    pid_t Pid;
    int Feladat;  // the parent writes run numbers here; -1 once closed
    int Valasz;   // the worker answers here
    bool Dolgozik;
};

std::vector<TMunkas> Munkasok;
std::vector<std::optional<TEredmeny>> Eredmenyek;
std::vector<std::string> Idosorok;  // of the runs done but not yet told
const std::vector<TFutas>* Futasok;
size_t Kovetkezo = 0;  // the first run not yet told to Kesz
TKeszFv KeszFv;
int MunkasValasz = -1;  // in a worker: its answer pipe
int64_t MunkasFutasa = -1;  // in a worker: the run it makes
pid_t Szulo = -1;       // the process that starts the workers

bool Teljes(ssize_t (*Muvelet)(int, void*, size_t), int Fd, void* Adat, size_t Meret)
{
    auto* P = static_cast<char*>(Adat);
    while (Meret > 0) {
        const ssize_t Db = Muvelet(Fd, P, Meret);
        if (Db < 0 && errno == EINTR) continue;
        if (Db <= 0) return false;
        P += Db, Meret -= size_t(Db);
    }
    return true;
}

ssize_t Olvas(int Fd, void* P, size_t Db) { return read(Fd, P, Db); }
ssize_t Ir(int Fd, void* P, size_t Db) { return write(Fd, P, Db); }

void Kuldes(const TUzenet& U, std::string_view Idosor = {})
{
    TUzenet Masolat = U;
    Masolat.IdosorHossz = int64_t(Idosor.size());
    if (!Teljes(Ir, MunkasValasz, &Masolat, sizeof Masolat) ||
        !Teljes(Ir, MunkasValasz, const_cast<char*>(Idosor.data()), Idosor.size()))
        _exit(1);  // the parent is gone
}

void MunkasHaladas(int64_t Lepesek) { Kuldes({HALADAS, -1, Lepesek, {}, 0}); }

// Only the run log's file operations end a worker through Halt or FutasiHiba: the parent hears of the run instead
// of a line and an exit code of the worker's own.
void MunkasKilepes(int)
{
    Kuldes({NAPLO_IRAS_HIBA, MunkasFutasa, 0, {}, 0});
    _exit(0);
}

[[noreturn]] void MunkasFutas(int Feladat, const std::vector<TKiserletSor>& Sorok, bool Naplok, bool Idosor)
{
    // Ctrl+C reaches the whole process group: the parent alone decides, and a worker ends with it.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != Szulo) _exit(1);  // the parent was gone before the death signal was asked for
    KilepesAtvetel(MunkasKilepes);
    int64_t Futas;
    std::string Sorai;
    while (Teljes(Olvas, Feladat, &Futas, sizeof Futas)) {
        const TFutas& F = (*Futasok)[size_t(Futas)];
        TUzenet U{EREDMENY, Futas, 0, {}, 0};
        MunkasFutasa = Futas;
        Sorai.clear();
        if (!KiserletFutas(Sorok[size_t(F.Sor)], F.Sor + 1, F.Ismetles, Naplok, MunkasHaladas, U.Eredmeny,
                           Idosor ? &Sorai : nullptr))
            U.Tipus = NAPLO_NYITAS_HIBA;
        Kuldes(U, Sorai);
    }
    _exit(0);
}

// The parent keeps two pipe ends a worker: no more workers than its descriptor limit allows, some left over.
size_t LegtobbMunkas()
{
    rlimit Korlat;
    if (getrlimit(RLIMIT_NOFILE, &Korlat) != 0 || Korlat.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    return Korlat.rlim_cur > 34 ? size_t(Korlat.rlim_cur - 32) / 2 : 1;
}

void Leallitas(int Jelzes)
{
    for (TMunkas& W : Munkasok) {
        if (Jelzes) kill(W.Pid, Jelzes);
        if (W.Feladat >= 0) close(W.Feladat);
        if (W.Valasz >= 0) close(W.Valasz);
        while (waitpid(W.Pid, nullptr, 0) < 0 && errno == EINTR) {}
    }
    Munkasok.clear();
}

[[noreturn]] void Hiba(int Kod, std::string_view Szoveg)
{
    JelzesEllenorzes();  // a worker stopped by Ctrl+C is no fault
    Leallitas(SIGKILL);
    HibaUzenet(Szoveg);
    Halt(Kod);
}

void Inditas(size_t Db, const std::vector<TKiserletSor>& Sorok, bool Naplok, bool Idosor)
{
    std::fflush(nullptr);  // nothing buffered may be written twice
    Szulo = getpid();
    for (size_t K = 0; K < Db; ++K) {
        int Fel[2], Val[2];
        if (pipe(Fel) != 0 || pipe(Val) != 0) Hiba(KIMERET_EX_SOFTWARE, "nem hozható létre cső"_t);
        const pid_t Pid = fork();
        if (Pid < 0) Hiba(KIMERET_EX_SOFTWARE, "nem indítható munkafolyamat"_t);
        if (Pid == 0) {
            for (const TMunkas& Masik : Munkasok) close(Masik.Feladat), close(Masik.Valasz);
            close(Fel[1]), close(Val[0]);
            MunkasValasz = Val[1];
            MunkasFutas(Fel[0], Sorok, Naplok, Idosor);
        }
        close(Fel[0]), close(Val[1]);
        Munkasok.push_back({Pid, Fel[1], Val[0], false});
    }
}

// A run whose log could not be written: the experiment stops, naming the run.
[[noreturn]] void NaploHiba(int64_t Futas, std::string_view Mi)
{
    Hiba(KIMERET_EX_CANTCREAT, FutasNeve((*Futasok)[size_t(Futas)]) + ": " + std::string(Mi));
}

size_t KiadottDb = 0;  // runs handed out so far

// The next run to this worker, or the end of its work.
void Kiadas(TMunkas& W)
{
    while (KiadottDb < Futasok->size() && Eredmenyek[KiadottDb]) ++KiadottDb;  // done already
    if (KiadottDb < Futasok->size()) {
        int64_t Futas = int64_t(KiadottDb++);
        if (!Teljes(Ir, W.Feladat, &Futas, sizeof Futas)) Hiba(KIMERET_EX_SOFTWARE, std::string(LEALLT));
        W.Dolgozik = true;
    } else {
        close(W.Feladat);
        W.Feladat = -1;
        W.Dolgozik = false;
    }
}

void Atadas()
{
    while (Kovetkezo < Eredmenyek.size() && Eredmenyek[Kovetkezo]) {
        KeszFv((*Futasok)[Kovetkezo], *Eredmenyek[Kovetkezo], Idosorok[Kovetkezo]);
        std::string().swap(Idosorok[Kovetkezo]);
        ++Kovetkezo;
    }
}

}  // namespace

int ElerhetoProcesszorok()
{
    // Slurm gives a task its processors whether or not the site binds it to them.
    if (const char* Slurm = std::getenv("SLURM_CPUS_PER_TASK")) {
        int Db = 0;
        const char* const Vege = Slurm + std::strlen(Slurm);
        if (const auto [Hol, Kod] = std::from_chars(Slurm, Vege, Db); Kod == std::errc() && Hol == Vege && Db >= 1)
            return Db;
    }
    cpu_set_t Halmaz;
    if (sched_getaffinity(0, sizeof Halmaz, &Halmaz) == 0) return std::max(1, CPU_COUNT(&Halmaz));
    return std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
}

void Vegrehajtas(const std::vector<TKiserletSor>& Sorok, const std::vector<TFutas>& Futasai,
                 const std::vector<TMegvan>& Eleve, int Jobs, bool Naplok, bool Idosor, TKeszFv Kesz,
                 void (*Haladas)(int64_t))
{
    Futasok = &Futasai;
    KeszFv = Kesz;
    Eredmenyek.assign(Futasai.size(), std::nullopt);
    Idosorok.assign(Futasai.size(), {});
    for (const TMegvan& M : Eleve) Eredmenyek[M.Hely] = M.Eredmeny, Idosorok[M.Hely] = M.Idosor;
    Kovetkezo = KiadottDb = 0;
    Atadas();
    Inditas(std::min({size_t(Jobs), Futasai.size() - Eleve.size(), LegtobbMunkas()}), Sorok, Naplok, Idosor);
    for (TMunkas& W : Munkasok) Kiadas(W);
    std::vector<pollfd> Figyelt;
    while (Kovetkezo < Eredmenyek.size()) {
        Figyelt.clear();
        for (const TMunkas& W : Munkasok) Figyelt.push_back({W.Valasz, POLLIN, 0});
        const int Keszek = poll(Figyelt.data(), Figyelt.size(), 200);
        JelzesEllenorzes();
        for (size_t K = 0; Keszek > 0 && K < Figyelt.size(); ++K) {
            if (!(Figyelt[K].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            TMunkas& W = Munkasok[K];
            TUzenet U;
            if (!Teljes(Olvas, W.Valasz, &U, sizeof U)) {
                if (W.Dolgozik) Hiba(KIMERET_EX_SOFTWARE, std::string(LEALLT));  // gone in the middle of a run
                close(W.Valasz);
                W.Valasz = -1;  // its work is done; poll passes over it
                continue;
            }
            if (U.Tipus == HALADAS) {
                Haladas(U.Lepesek);
                continue;
            }
            if (U.Tipus == NAPLO_NYITAS_HIBA) NaploHiba(U.Futas, "a naplófájl nem hozható létre"_t);
            if (U.Tipus == NAPLO_IRAS_HIBA) NaploHiba(U.Futas, "a naplófájlba nem lehet írni"_t);
            Idosorok[size_t(U.Futas)].resize(size_t(U.IdosorHossz));
            if (!Teljes(Olvas, W.Valasz, Idosorok[size_t(U.Futas)].data(), size_t(U.IdosorHossz)))
                Hiba(KIMERET_EX_SOFTWARE, std::string(LEALLT));
            Eredmenyek[size_t(U.Futas)] = U.Eredmeny;
            Kiadas(W);
        }
        Atadas();
        Haladas(0);
    }
    Leallitas(0);
}

void VegrehajtasMegszakitas()
{
    Leallitas(SIGKILL);
    for (; Kovetkezo < Eredmenyek.size(); ++Kovetkezo)
        if (Eredmenyek[Kovetkezo]) KeszFv((*Futasok)[Kovetkezo], *Eredmenyek[Kovetkezo], Idosorok[Kovetkezo]);
}
