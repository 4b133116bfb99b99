// Number texts: integers right-aligned and never cut, reals in fixed point rounded half away from zero, and the line reader.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "szamiras.h"

namespace {

// Numbers are read and written the same whatever the locale: every case runs in the C locale and in one whose
// decimal mark is a comma (the test command makes it with localedef).
class Szamiras : public ::testing::TestWithParam<const char*> {
protected:
    // If the locale is not installed, setlocale returns null and the case fails with a hint,
    // instead of quietly running in the C locale again.
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
            << "no locale " << GetParam() << " (localedef -i hu_HU -f UTF-8 hu_HU.UTF-8 makes it)";
    }
    // Going back to C keeps the comma locale from reaching later tests.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};
// Test names may not contain the dot or dash in "hu_HU.UTF-8", so each locale gets a plain name.
INSTANTIATE_TEST_SUITE_P(Lokalek, Szamiras, ::testing::Values("C", "hu_HU.UTF-8"), [](const auto& P) {
    return std::string(P.param == std::string("C") ? "C" : "TizedesVesszo");
});

TEST_P(Szamiras, IntegersAreRightAlignedAndNeverCut)
{
    // The width is a minimum: "20" is padded to " 20", while 62500 keeps all five digits at width
    // 3.
    EXPECT_EQ(std::string_view(EgeszStr(20, 3)), " 20");
    EXPECT_EQ(std::string_view(EgeszStr(0, 3)), "  0");
    EXPECT_EQ(std::string_view(EgeszStr(62500, 3)), "62500");
    EXPECT_EQ(std::string_view(EgeszStr(-7, 0)), "-7");
}

TEST_P(Szamiras, RealsAreFixedPointRoundedHalfAwayFromZero)
{
    struct Eset {
        double Ertek;
        int Szelesseg, Tizedes;
        const char* Szoveg;
    };
    // 12.5 gives 13 and -2.5 gives -3, so halves round away from zero and not to even. 999.995
    // carries into a fourth whole digit. -0.001 loses its minus sign once it rounds to zero. A
    // value that fills the width exactly, like "0.50000" at 7, gets no padding.
    const Eset Esetek[] = {
        {0.5, 0, 2, "0.50"},     {0.0625, 5, 3, "0.063"}, {0.15, 0, 1, "0.2"},        {12.5, 0, 0, "13"},
        {-2.5, 0, 0, "-3"},      {3.5, 5, 2, " 3.50"},    {1, 5, 3, "1.000"},          {0, 5, 3, "0.000"},
        {12.34, 5, 2, "12.34"},  {999.995, 0, 2, "1000.00"}, {-0.001, 0, 2, "0.00"},  {0.5, 7, 5, "0.50000"},
        {32861.52 - 32703.07, 5, 2, "158.45"}, {1e-9, 0, 3, "0.000"}, {123456789.0, 0, 1, "123456789.0"},
    };
    for (const Eset& E : Esetek)
        EXPECT_EQ(std::string_view(ValosStr(E.Ertek, E.Szelesseg, E.Tizedes)), E.Szoveg) << E.Ertek;
}

TEST_P(Szamiras, IntegerLines)
{
    struct Eset {
        const char* Sor;
        bool Szam;
        int64_t Ertek;
    };
    // A number may have spaces around it and text after a space, but not letters right after its
    // digits. Too many digits still count as a number, clamped to the int64 maximum.
    const Eset Esetek[] = {
        {"4", true, 4}, {"  4  ", true, 4}, {"4 abc", true, 4}, {"+7", true, 7}, {"-1", true, -1},
        {"99999999999999999999999", true, std::numeric_limits<int64_t>::max()},
        {"4abc", false, 0}, {"", false, 0}, {"abc", false, 0}, {"1.5", false, 0}, {"-", false, 0},
    };
    for (const Eset& E : Esetek) {
        int64_t Ertek = 0;
        EXPECT_EQ(EgeszErtelmezes(E.Sor, Ertek), E.Szam) << '"' << E.Sor << '"';
        // A rejected line's value is not checked.
        if (E.Szam) {
            EXPECT_EQ(Ertek, E.Ertek) << '"' << E.Sor << '"';
        }
    }
}

TEST_P(Szamiras, RealLines)
{
    struct Eset {
        const char* Sor;
        bool Szam;
        double Ertek;
    };
    // Exponents and a point with digits on only one side are accepted. nan, inf, hex floats, a
    // lone point and an unfinished exponent are refused, and so is "1,5", even in the locale whose
    // decimal mark is a comma.
    const Eset Esetek[] = {
        {"0.5", true, 0.5}, {"1", true, 1}, {" -0.1 x", true, -0.1}, {"1e-1", true, 0.1}, {".5", true, 0.5},
        {"2.", true, 2}, {"1E+2", true, 100},
        {"nan", false, 0}, {"inf", false, 0}, {"1,5", false, 0}, {"0x1p-1", false, 0}, {"", false, 0}, {"1e", false, 0},
        {".", false, 0},
    };
    for (const Eset& E : Esetek) {
        double Ertek = 0;
        EXPECT_EQ(ValosErtelmezes(E.Sor, Ertek), E.Szam) << '"' << E.Sor << '"';
        if (E.Szam) {
            // The parsed value is compared within a few units in the last place, since a text like
            // "0.1" has no exact binary value.
            EXPECT_DOUBLE_EQ(Ertek, E.Ertek) << '"' << E.Sor << '"';
        }
    }
}

}  // namespace
