// The program's exit and sleep are wrapped at link time (--wrap): inside a fuzz run an exit becomes an exception
// that the target catches and checks, and a pause returns at once, so a page turns in no time.
#include "kozos.h"

#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "konzol.h"

extern "C" [[noreturn]] void __real_exit(int Kod);

namespace {
bool Futasban = false;  // exit() outside a run is the fuzzer's own, and really ends the process
int SzunetDb = 0;

int MemoriaFajl(const uint8_t* Adat, size_t Meret)
{
    const int Fd = memfd_create("fuzz", 0);
    size_t Irva = 0;
    while (Fd >= 0 && Irva < Meret) {
        const ssize_t Db = write(Fd, Adat + Irva, Meret - Irva);
        if (Db <= 0) break;
        Irva += size_t(Db);
    }
    if (Fd < 0 || Irva != Meret || lseek(Fd, 0, SEEK_SET) != 0) Elvaras(false, "a memory file for the console");
    return Fd;
}
}  // namespace

extern "C" [[noreturn]] void __wrap_exit(int Kod)
{
    if (!Futasban) __real_exit(Kod);
    throw TKilepes{Kod};
}

extern "C" int __wrap_clock_nanosleep(clockid_t, int, const timespec*, timespec*)
{
    ++SzunetDb;
    return 0;
}

bool Futtatva(const std::function<void()>& Mit, int& Kod)
{
    Futasban = true;
    try {
        Mit();
    } catch (const TKilepes& K) {
        Futasban = false;
        Kod = K.Kod;
        return false;
    }
    Futasban = false;
    return true;
}

TFuzzKonzol::TFuzzKonzol(const uint8_t* Adat, size_t Meret) : Be(MemoriaFajl(Adat, Meret)), Ki(MemoriaFajl(nullptr, 0))
{
    KonzolFolyamInditas(Be, Ki);
}

TFuzzKonzol::~TFuzzKonzol()
{
    KonzolLezaras();
    close(Be);
    close(Ki);
}

std::string TFuzzKonzol::Kimenet()
{
    KonzolLezaras();
    std::string S;
    char Puffer[4096];
    lseek(Ki, 0, SEEK_SET);
    for (ssize_t Db; (Db = read(Ki, Puffer, sizeof Puffer)) > 0;) S.append(Puffer, size_t(Db));
    return S;
}

int Szunetek()
{
    const int Db = SzunetDb;
    SzunetDb = 0;
    return Db;
}

void Elvaras(bool Teljesul, const char* Mi)
{
    if (Teljesul) return;
    std::fprintf(stderr, "property broken: %s\n", Mi);
    std::abort();
}
