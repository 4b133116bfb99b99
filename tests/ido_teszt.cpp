// The time of a long run: past the top of 32 bits the log, the mode-change line and the summary go on counting.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Vadonles.h"
#include "bemenet.h"
#include "futas_kezdete.h"
#include "munkakonyvtar.h"

namespace {

TEST(Ido, ARunGoesOnPastTheTopOfThirtyTwoBits)
{
    constexpr int64_t KEZDET = 2147483600;  // a period end 47 time units below the top of 32 bits
    TMunkakonyvtar Munka;
    Munka.Fajl("vadonles.sum", "T=<@T@>\r\n");
    TFolyamKonzol Konzol("C");
    N = 40, M = 50, Ra0 = 50, Zs0 = 400;
    RaSz = 0.5, RaH = 0.1, ZsSz = 0.3, ZsH = 0.0625;
    BeallitottFutasKezdete(KEZDET);
    while (T < KEZDET + 400) {
        ASSERT_FALSE(Vegee());
        IdoTelik();
        SzimulaciosLepes();
        EredmenyMegjelenites();
    }
    EXPECT_EQ(T, KEZDET + 400);
    EXPECT_EQ(XYDiag.KP, 3);
    UzemMod = VEGE;
    Zaras();
    OsszefoglaloMegjelenites();
    const std::string Naplo = Munka.Tartalom("Ragadozas_40x50.csv");
    EXPECT_NE(Naplo.find("\r\n2147483800;"), std::string::npos) << Naplo;
    EXPECT_NE(Naplo.find("\r\n2147484000;"), std::string::npos) << Naplo;
    const std::string Ki = Konzol.Kimenet();
    EXPECT_NE(Ki.find("(2147483600,C)"), std::string::npos) << Ki;
    EXPECT_NE(Ki.find("T=2147484000"), std::string::npos) << Ki;
}

}  // namespace
