// The cause chart: each way of dying out in a plot of its own, the rows' cumulative incidence over their bands.
#include "Okok.h"

#include "Idoabra.h"
#include "Rajzlap.h"
#include "Tuleles.h"
#include "nyelv.h"

namespace {

// The plots' height; the left one from BAL, KOZ between the two.
constexpr double MAG = 440, BAL = 110, KOZ = 130;

}  // namespace

// Everything the sheet's height depends on is measured first, because RajzlapNyitas fixes the
// SVG's size before anything is drawn.
void OkokRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                  const TGrafikonBeallitas& Beallitas)
{
    const std::string Azonosak = AzonosakSzovege(Sorok, Futasok);
    const TKulcs K = Kulcs(Sorok, Futasok, Beallitas.Vilagos,
                           "Sávok: 95 %-os konfidenciasáv (Aalen-Johansen, log skála; 0 % és 100 % mellett pontos "
                           "binomiális); függőleges jel: MaxT-ig élő futások (cenzúra)"_t);
    const TIdotengely Ido = Idotengely(Sorok, Futasok, Beallitas.LogIdo);
    const double Felso = FejlecMagassag(Azonosak) + 10 + ABRA_FOLOTT;
    // Jobb keeps room for the last tick label, and the two plots split the rest equally after BAL
    // and KOZ. For example, a margin of 40 gives Jobb = 1160 and Szel = (1160 − 110 − 130) / 2 =
    // 460.
    const double Jobb = LAP_SZEL - JobbMargo(Ido), Szel = (Jobb - BAL - KOZ) / 2;
    const TAbra Abrak[2] = {{BAL, Felso, BAL + Szel, Felso + MAG, Ido}, {Jobb - Szel, Felso, Jobb, Felso + MAG, Ido}};
    const double KulcsFelso = Felso + MAG + ABRA_ALATT + 16;
    RajzlapNyitas(LAP_SZEL, int(KulcsFelso) + KulcsMagassag(K) + 16, Beallitas.Vilagos);
    Fejlec("Melyik faj halt ki: a futások aránya az idő függvényében"_t, Azonosak);
    AbraTengelyek(Abrak[0], "Ragadozók kihaltak"_t);
    AbraTengelyek(Abrak[1], "Zsákmány kihalt"_t);
    const double Fedes = SavFedes(Futasok.size());
    // Two passes: every row's bands first, then every row's curves, so that no band is painted
    // over another row's curve.
    for (const bool Gorbek : {false, true})
        for (size_t R = 0; R < Futasok.size(); ++R) {
            // The incidence is computed once per row per pass and serves both species' plots.
            const std::vector<TOkLepes> Ok = HalmozottElofordulas(Futasok[R].Eredmenyek);
            // Sor counts from 1, so it is one past the row's index in Sorok.
            const int64_t SorMaxT = Sorok[size_t(Futasok[R].Sor - 1)].MaxT;
            for (const int Faj : {VEGE_RAGADOZOK, VEGE_ZSAKMANY}) {
                TLepcsok L;
                for (const TOkLepes& O : Ok) L.push_back({O.T, O.F[Faj], O.Also[Faj], O.Felso[Faj]});
                const TAbra& A = Abrak[Faj == VEGE_RAGADOZOK ? 0 : 1];
                // The suffix keeps the same row's elements in the two plots apart in the SVG.
                const std::string Nev = std::to_string(Futasok[R].Sor) + (Faj == VEGE_RAGADOZOK ? "-ra" : "-zs");
                // K.Stilus is indexed by R, the place in Futasok, which is also how Kulcs built it
                // from the same lists.
                if (Gorbek) GorbeRajz(A, L, SorMaxT, K.Stilus[R], Nev, CenzuraIdok(Futasok[R].Eredmenyek));
                else SavRajz(A, L, SorMaxT, K.Stilus[R].Szin, Fedes, Nev);
            }
        }
    KulcsRajz(K, Sorok, Futasok, KulcsFelso);
    RajzlapZaras();
}
