// The one way out of the program, whatever the reason.
#include "kilepes.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kodlap.h"
#include "konzol.h"
#include "megjelenito.h"
#include "nyelv.h"
#include "oldal_jelzes.h"

namespace {
// Set by the handler, read by the program's thread: a lock-free atomic is safe in both.
std::atomic<int> Jelzes{0};
static_assert(std::atomic<int>::is_always_lock_free);
void (*Teendo)() = nullptr;
void (*Atvevo)(int) = nullptr;
int IOHibaKod = 0;

extern "C" void Jelzeskor(int Szam) { Jelzes = Szam; }

// The console's last line that is not blank, without its trailing blanks.
std::string UtolsoSor()
{
    for (int Y = KONZOL_MAG; Y >= 1; --Y) {
        std::string Sor;
        for (const TKonzolCella& C : KonzolAllapot().Cellak[Y - 1]) Sor += C.Kar;
        Sor.erase(Sor.find_last_not_of(' ') + 1);
        if (!Sor.empty()) return Sor;
    }
    return {};
}

[[noreturn]] void Kilepes(int Kod, std::string_view Sor)
{
    OldalVege(Kod, Sor);
    MegjelenitoLeallit();
    KonzolLezaras();
    std::fflush(stdout);
    std::exit(Kod);
}
}  // namespace

void Halt(int Kod)
{
    if (Atvevo) Atvevo(Kod);
    Kilepes(Kod, UtolsoSor());
}

void FutasiHiba(int Kod, std::string_view Leiras)
{
    if (Atvevo) Atvevo(Kod);
    static bool Folyamatban = false;  // a failing console must not report its own failure forever
    if (!Folyamatban) {
        Folyamatban = true;
        if (WhereX() != 1) WriteLn();
    }
    MegjelenitoLeallit();
    KonzolLezaras();
    const std::string Sor = Kitolt("Futási hiba %1: %2"_t, {std::to_string(Kod), Leiras});
    std::fprintf(stderr, "%s\n", Cp852BolUtf8(Sor).c_str());
    Kilepes(Kod, Sor);
}

void JelzesKezelesInditas()
{
    struct sigaction Muvelet {};
    Muvelet.sa_handler = Jelzeskor;  // no SA_RESTART: a blocking read returns and the flag is seen
    sigemptyset(&Muvelet.sa_mask);
    sigaction(SIGINT, &Muvelet, nullptr);
    sigaction(SIGTERM, &Muvelet, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a closed output is a write error, reported as such
}

void JelzesEllenorzes()
{
    const int Szam = Jelzes.load(std::memory_order_relaxed);
    if (!Szam) return;
    const int Kod = 128 + Szam;
    if (Teendo) {
        void (*Most)() = Teendo;
        Teendo = nullptr;  // once, even if it waits for the console itself
        Most();
    }
    Halt(Kod);
}

void JelzeskorTeendo(void (*Uj)()) { Teendo = Uj; }

void KilepesAtvetel(void (*Uj)(int)) { Atvevo = Uj; }

int IOResult()
{
    const int Kod = IOHibaKod;
    IOHibaKod = 0;
    return Kod;
}

void IOHiba(int Kod) { IOHibaKod = Kod; }
