// The presenter's stand-in for tests and benchmarks: no window; frames are asked for on a count or by a thread.
#include "megjelenito_nincs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "megjelenito.h"

// Counts every call of MegjelenitoMutat and is never reset here, so a test reads the total since
// the program started.
int MegjelenitesekSzama = 0;

namespace {

// Pixels of the open surface, width times height; it is the number of bytes each frame is hashed
// over or copied.
size_t Meret = 0;
// KeresKoz is set by ProbaKeres; Nezesek counts the looks through MegjelenitoKer since that call.
int KeresKoz = 0, Nezesek = 0;
bool Kerve = false;  // as a window's request, it stands until a frame is taken
bool Latszik = false;
std::vector<uint64_t> Kepkockak;

std::thread Fogyaszto;
std::atomic<bool> FogyasztoKeres{false}, FogyasztoLeall{false};
std::mutex Zar;
std::vector<uint8_t> Masolat;

}  // namespace

void MegjelenitoMegnyit(int Szelesseg, int Magassag) { Meret = size_t(Szelesseg) * Magassag; }
void MegjelenitoMutat() { ++MegjelenitesekSzama; }
void MegjelenitoBezar() {}
void MegjelenitoLeallit() { ProbaFogyaszto(0); }

bool MegjelenitoKer()
{
    // While a consumer thread runs, its flag alone answers, and the counted looks below are not
    // advanced.
    if (Fogyaszto.joinable()) return FogyasztoKeres.load(std::memory_order_relaxed);
    // With KeresKoz 3, looks 3, 6 and 9 raise the request; while it stands, looks are not counted,
    // so after a frame clears it the next request comes three looks later.
    if (!Kerve && KeresKoz > 0 && ++Nezesek % KeresKoz == 0) Kerve = true;
    return Kerve;
}

bool MegjelenitoLatszik() { return Latszik; }

void MegjelenitoKepkocka(const uint8_t* Kep)
{
    // With a thread the frame is copied under Zar and the flag is cleared, so the thread asks
    // again at its next tick; without one, frames are kept only after ProbaKeres set a nonzero
    // interval.
    if (Fogyaszto.joinable()) {
        std::lock_guard<std::mutex> L(Zar);
        Masolat.assign(Kep, Kep + Meret);
        FogyasztoKeres = false;
    } else if (KeresKoz > 0) {
        Kepkockak.push_back(KepkockaHash(Kep, Meret));
        Kerve = false;
    }
}

bool AblakBezarasKerve() { return false; }

void ProbaKeres(int Koz)
{
    KeresKoz = Koz, Nezesek = 0, Kerve = false;
    Kepkockak.clear();
}

std::vector<uint64_t>& ProbaKepkockak() { return Kepkockak; }

void ProbaLatszik(bool L) { Latszik = L; }

void ProbaFogyaszto(int Hz)
{
    // A running thread is stopped first and both flags are reset, so a new thread starts clean; Hz
    // 0, as MegjelenitoLeallit passes, leaves none running.
    if (Fogyaszto.joinable()) {
        FogyasztoLeall = true;
        Fogyaszto.join();
        FogyasztoLeall = false;
        FogyasztoKeres = false;
    }
    if (Hz <= 0) return;
    Fogyaszto = std::thread([Hz] {
        // Hz 60 gives a period of 16,666,666 ns; deadlines advance from the start time, so a late
        // wake does not push back later ticks.
        const auto Koz = std::chrono::nanoseconds(1'000'000'000 / Hz);
        for (auto Kovetkezo = std::chrono::steady_clock::now(); !FogyasztoLeall; Kovetkezo += Koz) {
            FogyasztoKeres = true;
            std::this_thread::sleep_until(Kovetkezo);
        }
    });
}


uint64_t KepkockaHash(const uint8_t* Kep, size_t Db)
{
    uint64_t H = 1469598103934665603ull;
    // Each byte is XORed into the state, then the state is multiplied; an empty frame returns the
    // starting value.
    for (size_t I = 0; I < Db; ++I) {
        H ^= Kep[I];
        H *= 1099511628211ull;
    }
    return H;
}
