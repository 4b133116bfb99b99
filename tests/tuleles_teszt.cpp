// The summary's statistics against R's survival package: the figures of tests/kiserlet/tuleles_r.csv, which
// tests/kiserlet/tuleles_r.R computed from the data sets of tuleles_adatok.csv, to 1e-9.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Eloszlasok.h"
#include "LogRang.h"
#include "Mezok.h"
#include "Osszegzes.h"
#include "Tabla.h"
#include "Tuleles.h"

namespace {

std::vector<std::string> Sorai(const std::string& Nev)
{
    std::ifstream Be(std::string(VADONLES_TESZT_KISERLET) + "/" + Nev);
    EXPECT_TRUE(Be) << Nev;
    std::vector<std::string> Ki;
    for (std::string S; std::getline(Be, S);) Ki.push_back(S);
    if (!Ki.empty()) Ki.erase(Ki.begin());  // the header
    return Ki;
}

// A data set: its MaxT and its rows' runs.
struct TEset {
    int64_t MaxT = 0;
    std::map<int, std::vector<TEredmeny>> Sorok;
};

std::map<std::string, TEset> Esetek()
{
    std::map<std::string, TEset> Ki;
    for (const std::string& S : Sorai("tuleles_adatok.csv")) {
        std::string_view M = S;
        const std::string Nev(Mezo(M));
        int64_t MaxT = 0, T = 0;
        int Sor = 0;
        EXPECT_TRUE(Szam(Mezo(M), MaxT) && Szam(Mezo(M), Sor) && Szam(Mezo(M), T)) << S;
        const std::string_view Vege = Mezo(M);
        const int32_t V = Vege == "ragadozok" ? VEGE_RAGADOZOK : Vege == "zsakmany" ? VEGE_ZSAKMANY : VEGE_MAXT;
        Ki[Nev].MaxT = MaxT;
        Ki[Nev].Sorok[Sor].push_back({T, V, 0, 0, 0, 0});
    }
    return Ki;
}

// A figure of the summary: Ertek as written (empty: none), and its AlsoKorlat.
struct TAbra {
    std::string Ertek;
    bool Also;
};

// The summary of a data set, by row and statistic, and the curves' value at any time beside it.
std::map<std::pair<int, std::string>, TAbra> Osszegzes(const TEset& E)
{
    const int Utolso = E.Sorok.rbegin()->first;
    std::vector<TKiserletSor> Sorok;
    std::string Hiba;
    EXPECT_TRUE(TablaErtelmezes("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n10;10;1;1.." + std::to_string(Utolso) +
                                    ";0.5;0.5;0.5;0.5;" + std::to_string(E.MaxT) + "\n",
                                "t.csv", Sorok, Hiba));
    std::vector<TSorFutasai> Futasok;
    for (const auto& [Sor, Eredmenyek] : E.Sorok) Futasok.push_back({Sor, Eredmenyek});
    std::map<std::pair<int, std::string>, TAbra> Ki;
    std::istringstream Be(OsszegzoFajl(Sorok, Futasok));
    std::string S;
    std::getline(Be, S);
    while (std::getline(Be, S)) {
        std::string_view M = S;
        int Sor = 0;
        EXPECT_TRUE(Szam(Mezo(M), Sor));
        for (int K = 0; K < 9; ++K) Mezo(M);
        const std::string Nev(Mezo(M)), Ertek(Mezo(M));
        Ki[{Sor, Nev}] = {Ertek, Mezo(M) == "1\r"};
    }
    return Ki;
}

// The value of a curve's figure named as the summary names it ("TulelesAlso@25", "ZsakmanyCIF@7"), at any time.
bool GorbeErteke(const std::vector<TEredmeny>& Futasok, const std::string& Nev, double& V)
{
    const size_t Kukac = Nev.find('@');
    if (Kukac == std::string::npos) return false;
    const double T = std::stod(Nev.substr(Kukac + 1));
    const std::string Alap = Nev.substr(0, Kukac);
    const TTulelesLepes L = TulelesIdoben(KaplanMeier(Futasok), T);
    const TOkLepes O = TulelesIdoben(HalmozottElofordulas(Futasok), T);
    const std::map<std::string, double> Ertekek = {
        {"Tuleles", L.S}, {"TulelesAlso", L.Also}, {"TulelesFelso", L.Felso},
        {"RagadozokCIF", O.F[VEGE_RAGADOZOK]}, {"RagadozokCIFAlso", O.Also[VEGE_RAGADOZOK]},
        {"RagadozokCIFFelso", O.Felso[VEGE_RAGADOZOK]}, {"ZsakmanyCIF", O.F[VEGE_ZSAKMANY]},
        {"ZsakmanyCIFAlso", O.Also[VEGE_ZSAKMANY]}, {"ZsakmanyCIFFelso", O.Felso[VEGE_ZSAKMANY]}};
    const auto Hol = Ertekek.find(Alap);
    if (Hol == Ertekek.end()) return false;
    V = Hol->second;
    return true;
}

// The statistic a figure belongs to, for the report of differences: its name without the time and the edge.
std::string Csalad(std::string Nev)
{
    Nev = Nev.substr(0, Nev.find('@'));
    for (const char* Vege : {"Also", "Felso"})
        if (Nev.size() > std::string(Vege).size() && Nev.ends_with(Vege))
            return Nev.substr(0, Nev.size() - std::string(Vege).size()) + " (interval)";
    return Nev;
}

}  // namespace

TEST(TulelesR, EveryFigureAgreesWithRsSurvivalPackage)
{
    const std::map<std::string, TEset> Adatok = Esetek();
    std::map<std::string, std::map<std::pair<int, std::string>, TAbra>> Osszegzesek;
    for (const auto& [Nev, E] : Adatok) Osszegzesek[Nev] = Osszegzes(E);
    std::map<std::string, double> Legnagyobb;  // the largest difference by statistic
    size_t Db = 0;
    for (const std::string& S : Sorai("tuleles_r.csv")) {
        std::string_view M = S;
        const std::string Eset(Mezo(M));
        int Sor = 0;
        ASSERT_TRUE(Szam(Mezo(M), Sor)) << S;
        const std::string Nev(Mezo(M)), Ertek(Mezo(M));
        SCOPED_TRACE(S);
        ASSERT_TRUE(Adatok.count(Eset));
        double Sajat;
        const auto Hol = Osszegzesek[Eset].find({Sor, Nev});
        if (Hol != Osszegzesek[Eset].end()) {
            // R's NA is an empty figure; a quantile not reached is marked as a lower bound.
            EXPECT_EQ(Hol->second.Ertek.empty(), Ertek.empty());
            if (Nev.find("KM") != std::string::npos) {
                EXPECT_EQ(Hol->second.Also, Ertek.empty());
            }
            if (Ertek.empty() || Hol->second.Ertek.empty()) {
                ++Db;
                continue;
            }
            Sajat = std::stod(Hol->second.Ertek);
        } else {
            ASSERT_TRUE(GorbeErteke(Adatok.at(Eset).Sorok.at(Sor), Nev, Sajat)) << "not in the summary";
        }
        const double Elteres = std::abs(Sajat - std::stod(Ertek));
        EXPECT_LE(Elteres, 1e-9);
        Legnagyobb[Csalad(Nev)] = std::max(Legnagyobb[Csalad(Nev)], Elteres);
        ++Db;
    }
    EXPECT_GT(Db, 1000u);
    std::printf("The largest difference from R, by statistic, over %zu figures:\n", Db);
    for (const auto& [Nev, E] : Legnagyobb) std::printf("  %-28s %.3g\n", Nev.c_str(), E);
}
