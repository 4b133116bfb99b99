// The population dynamics of vadonles: one random animal acts and moves per time unit, and the end-state test.
// The order and number of random draws below is what makes a run reproducible; keep them. A step holds the
// generator's place in a local of its own (H), handed back at its end.
#include <utility>

#include "Modell.h"
#include "veletlen.h"

namespace {

constexpr int KERESESI_PROBAK = 18;

// The result of a neighbour search: whether a cell of the wanted state was found, and where.
struct TVanHol {
    bool VanE;
    int16_t SI, SJ;
};

int16_t Szomszed(TVeletlenHely& H, int16_t K) { return static_cast<int16_t>(K + Random(H, 3) - 1); }

// Up to 18 tries at a random neighbour, row offset drawn first; the offset (0, 0) uses up a try. The neighbours of
// the wanted state are looked at once, as the bits of a mask in the order of the offsets' code 3 * (row offset + 1)
// + column offset + 1; with none, all 18 tries fail whatever is drawn, and their 36 draws are passed over.
// Inlined into the step, so that the generator's place stays in a register (WebAssembly keeps a local whose address
// goes to a call in memory).
[[gnu::always_inline]] inline TVanHol SzomszedKereses(TVeletlenHely& H, TCella Keresett, int16_t I, int16_t J)
{
    unsigned Maszk = 0;
    for (int DI = 0; DI < 3; ++DI)
        for (int DJ = 0; DJ < 3; ++DJ) Maszk |= unsigned(Reater[I - 1 + DI][J - 1 + DJ] == Keresett) << (3 * DI + DJ);
    Maszk &= ~(1u << 4);
    if (Maszk == 0) {
        VeletlenAtlepes(H, 2 * KERESESI_PROBAK);
        return {false, I, J};
    }
    for (int K = 1; K <= KERESESI_PROBAK; ++K) {
        const int32_t DI = Random(H, 3), DJ = Random(H, 3);
        if (Maszk >> (3 * DI + DJ) & 1)
            return {true, static_cast<int16_t>(I + DI - 1), static_cast<int16_t>(J + DJ - 1)};
    }
    return {false, I, J};
}

// Prey: may die; otherwise, with an empty neighbour found, may give birth into it.
void ZsakmanyLepes(TVeletlenHely& H, int16_t I, int16_t J)
{
    if (Random(H) < ZsH) {
        Reater[I][J] = URES;
        --ZsDb;
        return;
    }
    const TVanHol Hely = SzomszedKereses(H, URES, I, J);
    if (Hely.VanE && Random(H) < ZsSz) {
        Reater[Hely.SI][Hely.SJ] = ZSAKMANY;
        ++ZsDb;
    }
}

// Predator: with prey found and survived, eats it and may turn its cell into a new predator; else dies.
void RagadozoLepes(TVeletlenHely& H, int16_t I, int16_t J)
{
    const TVanHol Zsakmany = SzomszedKereses(H, ZSAKMANY, I, J);
    if (Zsakmany.VanE && !(Random(H) < RaH)) {
        if (Random(H) < RaSz) {
            Reater[Zsakmany.SI][Zsakmany.SJ] = RAGADOZO;
            ++RaDb;
        } else {
            Reater[Zsakmany.SI][Zsakmany.SJ] = URES;
        }
        --ZsDb;
        return;
    }
    Reater[I][J] = URES;
    --RaDb;
}

// The acting cell swaps its contents with a random non-wall neighbour, or with itself.
void Mozgas(TVeletlenHely& H, int16_t I, int16_t J)
{
    int16_t R, C;
    do {
        R = Szomszed(H, I);
        C = Szomszed(H, J);
    } while (Reater[R][C] == FAL);
    std::swap(Reater[I][J], Reater[R][C]);
}

}  // namespace

void SzimulaciosLepes()
{
    TVeletlenHely H = VeletlenHely;
    int16_t I, J;
    do {
        I = static_cast<int16_t>(Random(H, N) + 1);
        J = static_cast<int16_t>(Random(H, M) + 1);
    } while (Reater[I][J] != RAGADOZO && Reater[I][J] != ZSAKMANY);
    if (Reater[I][J] == RAGADOZO)
        RagadozoLepes(H, I, J);
    else
        ZsakmanyLepes(H, I, J);
    Mozgas(H, I, J);
    VeletlenHely = H;
    ZsAtl += ZsDb;
    RaAtl += RaDb;
}

bool VegAllapot() { return ZsDb == 0 || RaDb == 0; }
