// The yardstick: the population dynamics written plainly in one file with std::mt19937, the same draws in the
// same order as the program, so that its speed figures can be given as ratios to this loop.
#include "referencia.h"

#include <random>
#include <utility>

namespace {

enum Cella : uint8_t { FAL, RAGADOZO, ZSAKMANY, URES };

// Each axis holds the M by N cells plus a wall row or column on each side, so N and M can be at
// most 250.
Cella Ter[252][252];
std::mt19937 Gen;
int N, M, RaDb, ZsDb;
double RaSz, RaH, ZsSz, ZsH;

// Maps one 32-bit draw to 0..Hatar-1 by its high product bits, without retrying. For example, with
// Hatar 3, a draw of 2^31 gives (2^31 * 3) >> 32 = 1.
int Egesz(int Hatar) { return static_cast<int>((uint64_t(Gen()) * uint64_t(Hatar)) >> 32); }
// A value in [0, 1), from one draw divided by 2^32.
double Valos() { return Gen() / 4294967296.0; }
// K-1, K or K+1, at one draw each call, so a neighbour costs two draws.
int Szomszed(int K) { return K + Egesz(3) - 1; }

bool Kereses(Cella Keresett, int I, int J, int& SI, int& SJ)
{
    // Up to 18 random neighbours, the cell itself skipped. On failure SI and SJ are left at the
    // last one tried.
    for (int K = 0; K < 18; ++K) {
        SI = Szomszed(I);
        SJ = Szomszed(J);
        if (!(SI == I && SJ == J) && Ter[SI][SJ] == Keresett) return true;
    }
    return false;
}

void Elhelyezes(int Db, Cella Allat)
{
    for (int K = 0; K < Db; ++K) {
        int X, Y;
        // Retries until the cell is empty, so Db must not exceed the empty cells left or the loop
        // never ends.
        do {
            X = Egesz(M) + 1;
            Y = Egesz(N) + 1;
        } while (Ter[Y][X] != URES);
        Ter[Y][X] = Allat;
    }
}

}  // namespace

void ReferenciaIndulas(const TReferenciaBemenet& B)
{
    N = B.N, M = B.M, RaSz = B.RaSz, RaH = B.RaH, ZsSz = B.ZsSz, ZsH = B.ZsH;
    // The default seed on every start, so repeated runs draw the same sequence.
    Gen = std::mt19937();
    for (int I = 0; I <= N + 1; ++I)
        for (int J = 0; J <= M + 1; ++J) Ter[I][J] = (I == 0 || J == 0 || I == N + 1 || J == M + 1) ? FAL : URES;
    Elhelyezes(B.Ra0, RAGADOZO);
    Elhelyezes(B.Zs0, ZSAKMANY);
    RaDb = B.Ra0, ZsDb = B.Zs0;
}

bool ReferenciaLepes()
{
    int I, J;
    // Needs at least one animal on the territory, or this loop never ends.
    do {
        I = Egesz(N) + 1;
        J = Egesz(M) + 1;
    } while (Ter[I][J] != RAGADOZO && Ter[I][J] != ZSAKMANY);
    int SI, SJ;
    if (Ter[I][J] == RAGADOZO) {
        // Kereses draws first, and Valos is drawn only when prey was found; this short-circuit
        // order keeps the draws in step with the program.
        if (Kereses(ZSAKMANY, I, J, SI, SJ) && !(Valos() < RaH)) {
            Ter[SI][SJ] = Valos() < RaSz ? RAGADOZO : URES;
            RaDb += Ter[SI][SJ] == RAGADOZO;
            --ZsDb;
        } else {
            Ter[I][J] = URES;
            --RaDb;
        }
    } else if (Valos() < ZsH) {
        Ter[I][J] = URES;
        --ZsDb;
    } else if (Kereses(URES, I, J, SI, SJ) && Valos() < ZsSz) {
        Ter[SI][SJ] = ZSAKMANY;
        ++ZsDb;
    }
    // May pick the cell itself, which makes the swap a no-op. After a death the swap moves the
    // empty cell.
    do {
        SI = Szomszed(I);
        SJ = Szomszed(J);
    } while (Ter[SI][SJ] == FAL);
    std::swap(Ter[I][J], Ter[SI][SJ]);
    return RaDb == 0 || ZsDb == 0;
}

int64_t ReferenciaFutas(int64_t MaxT, int& Ra, int& Zs)
{
    int64_t T = 0;
    while (T < MaxT && RaDb != 0 && ZsDb != 0) {
        ++T;
        ReferenciaLepes();
    }
    Ra = RaDb, Zs = ZsDb;
    return T;
}
