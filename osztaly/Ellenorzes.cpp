// The pool of checks: worker threads, each waiting on one replaying child at a time.
#include "Ellenorzes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "Tar.h"

// Handed to posix_spawn, so the child gets the server's environment.
extern char** environ;

namespace {

// A queued check: the kind and number of the run or experiment to replay.
struct TFeladat {
    TFajta Fajta;
    int64_t Szam;
};

// A child's verdict. VanEredmeny and E are set only when the child's line carried the six result
// fields.
struct TItelet {
    std::string Allapot, Ok;
    bool VanEredmeny = false;
    TEredmeny E{};
};

std::mutex Zar;  // everything below
std::condition_variable Jelzes;
std::deque<TFeladat> Varo;
std::vector<std::thread> Munkasok;
std::vector<pid_t> Gyerekek;  // the running children, not yet reaped
// Checks taken off the queue and not yet finished; together with Varo.size() this is what
// EllenorzesFolyamatban reports.
size_t Dolgozik = 0;
// Set by the stop. Workers then return, no child is spawned, and a child ended by SIGKILL counts
// as stopped rather than crashed.
bool Leall = false;
TEllenorzesKesz Kesz;
std::string Program;

// The child's line: its state, the result's six fields when replayed, a tab, the reason.
bool Ertelmezes(std::string_view Ki, TItelet& I)
{
    // The line must hold a tab and end in a newline. The reason is the text between the tab and
    // that final newline, so "S 1 2 3 4 5 6\tok\n" gives Ok "ok".
    const size_t Tab = Ki.find('\t');
    if (Tab == std::string_view::npos || !Ki.ends_with('\n')) return false;
    I.Ok = std::string(Ki.substr(Tab + 1, Ki.size() - Tab - 2));
    std::string_view Szavak = Ki.substr(0, Tab);
    const size_t Szokoz = Szavak.find(' ');
    I.Allapot = std::string(Szavak.substr(0, Szokoz));
    if (I.Allapot != ALLAPOT_ELLENORZOTT && I.Allapot != ALLAPOT_ELTER && I.Allapot != ALLAPOT_ELLENORIZETLEN)
        return false;
    // A state with no space after it carries no result fields, so VanEredmeny stays false.
    if (Szokoz == std::string_view::npos) return true;
    const char* P = Szavak.data() + Szokoz + 1;
    const char* Veg = Szavak.data() + Szavak.size();
    const auto Szam = [&](auto& V) {
        const auto [Itt, Kod] = std::from_chars(P, Veg, V);
        if (Kod != std::errc()) return false;
        // Steps over at most one space after each number. The final P == Veg check rejects a
        // seventh field or trailing text.
        P = Itt + (Itt < Veg && *Itt == ' ');
        return true;
    };
    I.VanEredmeny = true;
    return Szam(I.E.T) && Szam(I.E.Vege) && Szam(I.E.RaDb) && Szam(I.E.ZsDb) && Szam(I.E.RaAtl) && Szam(I.E.ZsAtl) &&
           P == Veg && I.E.Vege >= 0 && I.E.Vege <= VEGE_MAXT;
}

// Runs the child for F and waits for it; nullopt when it was killed by the stop.
std::optional<TItelet> Visszajatszas(const TFeladat& F)
{
    int Cso[2];
    // O_CLOEXEC keeps both ends of the pipe out of the child; the dup2 onto descriptor 1 gives the
    // child a copy of the write end without that flag.
    if (pipe2(Cso, O_CLOEXEC) != 0) return TItelet{ALLAPOT_ELLENORIZETLEN, "the replay could not start"};
    posix_spawn_file_actions_t Teendok;
    posix_spawn_file_actions_init(&Teendok);
    // The child's stdin reads from /dev/null, and its stdout goes into the pipe.
    posix_spawn_file_actions_addopen(&Teendok, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&Teendok, Cso[1], 1);
    posix_spawn_file_actions_addclosefrom_np(&Teendok, 3);  // the server's sockets and files stay its own
    // The server's threads block its signals and it ignores SIGPIPE: the child starts as a fresh program.
    posix_spawnattr_t Jellemzok;
    posix_spawnattr_init(&Jellemzok);
    sigset_t Jelek;
    sigemptyset(&Jelek);
    // The child starts with no blocked signals, and SIGINT, SIGTERM and SIGPIPE are reset to their
    // default actions.
    posix_spawnattr_setsigmask(&Jellemzok, &Jelek);
    for (const int J : {SIGINT, SIGTERM, SIGPIPE}) sigaddset(&Jelek, J);
    posix_spawnattr_setsigdefault(&Jellemzok, &Jelek);
    posix_spawnattr_setflags(&Jellemzok, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string Fajl = TarFajl(), Fajta = F.Fajta == FUTAS ? "futas" : "kiserlet",
                Szam = std::to_string(F.Szam);
    char* Argv[] = {Program.data(), Fajl.data(), Fajta.data(), Szam.data(), nullptr};
    pid_t Pid = 0;
    int Hiba;
    {
        // Spawned and listed at once, so that a stop never misses a child.
        std::lock_guard Lakat(Zar);
        // Leall is tested under the same lock the stop holds while killing. ECANCELED marks a
        // spawn refused because the stop had already come.
        Hiba = Leall ? ECANCELED : posix_spawn(&Pid, Program.c_str(), &Teendok, &Jellemzok, Argv, environ);
        if (Hiba == 0) Gyerekek.push_back(Pid);
    }
    posix_spawn_file_actions_destroy(&Teendok);
    posix_spawnattr_destroy(&Jellemzok);
    // The parent's copy of the write end is closed, so read returns 0 once the child's stdout
    // closes.
    close(Cso[1]);
    if (Hiba != 0) {
        close(Cso[0]);
        if (Hiba == ECANCELED) return std::nullopt;
        return TItelet{ALLAPOT_ELLENORIZETLEN, "the replay could not start"};
    }
    std::string Ki;
    char Puffer[4096];
    // Reads until end of file, retrying after EINTR. On any other read error it stops with what it
    // has.
    for (ssize_t N; (N = read(Cso[0], Puffer, sizeof Puffer)) != 0;) {
        if (N < 0 && errno == EINTR) continue;
        if (N < 0) break;
        // Output keeps being read after about 64 KiB but is no longer kept. This way the child
        // never blocks on a full pipe, and an overlong line simply fails to parse.
        if (Ki.size() < 65536) Ki.append(Puffer, size_t(N));
    }
    close(Cso[0]);
    // Waited for without reaping, so that its number is not reused while a stop may still kill it.
    siginfo_t Vege{};
    // WNOWAIT leaves the child unreaped, so its pid stays taken while it is still in Gyerekek.
    while (waitid(P_PID, id_t(Pid), &Vege, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    bool Leallitva;
    {
        std::lock_guard Lakat(Zar);
        std::erase(Gyerekek, Pid);
        // Leall is read in the same locked step that drops the pid, so a kill by the stop is
        // recognised below.
        Leallitva = Leall;
    }
    int Allapot = 0;
    while (waitpid(Pid, &Allapot, 0) < 0 && errno == EINTR) {
    }
    // SIGKILL during a stop gives nullopt: nothing is stored, and the check stays waiting in the
    // store.
    if (WIFSIGNALED(Allapot)) {
        if (Leallitva && WTERMSIG(Allapot) == SIGKILL) return std::nullopt;
        return TItelet{ALLAPOT_ELLENORIZETLEN, "the replay crashed (signal " + std::to_string(WTERMSIG(Allapot)) + ")"};
    }
    TItelet I;
    // A non-zero exit status or an unparsable line makes the check unchecked, with the exit status
    // as its reason.
    if (WEXITSTATUS(Allapot) != 0 || !Ertelmezes(Ki, I))
        return TItelet{ALLAPOT_ELLENORIZETLEN,
                       "the replay failed (exit status " + std::to_string(WEXITSTATUS(Allapot)) + ")"};
    return I;
}

void Beiras(const TFeladat& F, const TItelet& I)
{
    // The verdict is stored first; only then is the callback told the new state.
    AllapotBeiras(F.Fajta, F.Szam, I.Allapot, I.Ok, I.VanEredmeny ? &I.E : nullptr);
    if (Kesz) Kesz(F.Fajta, F.Szam, I.Allapot);
}

void Munkas()
{
    for (;;) {
        TFeladat F;
        {
            std::unique_lock Lakat(Zar);
            // Once Leall is set, the worker returns even if tasks were still queued.
            Jelzes.wait(Lakat, [] { return Leall || !Varo.empty(); });
            if (Leall) return;
            F = Varo.front();
            Varo.pop_front();
            ++Dolgozik;
        }
        try {
            // A nullopt from the stop stores nothing.
            if (const auto I = Visszajatszas(F)) Beiras(F, *I);
        } catch (const std::exception& E) {
            // The store failed: the check stays waiting for the next start.
            std::fprintf(stderr, "check of %lld: %s\n", static_cast<long long>(F.Szam), E.what());
        }
        std::lock_guard Lakat(Zar);
        --Dolgozik;
    }
}

}  // namespace

std::string VisszajatszoProgram(std::string& Hiba)
{
    char Ut[PATH_MAX];
    // readlink writes no terminator. A length equal to the buffer size may be truncated, so it is
    // rejected.
    const ssize_t Hossz = readlink("/proc/self/exe", Ut, sizeof Ut);
    if (Hossz <= 0 || size_t(Hossz) >= sizeof Ut) {
        Hiba = "/proc/self/exe";
        return {};
    }
    const std::string_view Sajat(Ut, size_t(Hossz));
    // With no slash in the path, rfind gives npos, and npos + 1 is 0, so only the program name is
    // used.
    std::string Ki = std::string(Sajat.substr(0, Sajat.rfind('/') + 1)) + "vadonles_visszajatszo";
    if (access(Ki.c_str(), X_OK) != 0) {
        Hiba = Ki;
        return {};
    }
    return Ki;
}

void EllenorzesInditas(int K, TEllenorzesKesz KeszHivas, const std::string& Programja)
{
    // Kesz and Program are set under the lock before any worker runs; each new worker waits for
    // this lock before it reads them.
    std::lock_guard Lakat(Zar);
    Kesz = std::move(KeszHivas);
    Program = Programja;
    Leall = false;
    for (int I = 0; I < K; ++I) Munkasok.emplace_back(Munkas);
}

void EllenorzesSorba(TFajta Fajta, int64_t Szam)
{
    // Only runs are checked against the length limit here. An unknown class or run queues nothing,
    // and experiments are always queued.
    if (Fajta == FUTAS) {
        const auto Kod = Osztalya(FUTAS, Szam);
        const auto F = Kod ? FutasKeres(*Kod, Szam) : std::nullopt;
        if (!F) return;
        // For example, T = 100000001 is stored as unchecked at once, and Kesz is called on the
        // caller's thread.
        if (F->T > VISSZAJATSZAS_KORLAT) {
            Beiras({Fajta, Szam}, {ALLAPOT_ELLENORIZETLEN, "longer than 10^8 time units: not replayed"});
            return;
        }
    }
    {
        std::lock_guard Lakat(Zar);
        Varo.push_back({Fajta, Szam});
    }
    // The notify comes after the lock is released; one waiting worker is enough for one task.
    Jelzes.notify_one();
}

size_t EllenorzesFolyamatban()
{
    std::lock_guard Lakat(Zar);
    return Varo.size() + Dolgozik;
}

void EllenorzesLeallitas()
{
    {
        std::lock_guard Lakat(Zar);
        Leall = true;
        // The kill happens under the lock, so no child is spawned or dropped meanwhile. Children
        // already finished but unreaped keep their pid, so the kill cannot reach a reused number.
        for (const pid_t Pid : Gyerekek) kill(Pid, SIGKILL);
        Varo.clear();
    }
    Jelzes.notify_all();
    // The join happens outside the lock, because the workers need it to finish.
    for (std::thread& T : Munkasok) T.join();
    std::lock_guard Lakat(Zar);
    Munkasok.clear();
    // Kesz is cleared only after every worker has joined, so no worker calls it afterwards.
    Kesz = nullptr;
}
