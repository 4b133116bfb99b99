// The survival chart: a Kaplan–Meier curve per row over its 95 % band with censor marks, the numbers at risk under
// the time axis at its ticks, and the key below.
#include "Grafikon.h"

#include <algorithm>

#include "Idoabra.h"
#include "Rajzlap.h"
#include "Tuleles.h"
#include "nyelv.h"
#include "szamiras.h"

namespace {

constexpr double BAL = 120, MAG = 520;  // the plot
constexpr double SORSZAM_JOBB = BAL - 36;                      // the at-risk table's row numbers end here

}  // namespace

void GrafikonRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                      const TGrafikonBeallitas& Beallitas)
{
    const std::string Azonosak = AzonosakSzovege(Sorok, Futasok);
    const TKulcs K = Kulcs(Sorok, Futasok, Beallitas.Vilagos,
                           "Sávok: 95 %-os konfidenciasáv (Kaplan-Meier, log-log Greenwood; 100 % és 0 % mellett "
                           "pontos binomiális); függőleges jel: MaxT-ig élő futások (cenzúra)"_t);
    const bool Tablazat = K.Soronkent;  // the numbers at risk, a line per row, where the key names every row
    TAbra A{BAL, 0, 0, 0, Idotengely(Sorok, Futasok, Beallitas.LogIdo)};
    A.Jobb = LAP_SZEL - JobbMargo(A.Ido);
    A.Felso = FejlecMagassag(Azonosak) + 10 + ABRA_FOLOTT, A.Also = A.Felso + MAG;
    const double TablaFelso = A.Also + ABRA_ALATT + 6;
    const double KulcsFelso = TablaFelso + (Tablazat ? double(Futasok.size() + 1) * SORMAG + 16 : 0);
    RajzlapNyitas(LAP_SZEL, int(KulcsFelso) + KulcsMagassag(K) + 16, Beallitas.Vilagos);
    Fejlec("Mindkét faj él: a futások aránya az idő függvényében"_t, Azonosak);
    AbraTengelyek(A, "A futások aránya, amelyekben mindkét faj él"_t);
    std::vector<TLepcsok> Gorbek;
    for (const TSorFutasai& F : Futasok) Gorbek.push_back(KaplanMeier(F.Eredmenyek));
    const double Fedes = SavFedes(Futasok.size());
    for (size_t R = 0; R < Futasok.size(); ++R)
        SavRajz(A, Gorbek[R], Sorok[size_t(Futasok[R].Sor - 1)].MaxT, K.Stilus[R].Szin, Fedes, std::to_string(Futasok[R].Sor));
    for (size_t R = 0; R < Futasok.size(); ++R)
        GorbeRajz(A, Gorbek[R], Sorok[size_t(Futasok[R].Sor - 1)].MaxT, K.Stilus[R], std::to_string(Futasok[R].Sor),
                  CenzuraIdok(Futasok[R].Eredmenyek));
    if (Tablazat) {
        // The runs still going at each tick of the time axis, under it; none past a row's MaxT.
        double Y = TablaFelso;
        Felirat(BAL, Y, "Futások kockázatban (T-kor még tartanak):"_t);
        const std::vector<int64_t> Jelek = IdoJelek(A);
        for (size_t R = 0; R < Futasok.size(); ++R) {
            Y += SORMAG;
            VonalMinta(SORSZAM_JOBB - 70, SORSZAM_JOBB - 40, Y + SORMAG / 2.0 - 2, K.Stilus[R]);
            Felirat(SORSZAM_JOBB, Y, std::to_string(Futasok[R].Sor) + ".", JOBBRA);
            for (const int64_t T : Jelek)
                if (T <= Sorok[size_t(Futasok[R].Sor - 1)].MaxT)
                    Felirat(AbraX(A, double(T)), Y, std::string(std::string_view(EgeszStr(KockazatiSzam(Futasok[R].Eredmenyek, T)))),
                            KOZEPRE);
        }
    }
    KulcsRajz(K, Sorok, Futasok, KulcsFelso);
    RajzlapZaras();
}
