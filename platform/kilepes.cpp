// The one way out of the program, whatever the reason.
#include "kilepes.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kodlap.h"
#include "nyelv.h"
#include "oldal_jelzes.h"

namespace {
// Set by the handler, read by the program's thread: a lock-free atomic is safe in both.
std::atomic<int> Jelzes{0};
static_assert(std::atomic<int>::is_always_lock_free);
void (*Teendo)() = nullptr;
void (*Atvevo)(int) = nullptr;
int IOHibaKod = 0;
void (*AblakLeallitas)() = nullptr;
void (*KonzolLezaras)() = nullptr;
void (*KonzolSorLezaras)() = nullptr;
std::string (*KonzolUtolsoSor)() = nullptr;

// The window first, then the terminal, which shows the program's last screen once the window is gone.
void Lezarasok()
{
    if (AblakLeallitas) AblakLeallitas();
    if (KonzolLezaras) KonzolLezaras();
}

extern "C" void Jelzeskor(int Szam) { Jelzes = Szam; }

// The page hears of the end with its last line before the window and the terminal go.
[[noreturn]] void Kilepes(int Kod, std::string_view Sor)
{
    OldalVege(Kod, Sor);
    Lezarasok();
    std::fflush(stdout);
    std::exit(Kod);
}
}  // namespace

void Halt(int Kod)
{
    if (Atvevo) Atvevo(Kod);
    Kilepes(Kod, KonzolUtolsoSor ? KonzolUtolsoSor() : std::string());
}

void FutasiHiba(int Kod, std::string_view Leiras)
{
    if (Atvevo) Atvevo(Kod);
    static bool Folyamatban = false;  // a failing console must not report its own failure forever
    if (!Folyamatban) {
        Folyamatban = true;
        if (KonzolSorLezaras) KonzolSorLezaras();
    }
    Lezarasok();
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

void KilepeskorAblak(void (*Leallitas)()) { AblakLeallitas = Leallitas; }

void KilepeskorKonzol(void (*Lezaras)(), void (*SorLezaras)(), std::string (*UtolsoSor)())
{
    KonzolLezaras = Lezaras;
    KonzolSorLezaras = SorLezaras;
    KonzolUtolsoSor = UtolsoSor;
}

int IOResult()
{
    const int Kod = IOHibaKod;
    IOHibaKod = 0;
    return Kod;
}

void IOHiba(int Kod) { IOHibaKod = Kod; }
