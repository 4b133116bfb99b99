// The presenter in a web page: whole frames go to an 800 x 600 canvas, at most 60 a second, at the browser's turns.
#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "megjelenito.h"
#include "paletta.h"
#include "web_fordulo.h"

namespace {

constexpr double KOCKA_KOZ_MS = 1000.0 / 60;
int KepSzel = 0, KepMag = 0;
bool Nyitva = false;   // the surface is open
bool Mutatva = false;  // and something visible was drawn on it
bool Lathato = false;  // the canvas shows its frames
bool Keres = false;
// The next frame is due then; frames keep to 60 a second on average, whatever the turns' jitter.
double KovetkezoKocka = 0;
std::vector<uint32_t> Keppontok;

// The palette as the canvas's bytes R, G, B, A in memory order.
uint32_t Rgba(uint32_t Szin) { return 0xFF000000u | (Szin & 0xFF) << 16 | (Szin & 0xFF00) | (Szin >> 16 & 0xFF); }

}  // namespace

EM_JS(void, web_kepkocka, (const uint32_t* Keppontok, int Szel, int Mag),
      { Module.oldal.kepkocka(HEAPU8.subarray(Keppontok, Keppontok + Szel * Mag * 4), Szel, Mag); });
EM_JS(void, web_vaszon, (int Lathato), { Module.oldal.vaszon(Lathato !== 0); });

void MegjelenitoMegnyit(int Szelesseg, int Magassag)
{
    KepSzel = Szelesseg, KepMag = Magassag;
    Nyitva = true;
    Mutatva = Keres = false;
}

void MegjelenitoMutat()
{
    Mutatva = true;
    Keres = Nyitva;
}

void MegjelenitoBezar()
{
    Nyitva = Mutatva = Keres = false;
    if (Lathato) web_vaszon(0);
    Lathato = false;
}

void MegjelenitoLeallit() {}

bool MegjelenitoKer() { return Keres; }

bool MegjelenitoLatszik() { return Lathato; }

void MegjelenitoKepkocka(const uint8_t* Kep)
{
    if (!Nyitva || !Mutatva) return;
    uint32_t Szinek[16];
    for (int I = 0; I < 16; ++I) Szinek[I] = Rgba(PALETTA[I]);
    Keppontok.resize(size_t(KepSzel) * KepMag);
    for (size_t I = 0; I < Keppontok.size(); ++I) Keppontok[I] = Szinek[Kep[I] & 15];
    web_kepkocka(Keppontok.data(), KepSzel, KepMag);
    if (!Lathato) web_vaszon(1);
    Lathato = true;
    Keres = false;
    const double Most = emscripten_get_now();
    KovetkezoKocka = std::max(KovetkezoKocka + KOCKA_KOZ_MS, Most - KOCKA_KOZ_MS / 2);
}

bool AblakBezarasKerve() { return false; }

void MegjelenitoFordulo() { Keres = Nyitva && Mutatva && emscripten_get_now() >= KovetkezoKocka; }
