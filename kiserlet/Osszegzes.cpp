// The summary table: runs, the three ways of ending, and the median and quartiles of the end time, aligned.
#include "Osszegzes.h"

#include <algorithm>
#include <cmath>

#include "Bejegyzesek.h"

#include "szamiras.h"
#include "szoveg.h"

double Kvantilis(const std::vector<int64_t>& Rendezett, double P)
{
    const double Hely = P * double(Rendezett.size() - 1);
    const size_t Also = static_cast<size_t>(Hely);
    const double Tort = Hely - double(Also);
    if (Also + 1 >= Rendezett.size()) return double(Rendezett.back());
    return double(Rendezett[Also]) + Tort * double(Rendezett[Also + 1] - Rendezett[Also]);
}

bool AlsoKorlat(size_t N, size_t Cenzuralt, double P)
{
    const auto Felso = static_cast<size_t>(std::ceil(P * double(N - 1)));  // the higher of the two values it takes
    return Cenzuralt > 0 && Felso >= N - Cenzuralt;
}

std::string OsszegzoTabla(const std::vector<TKiserletSor>& Sorai, const std::vector<TSorFutasai>& Sorok)
{
    const std::vector<TBejegyzes> Eltero = ElteroBejegyzesek(Sorai, Sorok);
    std::vector<std::vector<std::string>> Tabla = {{"Sor"}};
    for (const TBejegyzes& B : Eltero) Tabla[0].emplace_back(B.Nev);
    Tabla[0].insert(Tabla[0].end(),
                    {std::string("Futás"_cp), std::string("Ragadozók kihaltak"_cp), std::string("Zsákmány kihalt"_cp),
                     "MaxT-ig", std::string("T medián"_cp), std::string("T alsó kvartilis"_cp),
                     std::string("T felső kvartilis"_cp)});
    for (const TSorFutasai& S : Sorok) {
        if (S.Eredmenyek.empty()) continue;
        int64_t Db[3] = {};
        std::vector<int64_t> Idok;
        for (const TEredmeny& E : S.Eredmenyek) ++Db[E.Vege], Idok.push_back(E.T);
        std::sort(Idok.begin(), Idok.end());
        const auto Ertek = [&](double P) {
            return (AlsoKorlat(Idok.size(), size_t(Db[VEGE_MAXT]), P) ? ">= " : "") + RovidSzam(Kvantilis(Idok, P));
        };
        std::vector<std::string>& Sor = Tabla.emplace_back(std::vector<std::string>{std::to_string(S.Sor)});
        for (const TBejegyzes& B : Eltero) Sor.push_back(B.Ertek(Sorai[size_t(S.Sor - 1)]));
        Sor.insert(Sor.end(), {std::to_string(Idok.size()), std::to_string(Db[VEGE_RAGADOZOK]),
                               std::to_string(Db[VEGE_ZSAKMANY]), std::to_string(Db[VEGE_MAXT]), Ertek(0.5), Ertek(0.25),
                               Ertek(0.75)});
    }
    std::vector<size_t> Szelesseg(Tabla[0].size(), 0);
    for (const auto& Sor : Tabla)
        for (size_t K = 0; K < Sor.size(); ++K) Szelesseg[K] = std::max(Szelesseg[K], Sor[K].size());
    std::string Ki;
    for (const auto& Sor : Tabla) {
        for (size_t K = 0; K < Sor.size(); ++K) {
            if (K > 0) Ki += "  ";
            Ki.append(Szelesseg[K] - Sor[K].size(), ' ');
            Ki += Sor[K];
        }
        Ki += '\n';
    }
    return Ki;
}
