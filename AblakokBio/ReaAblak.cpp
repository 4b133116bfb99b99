// The territory window. The whole grid is drawn row by row in one viewport, pixel for pixel as cell by cell.
#include "ReaAblak.h"

#include <cstring>

#include "Kepernyo.h"
#include "Rajz.h"
#include "nyelv.h"

namespace {

constexpr uint8_t SZINEK[4] = {FSZIN, RASZIN, ZSSZIN, USZIN};  // indexed by TCella

// Sixteen cells a time, as SZINEK[cell] by byte-wise comparisons, which compile to plain vector code. False when
// the row holds a value outside the four states, whose colour is then not to be written: the states are 0..3,
// so a bit above the lowest two in any cell tells it.
using TTizenhat = uint8_t __attribute__((vector_size(16)));

bool SorSzinei(const TCella* Cellak, uint8_t* Szinek, int Db)
{
    TTizenhat Bitek = {};
    int J = 0;
    for (; J + 16 <= Db; J += 16) {
        TTizenhat C;
        std::memcpy(&C, Cellak + J, 16);
        TTizenhat Sz = {};
        for (uint8_t Allapot = FAL; Allapot <= URES; ++Allapot) Sz |= TTizenhat(C == Allapot) & SZINEK[Allapot];
        Bitek |= C;
        std::memcpy(Szinek + J, &Sz, 16);
    }
    uint8_t Maradek = 0;
    for (; J < Db; ++J) {
        Maradek |= Cellak[J];
        Szinek[J] = SZINEK[Cellak[J] & URES];
    }
    uint64_t Felek[2];
    std::memcpy(Felek, &Bitek, 16);
    return ((Felek[0] | Felek[1] | Maradek) & ~uint64_t{URES * 0x0101010101010101}) == 0;
}

// Row I in the runs of its cells that hold one of the four states: the others draw nothing, as cell by cell.
void SorReszenkent(int I, const TCella* Cellak, const uint8_t* Szinek, int Db)
{
    for (int J = 0; J < Db;) {
        int K = J;
        while (K < Db && Cellak[K] <= URES) ++K;
        if (K > J) SorIras(J, I, Szinek + J, K - J);
        J = K + 1;
    }
}

// The viewport whose (0, 0) is the wall cell at the top left; false when the surface refuses it.
bool CellaNezet(const TAblak& A, int16_t N, int16_t M)
{
    const TCellaNezet C = ReaterCellaNezet(A, N, M);
    return Nezet(C.X1, C.Y1, C.X2, C.Y2);
}

}  // namespace

TCellaNezet ReaterCellaNezet(const TAblak& A, int16_t N, int16_t M)
{
    const int32_t H = BetuMag();
    return {(A.BFX + A.JAX - M) / 2, 4 * H + (A.JAY - A.BFY - H) / 2 - N / 2, (A.BFX + A.JAX + M + 2) / 2, A.JAY};
}

void ReaAblakLetrehozas(TAblak& TerAblak, uint16_t BX, uint16_t BY, uint16_t JX, uint16_t JY, std::string_view, uint8_t Sz)
{
    TerAblak.BFX = BX, TerAblak.BFY = BY, TerAblak.JAX = JX, TerAblak.JAY = JY;
    TerAblak.Szin = Sz;
    Ertekadas(TerAblak.Cim, "Reakciótér"_t);
}

void ReaterAblakRajzolas(TAblak& TerAblak) { AblakKeretRajzolas(TerAblak.BFX, TerAblak.BFY, TerAblak.JAX, TerAblak.JAY, TerAblak.Cim); }

void ReaIdoKiiras(TAblak& TerAblak, TIdo T) { AblakIdoKiiras(TerAblak.BFX, TerAblak.BFY, T); }

void ReszecskeRajzolas(TAblak& TerAblak, int16_t N, int16_t M, int16_t I, int16_t J, TCella C)
{
    if (UzemMod == CSENDES) return;
    if (CellaNezet(TerAblak, N, M) && C <= URES) Pont(J, I, SZINEK[C]);
    TeljesNezet();
}

void ReaterUjraRajzol(TAblak& TerAblak, const TReater& Reater, int16_t N, int16_t M, TIdo T)
{
    ReaIdoKiiras(TerAblak, T);
    if (CellaNezet(TerAblak, N, M)) {
        const int Szel = Tartomanyban<int>(M + 2, 2, MAXM + 2);
        uint8_t Sor[MAXM + 2];
        for (int I = 0; I <= N + 1; ++I) {
            const TCella* Cellak = Elem(Reater, I);
            if (SorSzinei(Cellak, Sor, Szel)) SorIras(0, I, Sor, Szel);
            else SorReszenkent(I, Cellak, Sor, Szel);
        }
    }
    TeljesNezet();
}
