// The summary table: runs, the three ways of ending, and the median and quartiles of the end time, aligned.
#include "Osszegzes.h"

#include <algorithm>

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

std::string OsszegzoTabla(const std::vector<TSorFutasai>& Sorok)
{
    std::vector<std::vector<std::string>> Tabla = {{
        "Sor", std::string("Futás"_cp), std::string("Ragadozók kihaltak"_cp), std::string("Zsákmány kihalt"_cp),
        "MaxT-ig", std::string("T medián"_cp), std::string("T alsó kvartilis"_cp), std::string("T felső kvartilis"_cp)}};
    for (const TSorFutasai& S : Sorok) {
        if (S.Eredmenyek.empty()) continue;
        int64_t Db[3] = {};
        std::vector<int64_t> Idok;
        for (const TEredmeny& E : S.Eredmenyek) ++Db[E.Vege], Idok.push_back(E.T);
        std::sort(Idok.begin(), Idok.end());
        Tabla.push_back({std::to_string(S.Sor), std::to_string(Idok.size()), std::to_string(Db[VEGE_RAGADOZOK]),
                         std::to_string(Db[VEGE_ZSAKMANY]), std::to_string(Db[VEGE_MAXT]), RovidSzam(Kvantilis(Idok, 0.5)),
                         RovidSzam(Kvantilis(Idok, 0.25)), RovidSzam(Kvantilis(Idok, 0.75))});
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
