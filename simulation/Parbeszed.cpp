// The parameter dialog: eight entries, each asked again until it is acceptable; the page is told why it was not.
#include <array>
#include <limits>
#include <string>

#include "Tartomany.h"
#include "Vadonles.h"
#include "kilepes.h"
#include "konzol.h"
#include "oldal_jelzes.h"

namespace {

// The entries as accepted, by their short names, for the page.
enum TBejegyzes { BN, BM, BRA0, BZS0, BRASZ, BRAH, BZSSZ, BZSH, BEJEGYZESEK_DB };
std::array<TOldalBejegyzes, BEJEGYZESEK_DB> Bejegyzesek{
    {{"N", {}}, {"M", {}}, {"Ra0", {}}, {"Zs0", {}}, {"RaSz", {}}, {"RaH", {}}, {"ZsSz", {}}, {"ZsH", {}}}};

// A refused line: Szam, whether it began with a number (outside the range then).
void Elutasitas(TBejegyzes B, bool Szam)
{
    const std::string& Sor = OlvasottSor();
    const bool Ures = Sor.find_first_not_of(" \t") == std::string::npos;
    OldalElutasitva(Bejegyzesek[B].Nev,
                    Szam ? TElutasitas::TARTOMANY : Ures ? TElutasitas::URES : TElutasitas::NEM_SZAM, Sor);
}

// A whole number in 1..Felso that the variable can hold; the bound stands after the prompt.
template <typename TValtozo>
void EgeszBekeres(TValtozo& Valtozo, TBejegyzes B, std::string_view Kerdes, int32_t Felso)
{
    for (;;) {
        Write(Kerdes);
        Write(int64_t{Felso}, 3);
        Write("]");
        OldalBejegyzes(Bejegyzesek[B].Nev, 1, Felso);
        int64_t Ertek = 0;
        ReadLn(Ertek);
        const bool Szam = IOResult() == 0;
        if (Szam && Ertek >= 1 && Ertek <= Felso && Ertek <= std::numeric_limits<TValtozo>::max()) {
            Valtozo = Szukit<TValtozo>(Ertek);
            Bejegyzesek[B].Szoveg = OlvasottSor();
            return;
        }
        Elutasitas(B, Szam);
    }
}

// A probability, 0 and 1 included.
void ValoszinusegBekeres(double& Valtozo, TBejegyzes B, std::string_view Kerdes)
{
    for (;;) {
        Write(Kerdes);
        OldalBejegyzes(Bejegyzesek[B].Nev, 0, 1);
        double Ertek = 0;
        ReadLn(Ertek);
        const bool Szam = IOResult() == 0;
        if (Szam && Ertek >= 0 && Ertek <= 1) {
            Valtozo = Ertek;
            Bejegyzesek[B].Szoveg = OlvasottSor();
            return;
        }
        Elutasitas(B, Szam);
    }
}

}  // namespace

void ParameterBekeres()
{
    for (;;) {
        EgeszBekeres(N, BN, "A territórium függôleges mérete? [1-"_t, MAXN);
        EgeszBekeres(M, BM, "A territórium vizszintes mérete? [1-"_t, MAXM);
        const int32_t Terulet = int32_t{N} * M;
        EgeszBekeres(Ra0, BRA0, "A ragadozók száma? [1-"_t, Terulet);
        if (Terulet - Ra0 >= 1) break;
        // No room is left for a single prey animal: no entry could be accepted, so start again.
        WriteLn("A ragadozók kitöltik a territóriumot, nem marad hely zsákmánynak. Kezdjük újra!"_t);
    }
    EgeszBekeres(Zs0, BZS0, "A zsákányok száma? [1-"_t, int32_t{N} * M - Ra0);
    ValoszinusegBekeres(RaSz, BRASZ, "Ragadozó szülési valószínűsége? [0..1]"_t);
    ValoszinusegBekeres(RaH, BRAH, "Ragadozó halálozási valószínűsége? [0..1]"_t);
    ValoszinusegBekeres(ZsSz, BZSSZ, "Zsákmány szülési valószínűsége? [0..1]"_t);
    ValoszinusegBekeres(ZsH, BZSH, "Zsákmány halálozási valószínűsége? [0..1]"_t);
    OldalBejegyzesek(Bejegyzesek);
}
