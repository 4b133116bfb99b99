// The generator over a long stretch: its first 10^9 outputs, made the fastest way at hand, are those of std::mt19937.
#include <gtest/gtest.h>

#include "veletlen_minta.h"

namespace {

TEST(VeletlenTartos, TheFirstBillionOutputsAreThoseOfStdMt19937)
{
    EXPECT_EQ(ElsoElteres(5489, 1'000'000'000), -1);
}

}  // namespace
