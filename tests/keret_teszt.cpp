// vadonles_frame: 16-bit counts, a step that only adds to the sums, and range checks that stop the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Tartomany.h"
#include "Vadonles.h"
#include "kilepes.h"
#include "rajz.h"
#include "veletlen.h"
#include "bemenet.h"
#include "futas_kezdete.h"
#include "munkakonyvtar.h"

namespace {

// The input tries 40000 and 32768, both over 32767, then takes 32767 as Ra0; 99999999999 is
// refused, and so is 29734, because only 250 * 250 - 32767 = 29733 cells are left for the prey,
// which is the value then taken.
TEST(KeretParbeszed, CountsBeyondSixteenBitsAreAskedAgain)
{
    TFolyamKonzol Konzol("250\n250\n40000\n32768\n32767\n99999999999\n29734\n29733\n0\n0\n0\n0\n");
    ParameterBekeres();
    const std::string Ki = Konzol.Kimenet();
    EXPECT_EQ(Ra0, 32767);
    EXPECT_EQ(Zs0, 29733);
    // The prompt keeps showing 62500, which is 250 * 250, even though Ra0 can never reach it.
    EXPECT_NE(Ki.find("A ragadozók száma? [1-62500]"), std::string::npos) << "the bound shown is still N * M";
}

TEST(KeretElrendezes, ProbabilitiesWithFiveDecimals)
{
    FrissFelulet();
    RaSz = 0.5, RaH = 1, ZsSz = 0, ZsH = 0.05;
    AblakokLetrehozasa();
    // Each probability appears at a fixed slot of the panel, indexes 6 to 9, always with five
    // decimals.
    EXPECT_EQ(std::string_view(KarAblak.Adatok[6].Ert), "0.50000");
    EXPECT_EQ(std::string_view(KarAblak.Adatok[7].Ert), "1.00000");
    EXPECT_EQ(std::string_view(KarAblak.Adatok[8].Ert), "0.00000");
    EXPECT_EQ(std::string_view(KarAblak.Adatok[9].Ert), "0.05000");
}

TEST(KeretLepes, OnlyTheSumsGrow)
{
    N = 6, M = 7, Ra0 = 5, Zs0 = 9;
    VeletlenUjrakezdes();
    ReaterFelallitas();
    TReater Elotte;
    // The territory is copied before the steps so that, after 1000 steps, it can be compared byte
    // for byte with what was set up.
    std::copy(&Reater[0][0], &Reater[0][0] + sizeof(TReater), &Elotte[0][0]);
    for (int Lepes = 0; Lepes < 1000; ++Lepes) SzimulaciosLepes();
    EXPECT_TRUE(std::equal(&Reater[0][0], &Reater[0][0] + sizeof(TReater), &Elotte[0][0]));
    EXPECT_EQ(RaDb, 5);
    EXPECT_EQ(ZsDb, 9);
    // 200 * 5 is added to the sum on top of the 1000 steps' counts, giving 6000 for the predators;
    // the prey's figure, 10800, is reached the same way.
    EXPECT_EQ(RaAtl, 200 * 5 + 1000 * 5);
    EXPECT_EQ(ZsAtl, 200 * 9 + 1000 * 9);
    RaDb = ZsDb = 0;
    // With both counts set to zero, VegAllapot is still expected to return false.
    EXPECT_FALSE(VegAllapot());
}

TEST(KeretTartomany, OutOfRangeValuesAndIndexesStopWithCode201)
{
    EXPECT_EQ(Szukit<int16_t>(int32_t{32767}), 32767);
    // Narrowing 40000 to int16_t goes past 32767, so the program stops with TARTOMANY_HIBA and the
    // message names the value.
    EXPECT_EXIT(Szukit<int16_t>(int32_t{40000}), ::testing::ExitedWithCode(TARTOMANY_HIBA), "40000");
    EXPECT_EXIT(Szukit<uint16_t>(-1), ::testing::ExitedWithCode(TARTOMANY_HIBA), "-1");
    // The last index Elem accepts on Reater is 251; 252 stops the program, and so does -1 on an
    // inner row.
    EXPECT_EQ(Elem(Reater, 251)[0], Reater[251][0]);
    EXPECT_EXIT(Elem(Reater, 252), ::testing::ExitedWithCode(TARTOMANY_HIBA), "252");
    EXPECT_EXIT(Elem(Reater[0], -1), ::testing::ExitedWithCode(TARTOMANY_HIBA), "-1");
}

TEST(KeretTartomany, TheTimePassingTheTopOfThirtyTwoBitsStops)
{
    // One step below the int32 top: the first tick reaches 2147483647, and the next would be
    // 2147483648, so it stops.
    T = 2147483646;
    IdoTelik();
    EXPECT_EQ(T, 2147483647);
    EXPECT_EXIT(IdoTelik(), ::testing::ExitedWithCode(TARTOMANY_HIBA), "2147483648");
}

TEST(KeretTartomany, ToolkitCoordinatesBeyondSixteenBitsStop)
{
    FrissFelulet(800, 600);
    // On an 800 x 600 surface, toolkit x 32767 maps to 40907, which is past the signed 16-bit
    // range.
    EXPECT_EXIT(TP2FP_X(32767), ::testing::ExitedWithCode(TARTOMANY_HIBA), "\\(40907\\)");
    TKarAblak K;
    KarAblakLetrehozas(K, 40000, 0, 40100, 100, "", 15);
    // Either corner, 40000 or 40100, may be the first to fail the check, so both are accepted.
    EXPECT_EXIT(KarAblakRajzolas(K), ::testing::ExitedWithCode(TARTOMANY_HIBA), "Futási hiba 201: tartományon kívüli érték \\(40[01]00\\)");
}

// Whether the rectangle of the surface differs between two snapshots.
bool Valtozott(const std::vector<uint8_t>& Elotte, const std::vector<uint8_t>& Utana, int X1, int Y1, int X2, int Y2)
{
    // Rows are 800 bytes apart in the snapshot, and the rectangle's corners are inclusive.
    for (int Y = Y1; Y <= Y2; ++Y)
        for (int X = X1; X <= X2; ++X)
            if (Elotte[size_t(Y) * 800 + X] != Utana[size_t(Y) * 800 + X]) return true;
    return false;
}

TEST(KeretCsendes, QuietModeRedrawsOnlyEvery5000Steps)
{
    TMunkakonyvtar Munka;
    TFolyamKonzol Konzol("");
    N = 10, M = 12, Ra0 = 5, Zs0 = 9;
    RaSz = RaH = ZsSz = ZsH = 0.5;
    BeallitottFutasKezdete(0);
    UzemMod = CSENDES;
    const auto Ter = [](const auto& A, const auto& B) { return Valtozott(A, B, TerAblak.BFX, TerAblak.BFY, TerAblak.JAX, TerAblak.JAY); };
    const auto Kar = [](const auto& A, const auto& B) { return Valtozott(A, B, KarAblak.BFX, KarAblak.BFY, KarAblak.JAX, KarAblak.JAY); };
    const auto Hiszt = [](const auto& A, const auto& B) { return Valtozott(A, B, Graf1.BFX, Graf1.BFY, Graf1.JAX, Graf1.JAY); };
    const auto XY = [](const auto& A, const auto& B) { return Valtozott(A, B, XYDiag.BFX, XYDiag.BFY, XYDiag.JAX, XYDiag.JAY); };
    for (T = 1; T <= 5000; ++T) {
        SzimulaciosLepes();
        // Snapshots are taken only at 4800, a step between redraws, and at 5000, a full redraw.
        const bool Nezzuk = T == 4800 || T == 5000;
        const auto Elotte = Nezzuk ? Pillanatkep() : std::vector<uint8_t>();
        EredmenyMegjelenites();
        const auto Utana = Nezzuk ? Pillanatkep() : std::vector<uint8_t>();
        if (T == 4800) {
            EXPECT_FALSE(Ter(Elotte, Utana) || Kar(Elotte, Utana) || Hiszt(Elotte, Utana));
            EXPECT_TRUE(XY(Elotte, Utana));
            EXPECT_EQ(Graf1.AdatDb, 25) << "the value is stored all the same";
        }
        if (T == 5000) {
            EXPECT_TRUE(Ter(Elotte, Utana) && Kar(Elotte, Utana) && Hiszt(Elotte, Utana));
            EXPECT_EQ(std::string_view(KarAblak.Adatok[1].Ert), "Csendes");
        }
        // The XY diagram gains a point every 200 time units: at 4800 it has 4800 / 200 + 1 = 25,
        // the same 25 the histogram keeps.
        EXPECT_EQ(XYDiag.KP, T / 200 + 1);
        EXPECT_EQ(UzemMod, CSENDES);
    }
    const std::string Naplo = Munka.Tartalom("Ragadozas_10x12.csv");
    // Lines are separated by CR LF and hold the time, then four counts.
    EXPECT_NE(Naplo.find("\r\n4800;5;9;5;9;\r\n5000;5;9;5;9;\r\n"), std::string::npos);
}

// A folder where the log was, the log deleted, or replaced by another file: the reopening is a run-time error.
TEST(KeretNaplo, ALogThatCannotBeReopenedIsARunTimeError)
{
    TMunkakonyvtar Munka;
    N = 10, M = 12;
    for (const auto& E : NAPLO_VALTOZASOK) {
        NaploKeszites();
        E.Valtoztatas("Ragadozas_10x12.csv");
        EXPECT_EXIT(NaploIdoszakSor(1, 1), ::testing::ExitedWithCode(FUTASI_IO_HIBA),
                    "^Futási hiba 74: a naplófájl nem nyitható meg újra írásra.\n$")
            << E.Eset;
        // Whatever the change left in place, folder or file, is removed so that the next case
        // starts from nothing.
        std::filesystem::remove_all("Ragadozas_10x12.csv");
    }
}

}  // namespace
