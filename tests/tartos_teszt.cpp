// A long run under the sanitizers: 20 million time units of the program's loop in quiet mode on 250 x 250, the
// counts checked against the territory every period, and the run log whole at the end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Vadonles.h"
#include "bemenet.h"
#include "futas_kezdete.h"
#include "grafika.h"
#include "munkakonyvtar.h"
#include "veletlen.h"

namespace {

constexpr int32_t HOSSZ = 20'000'000;

// Entries under which both species live past HOSSZ with the fixed seed, then quiet mode.
const char* const BEJEGYZESEK = "250\n250\n5000\n20000\n0.5\n0.1\n0.3\n0.05\nc";

TEST(Tartos, TwentyMillionQuietUnitsKeepTheCountsAndTheLog)
{
    TMunkakonyvtar Munka;
    TFolyamKonzol Konzol(BEJEGYZESEK);
    FutasKezdete();
    int64_t Ellenorzesek = 0;
    while (!Vegee() && T < HOSSZ) {
        ++T;
        SzimulaciosLepes();
        EredmenyMegjelenites();
        if (T % IDODIAGVALT != 0) continue;
        int32_t Ra = 0, Zs = 0;
        for (int I = 1; I <= N; ++I)
            for (int J = 1; J <= M; ++J) {
                Ra += Reater[I][J] == RAGADOZO;
                Zs += Reater[I][J] == ZSAKMANY;
            }
        ASSERT_EQ(RaDb, Ra) << "T = " << T;
        ASSERT_EQ(ZsDb, Zs) << "T = " << T;
        ++Ellenorzesek;
    }
    ASSERT_EQ(T, HOSSZ) << "the species no longer live side by side for the whole soak: choose other entries";
    EXPECT_EQ(UzemMod, CSENDES);
    EXPECT_EQ(Ellenorzesek, HOSSZ / IDODIAGVALT);
    Zaras();

    // The header of 7 lines, a line for T = 0 and for every period, and the two closing lines.
    std::istringstream Naplo(Munka.Tartalom("Ragadozas_250x250.csv"));
    std::string Sor, Utolso;
    int64_t Sorok = 0;
    int32_t Elozo = -IDODIAGVALT;
    while (std::getline(Naplo, Sor)) {
        if (++Sorok <= 7 || Sor.rfind("Veg-ido:", 0) == 0 || Sor.rfind("Ossz futasi ido:", 0) == 0) continue;
        const int32_t Ido = std::stoi(Sor);
        ASSERT_EQ(Ido, Elozo + IDODIAGVALT) << "a period line missing or out of order before: " << Sor;
        Elozo = Ido;
        Utolso = Sor;
    }
    EXPECT_EQ(Sorok, 7 + 1 + HOSSZ / IDODIAGVALT + 2);
    EXPECT_EQ(Utolso.rfind(std::to_string(HOSSZ) + ";" + std::to_string(RaDb) + ";" + std::to_string(ZsDb) + ";", 0), 0u)
        << Utolso;
}

}  // namespace
