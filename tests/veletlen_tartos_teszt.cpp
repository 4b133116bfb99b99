// The generator over a long stretch: its first 10^9 outputs, made the fastest way at hand, are those of std::mt19937.
#include <gtest/gtest.h>

#include <random>

#include "veletlen.h"

namespace {

TEST(VeletlenTartos, TheFirstBillionOutputsAreThoseOfStdMt19937)
{
    VeletlenUjrakezdes();
    std::mt19937 Minta;
    TVeletlenHely H = VeletlenHely;
    int64_t Elteresek = 0;
    for (int64_t K = 0; K < 1'000'000'000; ++K) Elteresek += VeletlenSzam(H) != Minta();
    VeletlenHely = H;
    EXPECT_EQ(Elteresek, 0);
}

}  // namespace
