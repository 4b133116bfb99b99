// The console in a web page: the page shows the model as a grid of characters and passes on the keys typed there.
#include <emscripten.h>

#include <cstdint>

#include "kodlap.h"
#include "konzol_kimenet.h"
#include "web_fordulo.h"

namespace {
constexpr uint32_t FENYES = 1u << 31;
uint32_t Cellak[KONZOL_MAG * KONZOL_SZEL];  // Unicode code points, bright ones marked
}  // namespace

// The cells, Szel to a row.
EM_JS(void, web_kirajzolas, (const uint32_t* Cellak, int Db, int Szel, int X, int Y),
      { Module.oldal.kirajzol(HEAPU32.slice(Cellak >> 2, (Cellak >> 2) + Db), Szel, X, Y); });

// The page's standard input and output count as terminals, so the console takes this form, never the stream form.
bool TerminalInditas() { return true; }

void TerminalKirajzolas(const TKonzolModell& K)
{
    uint32_t* Hova = Cellak;
    for (const auto& Sor : K.Cellak)
        for (const TKonzolCella& C : Sor)
            *Hova++ = Cp852Karakter(static_cast<unsigned char>(C.Kar)) | (C.Fenyes ? FENYES : 0);
    web_kirajzolas(Cellak, KONZOL_MAG * KONZOL_SZEL, KONZOL_SZEL, K.X, K.Y);
}

int TerminalBillentyu(int VarMs)
{
    if (VarMs == 0 && WebForduloEsedekes()) WebFordulo(0, false);
    int Kar = WebBillentyu();
    if (Kar < 0 && VarMs > 0) Kar = WebFordulo(VarMs, true);
    if (Kar < 0) return NINCS_BILLENTYU;
    if (Kar < 0x80) return Kar;
    const unsigned char Bajt = Cp852Bajtja(static_cast<char32_t>(Kar));
    return Bajt ? Bajt : '?';
}

void TerminalLezaras() {}
