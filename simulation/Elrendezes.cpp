// The main screen's layout: five windows placed in design coordinates, their titles and settings, the information fields.
#include <algorithm>

#include "Tartomany.h"
#include "Vadonles.h"
#include "oldal_jelzes.h"
#include "szamiras.h"

namespace {

uint16_t X(int16_t Tervezett) { return Szukit<uint16_t>(TP2FP_X(Tervezett)); }
uint16_t Y(int16_t Tervezett) { return Szukit<uint16_t>(TP2FP_Y(Tervezett)); }

TSzoveg<255> Valoszinuseg(double P) { return ValosStr(P, VALOSZINUSEG_SZELESSEG, VALOSZINUSEG_TIZEDES); }

// A title that names the period, cut to the title's room.
TCim Cim(std::string_view Minta) { return Szoveg<MAXCIMHOSSZ>(Kitolt(Minta, {EgeszStr(IDODIAGVALT)})); }

// A window of the toolkit within its frame, below its title row, whose words the page says in its own.
template <class TA>
TOldalAblak AblakTeglalap(std::string_view Nev, const TA& A)
{
    const int Teteje = AblakCimSorAlja(A.BFY) + 1;
    return {Nev, A.BFX, Teteje, A.JAX - A.BFX + 1, A.JAY - Teteje + 1};
}

// The page shows the windows apart, each from its rectangle in the frame; the territory as its cells only.
void AblakokAzOldalnak()
{
    const TCellaNezet C = ReaterCellaNezet(TerAblak, Szukit<int16_t>(N), Szukit<int16_t>(M));
    const TOldalAblak Ablakok[] = {
        {"terulet", C.X1, C.Y1, std::min<int>(M + 2, C.X2 - C.X1 + 1), std::min<int>(N + 2, C.Y2 - C.Y1 + 1)},
        AblakTeglalap("ragadozok", Graf1), AblakTeglalap("zsakmanyok", Graf2), AblakTeglalap("xy", XYDiag),
        AblakTeglalap("info", KarAblak),
    };
    OldalAblakok(Ablakok, IDODIAGVALT);
}

}  // namespace

void AblakokLetrehozasa()
{
    ReaAblakLetrehozas(TerAblak, X(10), Y(20), X(210), Y(240), "Territórium"_t, 15);
    KarAblakLetrehozas(KarAblak, X(430), Y(20), X(630), Y(240), "Információk"_t, 15);
    KarAblakUjMezo(KarAblak, "Üzemmód"_t, Forditas(SUzemmodok[UzemMod]));
    KarAblakUjMezo(KarAblak, "N", EgeszStr(N));
    KarAblakUjMezo(KarAblak, "M", EgeszStr(M));
    KarAblakUjMezo(KarAblak, "Ra0", EgeszStr(Ra0));
    KarAblakUjMezo(KarAblak, "Zs0", EgeszStr(Zs0));
    KarAblakUjMezo(KarAblak, "RaSz", Valoszinuseg(RaSz));
    KarAblakUjMezo(KarAblak, "RaH", Valoszinuseg(RaH));
    KarAblakUjMezo(KarAblak, "ZsSz", Valoszinuseg(ZsSz));
    KarAblakUjMezo(KarAblak, "ZsH", Valoszinuseg(ZsH));
    KarAblakUjMezo(KarAblak, "RaDb", EgeszStr(RaDb));
    KarAblakUjMezo(KarAblak, "ZsDb", EgeszStr(ZsDb));
    XYAblakLetrehozas(XYDiag, X(215), Y(20), X(425), Y(240), Cim("XY-diagram (%1)"_t), 1, 20, 15, 2, 14);
    AblakLetrehozas(Graf1, X(10), Y(250), X(315), Y(460), Cim("Ragadozók száma (%1 idöegységenként)"_t), 0, 1.0, 15);
    AblakLetrehozas(Graf2, X(325), Y(250), X(630), Y(460), Cim("Zsákmányok száma (%1 idöegységenként)"_t), 0, 1.0, 15);
    AblakokAzOldalnak();
}
