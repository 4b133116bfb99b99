// The window toolkit on framebuffers: coordinates, the screen frame, and the four kinds of windows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <random>

#include "AblakokBio.h"
#include "konzol.h"
#include "rajz.h"

namespace {

class Ablakok : public ::testing::Test {
protected:
    void SetUp() override
    {
        FrissFelulet();
        UzemMod = LEPESENKENTI;
    }
};

// What the given drawing leaves on a fresh surface of the current size.
template <typename TRajz>
std::vector<uint8_t> Elvart(TRajz Rajz)
{
    const auto Mentes = Pillanatkep();
    FrissFelulet(GetMaxX() + 1, GetMaxY() + 1);
    Rajz();
    auto Eredmeny = Pillanatkep();
    std::copy(Mentes.begin(), Mentes.end(), const_cast<uint8_t*>(Kepkocka()));
    return Eredmeny;
}

TEST_F(Ablakok, DesignCoordinatesTruncateTowardZero)
{
    const int Xek[][2] = {{0, 0}, {10, 9}, {210, 209}, {430, 429}, {630, 629}, {640, 639}, {-1, 0}};
    for (const auto& P : Xek) EXPECT_EQ(TP2FP_X(int16_t(P[0])), P[1]) << P[0];
    const int Yok[][2] = {{20, 19}, {240, 239}, {250, 249}, {460, 459}, {480, 479}};
    for (const auto& P : Yok) EXPECT_EQ(TP2FP_Y(int16_t(P[0])), P[1]) << P[0];
    FrissFelulet(800, 600);
    EXPECT_EQ(TP2FP_X(10), 12);
    EXPECT_EQ(TP2FP_X(-1), -1);
    EXPECT_EQ(TP2FP_Y(250), 311);
}

// The main time display, worked out from its rules rather than drawn the same way: a box 12 characters wide at
// the right edge, " T:" and the time at least 5 wide; a longer text widens the box to the left, never cut.
TEST_F(Ablakok, MainTimeDisplayShowsEveryDigit)
{
    const struct {
        TIdo T;
        int Szel;  // the box's inner width: twelve characters, or the text's length
    } Esetek[] = {{0, 96}, {123456, 96}, {999999999, 96}, {1000000000, 104}, {4294967296, 104}};
    for (const auto& [Ido, Szel] : Esetek) {
        FrissFelulet();
        FoIdoKiiras(Ido);
        const std::string Szoveg = FoIdoSzoveg(Ido);
        const int MX = GetMaxX();
        const int Bal = MX - Szel - 6, Jobb = MX - 3;  // the box, from y = 2 to 13; the text from (Bal + 2, 4)
        std::string Vart;
        for (int Y = 0; Y <= 15; ++Y) {
            for (int X = MX - Szel - 8; X <= MX; ++X) {
                const bool Keret = ((X == Bal || X == Jobb) && Y >= 2 && Y <= 13) || ((Y == 2 || Y == 13) && X >= Bal && X <= Jobb);
                const int Betu = (X - Bal - 2) / 8;
                const bool Jel = X >= Bal + 2 && Betu < int(Szoveg.size()) && Y >= 4 && Y < 12 &&
                                 BetuPont(Szoveg[size_t(Betu)], (X - Bal - 2) % 8, Y - 4);
                Vart += Keret || Jel ? '#' : '.';
            }
            Vart += '\n';
        }
        EXPECT_EQ(Kep(MX - Szel - 8, 0, MX, 15), Vart) << Ido;
        EXPECT_TRUE(Ures(0, 0, MX - Szel - 9, 15)) << Ido;
        EXPECT_TRUE(FoIdoAKepen(Ido)) << Ido;
    }
}

TEST_F(Ablakok, ConstantPartsOfTheScreen)
{
    for (const std::string_view Fejlec : {std::string_view(" Vadonles "), std::string_view()}) {
        FrissFelulet();
        GrafikusKepernyoAllandoReszei(Fejlec);
        const int G = int(Fejlec.size()) * 8;
        const int Bal = 319 - G / 2 - 8;  // the header box from Bal to 319 + G / 2 + 7
        EXPECT_EQ(Pillanatkep(), Elvart([&] {
                      SetLineStyle(FOLYTONOS_VONAL, 0, VASTAG_VONAL);
                      Rectangle(6, 6, 634, 474);
                      SetFillStyle(URES_KITOLTES, 0);
                      Bar(Bal, 0, 319 + G / 2 + 7, 15);
                      Rectangle(Bal + 4, 2, Bal + G + 9, 13);
                      SetTextJustify(KOZEPRE_IGAZIT, FELULRE_IGAZIT);
                      OutTextXY(Bal + (G + 15) / 2, 4, Fejlec);
                      Bar(535, 0, 639, 15);
                      Rectangle(537, 2, 636, 13);
                      SetTextJustify(BALRA_IGAZIT, FELULRE_IGAZIT);
                      OutTextXY(539, 4, " T:    0");
                      Bar(75, 465, 562, 479);  // the help line: 59 characters, 472 pixels
                      Rectangle(77, 467, 556, 478);
                      OutTextXY(82, 469, HELPSOR);
                  })) << '"' << Fejlec << '"';
    }
    // Left-top justification and thick lines stay behind.
    FrissFelulet();
    GrafikusKepernyoAllandoReszei("");
    SetViewPort(0, 0, 639, 479, true);
    Rectangle(100, 100, 110, 110);
    OutTextXY(200, 200, "x");
    EXPECT_EQ(KepPont(99, 100), 15);
    EXPECT_FALSE(Ures(200, 200, 207, 207));
}

// The cell viewport of a territory window, as the surface sees it: where column 0 and row 0 of the grid land.
TEST_F(Ablakok, TerritoryViewport)
{
    TReater Reater;
    for (auto& Sor : Reater)
        for (TCella& C : Sor) C = FAL;
    struct Eset {
        uint16_t BFX, BFY, JAX, JAY;
        int16_t N, M;
        int Bal, Felso;
    };
    const Eset Esetek[] = {
        {9, 19, 342, 400, 1, 250, 50, 218},  // M = 250 and BFX + JAX = 351: columns 0..251 at 50..301
        {10, 19, 342, 400, 1, 250, 51, 218}, // BFX + JAX = 352: at 51..302
        {9, 19, 208, 239, 1, 0, 108, 138},   // BFX + JAX - M = 217, odd
        {9, 19, 209, 239, 100, 100, 59, 88}, // rows 0..101 at 88..189
    };
    for (const Eset& E : Esetek) {
        FrissFelulet();
        TAblak A;
        ReaAblakLetrehozas(A, E.BFX, E.BFY, E.JAX, E.JAY, "", 15);
        ReaterUjraRajzol(A, Reater, E.N, E.M, 0);
        const int X1 = E.Bal, Y1 = E.Felso;
        EXPECT_EQ(KepPont(X1, Y1), FSZIN) << X1 << ' ' << Y1;
        EXPECT_EQ(KepPont(X1 - 1, Y1), 0);
        EXPECT_EQ(KepPont(X1, Y1 - 1), 0);
        EXPECT_EQ(KepPont(X1 + E.M + 1, Y1 + E.N + 1), FSZIN);
        EXPECT_EQ(KepPont(X1 + E.M + 2, Y1), 0) << "the viewport is M + 2 pixels wide";
        EXPECT_EQ(KepPont(X1, Y1 + E.N + 2), 0);
    }
}

TEST_F(Ablakok, OneCellTerritoryInItsWallRing)
{
    TReater Reater;
    for (auto& Sor : Reater)
        for (TCella& C : Sor) C = URES;
    for (int I = 0; I <= 2; ++I)
        for (int J = 0; J <= 2; ++J) Reater[I][J] = FAL;
    Reater[1][1] = RAGADOZO;
    TAblak A;
    ReaAblakLetrehozas(A, 9, 19, 209, 239, "Territórium"_cp, 15);
    EXPECT_EQ(std::string_view(A.Cim), std::string_view("Reakciótér"_cp));
    UzemMod = CSENDES;
    ReaterUjraRajzol(A, Reater, 1, 1, 0);
    const int X1 = 108, Y1 = 138;  // (9 + 209 - 1) div 2, and 4 * 8 + (239 - 19 - 8) div 2
    for (int I = 0; I <= 2; ++I)
        for (int J = 0; J <= 2; ++J) EXPECT_EQ(KepPont(X1 + J, Y1 + I), I == 1 && J == 1 ? RASZIN : FSZIN);
    const auto Utana = Pillanatkep();
    ReszecskeRajzolas(A, 1, 1, 1, 1, ZSAKMANY);  // quiet mode: nothing
    EXPECT_EQ(Pillanatkep(), Utana);
}

// A surface whose every pixel has a colour that no cell state draws, so that a pixel left alone shows.
void SzurkeFelulet()
{
    FrissFelulet();
    SetFillStyle(TELI_KITOLTES, 7);
    Bar(0, 0, GetMaxX(), GetMaxY());
}

// The whole grid drawn row by row writes exactly the pixels of drawing it cell by cell, refused viewports,
// rows clipped below the window and cell values outside the four states included.
TEST_F(Ablakok, WholeGridEqualsCellByCell)
{
    std::mt19937 Veletlen(7);
    const auto Kozott = [&](int A, int B) { return int(Veletlen() % uint32_t(B - A + 1)) + A; };
    static TReater Reater;
    for (int Kor = 0; Kor < 60; ++Kor) {
        for (auto& Sor : Reater)
            for (TCella& C : Sor) C = TCella(Kor % 3 == 0 && Veletlen() % 50 == 0 ? Kozott(4, 255) : Kozott(0, 3));
        const int16_t N = int16_t(Kozott(1, 250)), M = int16_t(Kozott(1, 250));
        TAblak A;
        const uint16_t BFX = uint16_t(Kozott(0, 400)), BFY = uint16_t(Kozott(0, 300));
        ReaAblakLetrehozas(A, BFX, BFY, uint16_t(BFX + Kozott(0, 400)), uint16_t(std::min(479, BFY + Kozott(0, 300))), "", 15);
        if (Kor % 10 == 0) A.JAY = 600;  // a viewport the surface refuses
        SzurkeFelulet();
        ReaterUjraRajzol(A, Reater, N, M, Kor);
        const auto Egyben = Pillanatkep();
        SzurkeFelulet();
        ReaIdoKiiras(A, Kor);
        for (int16_t I = 0; I <= N + 1; ++I)
            for (int16_t J = 0; J <= M + 1; ++J) ReszecskeRajzolas(A, N, M, I, J, Reater[I][J]);
        ASSERT_EQ(Pillanatkep(), Egyben) << "round " << Kor;
    }
}

// A value outside the four states draws nothing, among the first 16 cells of a row as well as after them.
TEST_F(Ablakok, CellsOutsideTheFourStatesDrawNothing)
{
    TReater Reater;
    for (auto& Sor : Reater)
        for (TCella& C : Sor) C = URES;
    Reater[0][0] = TCella(4), Reater[0][1] = FAL, Reater[0][5] = TCella(255), Reater[0][20] = TCella(7), Reater[0][21] = RAGADOZO;
    TAblak A;
    ReaAblakLetrehozas(A, 9, 19, 209, 239, "", 15);  // M = 20: row 0 at y 32 + 106, columns 0..21 from x 99
    SzurkeFelulet();
    ReaterUjraRajzol(A, Reater, 1, 20, 0);
    const int Y = 138, X = 99;
    const struct {
        int J, Szin;
    } Esetek[] = {{0, 7}, {1, FSZIN}, {4, USZIN}, {5, 7}, {6, USZIN}, {19, USZIN}, {20, 7}, {21, RASZIN}};
    for (const auto& E : Esetek) EXPECT_EQ(KepPont(X + E.J, Y), E.Szin) << "column " << E.J;
}

TEST_F(Ablakok, InformationWindow)
{
    TKarAblak K;
    KarAblakLetrehozas(K, 429, 19, 629, 239, "Információk"_cp, 15);
    for (int I = 1; I <= 11; ++I) KarAblakUjMezo(K, I == 11 ? "ZsDb" : "N", "12345");
    KarAblakRajzolas(K);
    EXPECT_FALSE(Ures(429, 27, 629, 34)) << "the title at y 27";
    EXPECT_TRUE(Ures(440, 20, 620, 26));
    EXPECT_TRUE(Ures(439, 39, 520, 39));
    EXPECT_FALSE(Ures(439, 40, 520, 47)) << "field 1 at y 40";
    EXPECT_TRUE(Ures(439, 169, 520, 169));
    EXPECT_FALSE(Ures(439, 170, 520, 177)) << "field 11 at y 170";
    EXPECT_TRUE(Ures(431, 178, 627, 237));
    // A shorter value leaves nothing of the longer one.
    KarAblakUjErtek(K, "ZsDb", "7");
    KarAblakRajzolas(K);
    const std::string Ujra = Kep(439, 170, 619, 182);
    FrissFelulet();
    OutTextXY(439, 170, "ZsDb:7");
    EXPECT_EQ(Kep(439, 170, 619, 182), Ujra);
    // Two fields of the same name: the first takes the value.
    KarAblakUjErtek(K, "N", "1");
    EXPECT_EQ(std::string_view(K.Adatok[1].Ert), "1");
    EXPECT_EQ(std::string_view(K.Adatok[2].Ert), "12345");
}

TEST_F(Ablakok, InformationWindowTimeErasesTheTitlesLeftPart)
{
    TKarAblak K;
    KarAblakLetrehozas(K, 100, 19, 300, 239, "Információk"_cp, 15);  // title from 156 to 243
    KarAblakRajzolas(K);
    const std::string Jobbra = Kep(233, 27, 243, 34);
    KarIdoKiiras(K, 5);
    EXPECT_TRUE(Ures(134, 27, 232, 34));
    EXPECT_EQ(Kep(233, 27, 243, 34), Jobbra);
    EXPECT_FALSE(Ures(102, 27, 133, 34)) << "the time itself";
}

TEST_F(Ablakok, FullInformationWindowStillTakesValues)
{
    TKarAblak K;
    KarAblakLetrehozas(K, 0, 0, 200, 200, "", 15);
    for (int I = 1; I <= MAXMDB; ++I) KarAblakUjMezo(K, std::to_string(I), "");
    KarAblakUjErtek(K, "15", "utolso");
    EXPECT_EQ(std::string_view(K.Adatok[15].Ert), "utolso");
}

TEST_F(Ablakok, TooManyFieldsAndUnknownNamesEndTheProgram)
{
    TKarAblak K;
    KarAblakLetrehozas(K, 0, 0, 200, 200, "", 15);
    for (int I = 1; I <= MAXMDB; ++I) KarAblakUjMezo(K, "N", "0");
    EXPECT_EXIT(
        {
            KonzolFolyamInditas(STDIN_FILENO, STDERR_FILENO);
            KarAblakUjMezo(K, "Tizenhatodik", "0");
        },
        ::testing::ExitedWithCode(1), "Túl sok mező \\(Tizenhatodik nevű\\) az egyik KarAblak-ban!");
    EXPECT_EQ(K.AdatDb, MAXMDB);
    KarAblakLetrehozas(K, 0, 0, 200, 200, "", 15);
    KarAblakUjMezo(K, "RaDb", "0");
    EXPECT_EXIT(
        {
            KonzolFolyamInditas(STDIN_FILENO, STDERR_FILENO);
            KarAblakUjErtek(K, "radb", "1");
        },
        ::testing::ExitedWithCode(2), "Nem létező \\(radb nevű\\) mező az egyik KarAblak-ban!");
}

class Hisztogram : public Ablakok {
protected:
    THisztAblak Graf;
    void SetUp() override
    {
        Ablakok::SetUp();
        AblakLetrehozas(Graf, 9, 249, 314, 459, "Ragadozók"_cp, 0, 1.0, 15);
    }
};

TEST_F(Hisztogram, TooLargeAWindowShowsTheErrorPageAndEnds)
{
    // On a 2000 x 1500 surface the predator histogram's area needs 953 * 649 * 2 + 12 bytes.
    FrissFelulet(2000, 1500);
    EXPECT_EXIT(
        {
            KonzolFolyamInditas(open("/dev/null", O_RDONLY), STDERR_FILENO);
            KepMod = SZOVEGES;
            AblakLetrehozas(Graf, uint16_t(TP2FP_X(10)), uint16_t(TP2FP_Y(250)), uint16_t(TP2FP_X(315)), uint16_t(TP2FP_Y(460)), "", 0, 1, 15);
        },
        ::testing::ExitedWithCode(1), "Hibaüzenet!.*Sajnos kicsi.*puffMeret.*\n1237006\n.*Lapozhatunk");
}

TEST_F(Hisztogram, SizeCheckOfTheMovingArea)
{
    EXPECT_EQ(HisztogramMozgatoPufferMerete(Graf), 124248);
    Graf.BFY = 0, Graf.JAY = 7, Graf.BFX = 0, Graf.JAX = 0;
    EXPECT_EQ(HisztogramMozgatoPufferMerete(Graf), 12) << "an area of no rows";
}

TEST_F(Hisztogram, BarsOfThreeValues)
{
    for (const uint16_t V : {10, 40, 20}) IdoDiagram(V, Graf, 0);
    EXPECT_EQ(Graf.Leptek, 4.75);
    const struct {
        int Bal, Jobb, Teto;
    } Oszlopok[] = {{11, 86, 410}, {87, 162, 267}, {163, 238, 362}};
    for (const auto& O : Oszlopok) {
        EXPECT_EQ(KepPont(O.Bal, 457), 15);
        EXPECT_EQ(KepPont(O.Jobb, 457), 15);
        EXPECT_EQ(KepPont(O.Bal, O.Teto), 15);
        EXPECT_EQ(KepPont(O.Bal, O.Teto - 1), 0);
        EXPECT_EQ(KepPont(O.Jobb, 458), 0) << "the foot is row 457";
    }
    EXPECT_EQ(KepPont(239, 457), 0);
}

TEST_F(Hisztogram, EmptySeriesAndTheMovingWindow)
{
    SetFillStyle(TELI_KITOLTES, 15);
    Bar(11, 267, 312, 457);
    TeljesGrafikon(Graf);
    EXPECT_TRUE(Ures(11, 267, 312, 457)) << "erased, no bar";
    EXPECT_EQ(Graf.Leptek, 190);
    for (int I = 1; I <= 302; ++I) IdoDiagram(uint16_t(I), Graf, I);
    EXPECT_EQ(Graf.AdatDb, 301);
    EXPECT_EQ(Graf.Adatok[0], 2) << "the 302nd value dropped the first";
    EXPECT_EQ(Graf.Adatok[300], 302);
    const int Osz = 305 / 302;
    EXPECT_EQ(KepPont(11 + 300 * Osz, 457), 15);
    EXPECT_EQ(KepPont(11 + 301 * Osz, 457), 0);
}

TEST_F(Hisztogram, QuietModeStoresWithoutDrawing)
{
    UzemMod = CSENDES;
    const auto Elotte = Pillanatkep();
    IdoDiagram(30, Graf, 4800);
    EXPECT_EQ(Pillanatkep(), Elotte);
    EXPECT_EQ(Graf.AdatDb, 1);
    EXPECT_EQ(Graf.Adatok[0], 30);
}

TEST_F(Hisztogram, NarrowWindowShowsNoBars)
{
    AblakLetrehozas(Graf, 9, 249, 200, 459, "", 0, 1.0, 15);
    for (int I = 0; I < 250; ++I) IdoDiagram(5, Graf, I);
    EXPECT_TRUE(Ures(11, 267, 198, 457));
}

TEST_F(Ablakok, XyDiagram)
{
    TXYAblak XY;
    XYAblakLetrehozas(XY, 214, 19, 424, 239, "XY", 1, 20, 15, 2, 14);
    EXPECT_EQ(XY.Leptek, 192);
    XYRajzol(0.25, 0.5, XY, 0);
    EXPECT_EQ(KepPont(267, 140), 2);
    XYRajzol(0, 0, XY, 200);
    EXPECT_EQ(KepPont(219, 236), 2) << "the origin";
    EXPECT_EQ(XY.AdatDb, 3);
    // Points 3..40 at y 236 - 173 (0.9 * 192 = 172.8); 20 and 39 are the yellow ones (x 0.2 * 192 = 38.4,
    // 0.39 * 192 = 74.88), 19 and 40 green (36.48, 76.8).
    for (int K = 3; K <= 40; ++K) XYRajzol(K / 100.0, 0.9, XY, K * 200);
    const struct {
        int X, Szin;
    } Pontok[] = {{219 + 36, 2}, {219 + 38, 14}, {219 + 75, 14}, {219 + 77, 2}};
    for (const auto& P : Pontok) EXPECT_EQ(KepPont(P.X, 63), P.Szin) << P.X;
}

TEST_F(Ablakok, XyScaleAndHalvesToEven)
{
    TXYAblak XY;
    XYAblakLetrehozas(XY, 0, 0, 14, 100, "", 0, 20, 15, 2, 14);  // A = 4, B = 72
    EXPECT_EQ(XY.Leptek, 4);
    XYRajzol(0.625, 0.875, XY, 0);  // 2.5 and 3.5
    EXPECT_EQ(KepPont(5 + 2, 97 - 4), 2);
    XYAblakLetrehozas(XY, 0, 0, 160, 222, "", 0, 20, 15, 2, 14);  // A = 150, B = 194
    EXPECT_EQ(XY.Leptek, 150);
    XYAblakLetrehozas(XY, 0, 0, 38, 56, "", 0, 20, 15, 2, 14);  // A = B = 28
    EXPECT_EQ(XY.Leptek, 28);
    // Points 1..301 fill the slots; the 302nd drops the first.
    XYAblakLetrehozas(XY, 0, 0, 200, 200, "", 1, 20, 15, 2, 14);
    for (int K = 1; K <= 302; ++K) XYRajzol(K / 1000.0, 0, XY, 0);
    EXPECT_EQ(XY.AdatDb, 301);
    EXPECT_EQ(XY.Adatok[0].X, 0.002);
    EXPECT_EQ(XY.Adatok[300].X, 0.302);
    EXPECT_EQ(XY.KP, 302);
}

TEST_F(Ablakok, MainScreenGeometryOn800x600)
{
    FrissFelulet(800, 600);
    THisztAblak Graf;
    // The lower row: (10, 250)-(315, 460) and (325, 250)-(630, 460) in design coordinates.
    AblakLetrehozas(Graf, uint16_t(TP2FP_X(10)), uint16_t(TP2FP_Y(250)), uint16_t(TP2FP_X(315)), uint16_t(TP2FP_Y(460)), "", 0, 1, 15);
    EXPECT_EQ(Graf.BFX, 12);
    EXPECT_EQ(Graf.BFY, 311);
    EXPECT_EQ(Graf.JAX, 393);
    EXPECT_EQ(Graf.JAY, 574);
    EXPECT_EQ(HisztogramMozgatoPufferMerete(Graf), 382 * 256 * 2 + 12);
    TXYAblak XY;
    XYAblakLetrehozas(XY, uint16_t(TP2FP_X(215)), uint16_t(TP2FP_Y(20)), uint16_t(TP2FP_X(425)), uint16_t(TP2FP_Y(240)), "", 1, 20, 15, 2, 14);
    EXPECT_EQ(XY.Leptek, std::min(530 - 268 - 10, 299 - 24 - 8 - 20));
    FoIdoKiiras(0);
    EXPECT_EQ(KepPont(800 - 1 - 96 - 8 + 2, 2), 15) << "the time box's left edge at MX - L - 6";
}

}  // namespace
