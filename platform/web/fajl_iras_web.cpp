// The text files written in a web page: the page keeps them, outside the program's memory and the JavaScript heap.
// The text goes to the page in pieces, at the latest before the browser's next turn, when a download can be asked.
#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fajl_iras.h"
#include "web_fordulo.h"

// Uj: the page begins the file anew, then adds the bytes.
EM_JS(void, web_fajl, (const char* Nev, const char* Adat, size_t Db, int Uj),
      { Module.oldal.fajl(UTF8ToString(Nev), HEAPU8.subarray(Adat, Adat + Db), Uj !== 0); });

namespace {

constexpr size_t ATADASI_MERET = 1 << 16;

// A file the program made in the page; its descriptor is its place here. Nothing else changes the page's files.
struct TLapFajl {
    std::string Nev;
    std::string Varo;  // written and closed, not yet with the page
};
std::vector<TLapFajl> Fajlok;

void Kuldes(TLapFajl& L, bool Uj)
{
    web_fajl(L.Nev.c_str(), L.Varo.data(), L.Varo.size(), Uj);
    L.Varo.clear();
}

}  // namespace

void FajlokAtadasa()
{
    for (TLapFajl& L : Fajlok)
        if (!L.Varo.empty()) Kuldes(L, false);
}

bool IrasraNyitas(TSzovegFajl& F, bool Uj)
{
    size_t I = 0;
    while (I < Fajlok.size() && Fajlok[I].Nev != F.Nev) ++I;
    if (I == Fajlok.size()) {
        if (!Uj) return false;
        if (Fajlok.empty()) std::atexit(FajlokAtadasa);  // the last lines reach the page at the program's end too
        Fajlok.push_back({F.Nev, {}});
    }
    if (Uj) {
        Fajlok[I].Varo.clear();
        Kuldes(Fajlok[I], true);
    }
    F.Irott = static_cast<int>(I);
    return true;
}

bool Atadas(TSzovegFajl& F)
{
    TLapFajl& L = Fajlok[size_t(F.Irott)];
    L.Varo += F.Kiirando;
    F.Kiirando.clear();
    if (L.Varo.size() >= ATADASI_MERET) Kuldes(L, false);
    return true;
}

bool IrasLezaras(TSzovegFajl& F)
{
    Atadas(F);
    F.Irott = -1;
    return true;
}
