// Fuzz target: the help text and the summary template shown page by page, from any bytes (NULs, very long lines,
// CR, CR LF, no last line end, invalid UTF-8): pages of 19 lines, every key wait once, no placeholder left.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Vadonles.h"
#include "kozos.h"

namespace {

constexpr int OLDALSOROK = 19;

void Fajl(const char* Nev, const uint8_t* Adat, size_t Meret)
{
    std::FILE* F = std::fopen(Nev, "wb");
    Elvaras(F && std::fwrite(Adat, 1, Meret, F) == Meret && std::fclose(F) == 0, "the page file written");
}

// Lines end with LF; a last line without one is a line too.
int Oldalak(const uint8_t* Adat, size_t Meret)
{
    const size_t Sorok = size_t(std::count(Adat, Adat + Meret, '\n')) + (Meret > 0 && Adat[Meret - 1] != '\n');
    return int((Sorok + OLDALSOROK - 1) / OLDALSOROK);
}

}  // namespace

// The pages are read from the working directory: a scratch folder of the fuzzer's own, removed at its end.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static char Mappa[] = "/tmp/vadonles_fuzz_XXXXXX";
    Elvaras(mkdtemp(Mappa) && chdir(Mappa) == 0, "a scratch folder");
    std::atexit([] { std::filesystem::remove_all(Mappa); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Adat, size_t Meret)
{
    Fajl("vadonles.hlp", Adat, Meret);
    // A lone CR is no line end; the stream drops it, which could join two halves of a placeholder in the output
    // that no terminal shows as one. The template gets another byte in its place.
    std::vector<uint8_t> Sablon(Adat, Adat + Meret);
    for (size_t I = 0; I < Meret; ++I)
        if (Sablon[I] == '\r' && (I + 1 == Meret || Sablon[I + 1] != '\n')) Sablon[I] = '|';
    Fajl("vadonles.sum", Sablon.data(), Meret);
    // The widest values, so that a line grows the most when its placeholders are replaced.
    T = std::numeric_limits<decltype(T)>::max();
    N = Ra0 = Zs0 = std::numeric_limits<TDarab>::max();
    int Kod = 0;
    Szunetek();
    {
        TFuzzKonzol Konzol(nullptr, 0);  // every key wait gets a blank
        KepMod = SZOVEGES;
        Elvaras(Futtatva([] { Tajekoztato(FEJLEC, TAJEKOZTATOFAJL); }, Kod), "the help pages end by themselves");
        Elvaras(Szunetek() == Oldalak(Adat, Meret), "one key wait for each help page of 19 lines");
    }
    TFuzzKonzol Konzol(nullptr, 0);
    Elvaras(Futtatva(OsszefoglaloMegjelenites, Kod), "the summary pages end by themselves");
    Elvaras(Szunetek() == 1 + Oldalak(Adat, Meret), "one key wait before the summary and one for each page");
    const std::string Kimenet = Konzol.Kimenet();
    for (const std::string_view Jel : {"<@T@>", "<@N@>", "<@Ra0@>", "<@Zs0@>"})
        Elvaras(Kimenet.find(Jel) == std::string::npos, "every placeholder of the summary is replaced");
    return 0;
}
