// Languages: the choice from the environment, the placeholders, and every language's texts in their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Vadonles.h"
#include "bemenet.h"
#include "katalogus.h"
#include "kodlap.h"
#include "Rajz.h"
#include "rajz.h"

namespace {

// The message-language variables as a test sets them, put back afterwards.
struct TKornyezet {
    static constexpr const char* NEVEK[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::string> Regi;
    TKornyezet()
    {
        for (const char* Nev : NEVEK) {
            const char* E = std::getenv(Nev);
            Regi.push_back(E ? std::string(E) + '=' : "");
            unsetenv(Nev);
        }
    }
    ~TKornyezet()
    {
        for (int I = 0; I < 4; ++I)
            if (Regi[I].empty()) unsetenv(NEVEK[I]);
            else setenv(NEVEK[I], Regi[I].substr(0, Regi[I].size() - 1).c_str(), 1);
        NyelvBeallitas("hu");
    }
};

std::vector<std::string> Nyelvek()
{
    std::vector<std::string> K = {"hu"};
    for (int I = 0; I < KATALOGUS_DB; ++I) K.push_back(KATALOGUSOK[I].Kod);
    return K;
}

}  // namespace

TEST(Nyelv, ChosenAsTheSystemChoosesItsMessageLanguage)
{
    struct TEset {
        const char *Language, *LcAll, *LcMessages, *Lang, *Vart;
    } ESETEK[] = {
        {"", "", "", "", "hu"},
        {"", "", "", "C.UTF-8", "hu"},
        {"", "", "", "POSIX", "hu"},
        {"", "", "", "hu_HU.UTF-8", "hu"},
        {"", "", "", "en_GB.UTF-8", "en"},
        {"", "", "", "en", "en"},
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "", "fr_FR.UTF-8", "hu"},      // no catalogue: the program's own language
        {"en", "", "", "C.UTF-8", "hu"},        // the C locale outweighs LANGUAGE, as for every program
        {"fr:en", "", "", "hu_HU.UTF-8", "en"}, // the first of the list that has a catalogue
        {"hu:en", "", "", "en_GB.UTF-8", "hu"},
        {"", "en_US.UTF-8", "", "hu_HU.UTF-8", "en"},
        {"", "C", "", "en_GB.UTF-8", "hu"},
        {"", "", "en_IE.UTF-8@euro", "hu_HU.UTF-8", "en"},
    };
    for (const TEset& E : ESETEK) {
        TKornyezet K;
        const char* Ertekek[4] = {E.Language, E.LcAll, E.LcMessages, E.Lang};
        for (int I = 0; I < 4; ++I)
            if (*Ertekek[I]) setenv(TKornyezet::NEVEK[I], Ertekek[I], 1);
        NyelvValasztas();
        EXPECT_EQ(NyelvKod(), E.Vart) << E.Language << "|" << E.LcAll << "|" << E.LcMessages << "|" << E.Lang;
    }
}

// What the catalogues hold, and that the programs read them as the page does: tests/katalogus_teszt.py.
TEST(Nyelv, PlaceholdersFilledInTheOrderOfTheirNumbers)
{
    EXPECT_EQ(Kitolt("%2 és %1, %3 %", {"a", "b"}), "b és a, %3 %");
}

// A text beside a count in the form its language gives the count: English tells one from more, Hungarian has the
// one form after every number.
TEST(Nyelv, ACountTakesItsLanguagesForm)
{
    constexpr auto SZOVEG = "Sebességváltás: %1 időegység/mp (%2,%3)"_tn;
    const struct {
        const char* Kod;
        uint64_t Db;
        std::string Vart;
    } ESETEK[] = {
        {"en", 1, "Speed change: %1 time unit/s (time %2, key %3)"},
        {"en", 2, "Speed change: %1 time units/s (time %2, key %3)"},
        {"en", 0, "Speed change: %1 time units/s (time %2, key %3)"},
        {"en", 21, "Speed change: %1 time units/s (time %2, key %3)"},
        {"hu", 1, std::string("Sebességváltás: %1 időegység/mp (%2,%3)"_cp)},
        {"hu", 2, std::string("Sebességváltás: %1 időegység/mp (%2,%3)"_cp)},
    };
    for (const auto& E : ESETEK) {
        ASSERT_TRUE(NyelvBeallitas(E.Kod));
        EXPECT_EQ(SZOVEG(E.Db), E.Vart) << E.Kod << " " << E.Db;
        EXPECT_EQ(Forditas(SZOVEG.Magyar), Forditas(SZOVEG.Magyar, 1)) << E.Kod << ": without a count, the first form";
    }
    NyelvBeallitas("hu");
}

// Each language's titles, fields, key line and prompts, with the widest values they are shown with.
TEST(Nyelv, EveryTextFitsItsPlaceOnTheScreen)
{
    for (const std::string& Kod : Nyelvek()) {
        ASSERT_TRUE(NyelvBeallitas(Kod));
        FrissFelulet(800, 600);
        N = M = 250, Ra0 = 31250, Zs0 = 31250, RaDb = ZsDb = 31250;
        RaSz = RaH = ZsSz = ZsH = 0.125;
        UzemMod = LEPESENKENTI;
        AblakokLetrehozasa();
        const int W = BetuSzel();
        const auto Cim = [&](const auto& A, std::string_view C) {
            EXPECT_LT(C.size(), size_t(MAXCIMHOSSZ)) << Kod << ": a title cut short: " << C;
            EXPECT_LE(int(C.size()) * W, A.JAX - A.BFX - 2 * W) << Kod << ": a title wider than its window: " << C;
        };
        Cim(TerAblak, TerAblak.Cim), Cim(KarAblak, KarAblak.Cim), Cim(XYDiag, XYDiag.Cim);
        Cim(Graf1, Graf1.Cim), Cim(Graf2, Graf2.Cim);
        for (int Mod = NORMAL; Mod <= VEGE; ++Mod) {
            KarAblakUjErtek(KarAblak, "Üzemmód"_t, Forditas(SUzemmodok[Mod]));
            for (int I = 1; I <= KarAblak.AdatDb; ++I) {
                const std::string Sor = std::string(std::string_view(KarAblak.Adatok[I].Nev)) + ":" +
                                        std::string(std::string_view(KarAblak.Adatok[I].Ert));
                EXPECT_LE(int(Sor.size()) * W, KarAblak.JAX - KarAblak.BFX - 20) << Kod << ": " << Sor;
            }
        }
        EXPECT_LE(int(std::string_view(HELPSOR).size()) * W, GetMaxX() - 20) << Kod << ": the key line";
        TFolyamKonzol Konzol("250\n250\n31250\n31250\n1\n1\n1\n1\n");
        ParameterBekeres();
        const std::string Ki = Utf8BolCp852(Konzol.Kimenet());  // a byte a column
        for (size_t Eleje = 0, Vege; Eleje < Ki.size(); Eleje = Vege + 1) {
            Vege = std::min(Ki.find('\n', Eleje), Ki.size());
            EXPECT_LE(Vege - Eleje, 80u) << Kod << ": a prompt and its entry: " << Cp852BolUtf8(Ki.substr(Eleje, Vege - Eleje));
        }
    }
    NyelvBeallitas("hu");
}
