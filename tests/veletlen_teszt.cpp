// The generator: a fixed start state, so its first draws are known on every machine; its blocks, made each way at
// hand, give exactly the outputs of std::mt19937.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "veletlen.h"
#include "veletlen_minta.h"

namespace {

TEST(Veletlen, FixedSequenceFromTheStartState)
{
    VeletlenUjrakezdes();
    // The first outputs of the generator are 3499211612, 581869302 and 3890346734.
    EXPECT_EQ(Random(10), 8);            // 3499211612 * 10 >> 32
    EXPECT_EQ(Random(1000), 135);        // 581869302 * 1000 >> 32
    EXPECT_DOUBLE_EQ(Random(), 3890346734 / 4294967296.0);
    VeletlenUjrakezdes();
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(250), 33);          // 581869302 * 250 >> 32
}

TEST(Veletlen, EveryWayOfMakingTheBlocksGivesTheOutputsOfStdMt19937)
{
    for (const TBlokkMod Mod : {SZAVANKENT, KETTESEVEL, NEGYESEVEL, NYOLCASAVAL}) {
        if (!VeletlenBlokkMod(Mod)) continue;
        EXPECT_EQ(ElsoElteres(5489, 10'000'000), -1) << "way " << Mod;
        for (const uint32_t Mag : {0u, 1u, 7000u, 0xffffffffu}) EXPECT_EQ(ElsoElteres(Mag, 5000), -1) << "way " << Mod << ", seed " << Mag;
    }
    VeletlenBlokkMod(LEGGYORSABB);
    EXPECT_EQ(ElsoElteres(5489, 2000), -1);
}

TEST(Veletlen, PassingOverOutputsIsDrawingThem)
{
    // From every place in a block, over its end: the output after the gap is the one after as many draws.
    for (int Eleje = 0; Eleje <= VELETLEN_BLOKK; ++Eleje)
        for (const int Db : {0, 1, 36, VELETLEN_BLOKK - Eleje, std::min(VELETLEN_BLOKK - Eleje + 1, VELETLEN_BLOKK), VELETLEN_BLOKK}) {
            VeletlenUjrakezdes();
            std::mt19937 Minta;
            Minta.discard(Eleje + Db);
            VeletlenAtlepes(VeletlenHely, Eleje);
            VeletlenAtlepes(VeletlenHely, Db);
            ASSERT_EQ(Random(), Minta() / 4294967296.0) << Eleje << " + " << Db;
        }
}

}  // namespace
