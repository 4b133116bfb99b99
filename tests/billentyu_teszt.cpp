// Key waits in each branch, the framed text page, and the help text page by page, through the stream console.
#include <gtest/gtest.h>

#include <string>

#include "AblakokBio.h"
#include "bemenet.h"
#include "munkakonyvtar.h"
#include "rajz.h"

namespace {

std::string KonzolSor(int Y, int X1 = 1, int X2 = KONZOL_SZEL)
{
    std::string S;
    for (int X = X1; X <= X2; ++X) S += KonzolAllapot().Cellak[Y - 1][X - 1].Kar;
    return S;
}

TEST(BillentyureVar, EachBranch)
{
    FrissFelulet();
    struct Eset {
        TKepModok Kep;
        TUzemmodok Elotte;
        const char* Bemenet;
        char Kulcs;
        TUzemmodok Utana;
    };
    const Eset Esetek[] = {
        {GRAFIKUS, NORMAL, "", ' ', NORMAL},                     // nothing waiting: a blank at once
        {GRAFIKUS, CSENDES, "l", 'l', LEPESENKENTI},             // a waiting key is taken without a wait
        {GRAFIKUS, LEPESENKENTI, "x", 'x', LEPESENKENTI},        // any key makes a step
        {GRAFIKUS, LEPESENKENTI, "c", 'c', CSENDES},
        {GRAFIKUS, NORMAL, "V", 'V', VEGE},
        {SZOVEGES, NORMAL, "V", 'V', NORMAL},                    // the text screen never changes the mode
    };
    for (const Eset& E : Esetek) {
        TFolyamKonzol Konzol(E.Bemenet, true);
        KepMod = E.Kep, UzemMod = E.Elotte;
        char C = '?';
        BillentyureVar(C);
        EXPECT_EQ(C, E.Kulcs) << E.Bemenet;
        EXPECT_EQ(UzemMod, E.Utana) << E.Bemenet;
    }
}

// The waits that may be passed over without a look, counted: none where a key may come that changes something;
// at the input's end, where each look only finds a blank, any number, and counting them never overflows.
TEST(BillentyureVar, WaitsPassedOverWithoutALook)
{
    FrissFelulet();
    struct Eset {
        TKepModok Kep;
        TUzemmodok Mod;
        const char* Bemenet;
        bool NyitvaMarad;
        int64_t Legalabb, Legfeljebb;
    };
    const Eset Esetek[] = {
        {GRAFIKUS, CSENDES, "", false, INT64_MAX, INT64_MAX},  // the input's end
        {GRAFIKUS, NORMAL, "", false, INT64_MAX, INT64_MAX},
        {GRAFIKUS, CSENDES, "V", false, 0, 0},                  // a key waits: the next wait looks
        {GRAFIKUS, CSENDES, "", true, 1, 1023},                 // nothing yet: a look now and then
        {GRAFIKUS, LEPESENKENTI, "", false, 0, 0},              // each step waits for its key
        {SZOVEGES, CSENDES, "", false, 0, 0},
    };
    for (const Eset& E : Esetek) {
        TFolyamKonzol Konzol(E.Bemenet, E.NyitvaMarad);
        KepMod = E.Kep, UzemMod = E.Mod;
        const int64_t Db = NezesNelkuliBillentyureVar();
        EXPECT_GE(Db, E.Legalabb) << E.Bemenet << E.NyitvaMarad << E.Mod;
        EXPECT_LE(Db, E.Legfeljebb) << E.Bemenet << E.NyitvaMarad << E.Mod;
        KeyPressedSzamolt(INT32_MAX);
        KeyPressedSzamolt(INT32_MAX);
        EXPECT_EQ(NezesNelkuliBillentyureVar(), E.Legfeljebb == 1023 ? 0 : E.Legfeljebb) << "after counting far";
    }
}

TEST(BillentyureVar, TextWaitShowsItsPromptOnTheLastRow)
{
    TFolyamKonzol Konzol("k");
    KepMod = SZOVEGES;
    char C;
    BillentyureVar(C);
    EXPECT_EQ(KonzolSor(25, 35, 47), "Lapozhatunk?\\");
    EXPECT_EQ(Konzol.Kimenet(), "Lapozhatunk?\\");
}

TEST(SzovegesLap, FrameAndHeader)
{
    TFolyamKonzol Konzol("");
    KepMod = GRAFIKUS;
    SzovegesLap("tizenhet betu van");
    EXPECT_EQ(KepMod, SZOVEGES);
    const std::string Arnyek(1, "▓"_cp.Adat[0]);
    EXPECT_EQ(KonzolSor(1, 1, 31), std::string(31, Arnyek[0]));
    EXPECT_EQ(KonzolSor(1, 32, 48), "tizenhet betu van");
    EXPECT_TRUE(KonzolAllapot().Cellak[0][31].Fenyes);
    EXPECT_EQ(KonzolSor(24), std::string(80, Arnyek[0]));
    for (int Y = 2; Y <= 23; ++Y) EXPECT_EQ(KonzolSor(Y, 1, 1) + KonzolSor(Y, 80, 80), Arnyek + Arnyek) << Y;
    EXPECT_EQ(KonzolSor(25), std::string(80, ' '));
    EXPECT_EQ(KonzolAllapot().WX1, 3);
    EXPECT_EQ(KonzolAllapot().WY2, 23);
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
    SzovegesLap(std::string(79, 'h'));
    EXPECT_EQ(KonzolSor(1), std::string(79, 'h') + Arnyek) << "a header of 79 bytes starts in column 1";
}

// The one pager of the help text and the summary: pages of 19 lines, each framed under the header, a key after each.
TEST(Lapozas, PagesOfNineteenLines)
{
    TMunkakonyvtar Munka;
    const struct {
        int Sorok;
        const char* Vegzodes;  // after every line but the last
        const char* Utolso;    // after the last line
        int Lapok;
    } Esetek[] = {
        {0, "", "", 0}, {1, "", "", 1}, {19, "\r\n", "\r\n", 1}, {19, "\n", "", 1},
        {20, "\r\n", "\r\n", 2}, {38, "\n", "\n", 2}, {39, "\r\n", "", 3},
    };
    for (const auto& E : Esetek) {
        std::string Tartalom;
        for (int I = 1; I <= E.Sorok; ++I) Tartalom += "sor" + std::to_string(I) + (I < E.Sorok ? E.Vegzodes : E.Utolso);
        Munka.Fajl("lapok.txt", Tartalom);
        TFolyamKonzol Konzol("");
        KepMod = SZOVEGES;
        Lapozas(" Vadonles ", "lapok.txt", "hiany", [](TSzovegFajl& F) {
            TSzoveg<255> Sor;
            ReadLn(F, Sor);
            Write(Sor);
        });
        const std::string Ki = Konzol.Kimenet();
        const std::string Eset = std::to_string(E.Sorok) + " lines";
        EXPECT_EQ(Elofordulas(Ki, " Vadonles "), E.Lapok) << Eset;
        EXPECT_EQ(Elofordulas(Ki, "Lapozhatunk?"), E.Lapok) << Eset;
        EXPECT_EQ(Elofordulas(Ki, "\r"), 0) << Eset;
        if (E.Sorok > 0) {
            EXPECT_NE(Ki.find("sor" + std::to_string(E.Sorok) + "Lapozhatunk?"), std::string::npos) << Eset;
        }
        if (E.Sorok == 20) {
            EXPECT_NE(Ki.find("sor19Lapozhatunk?"), std::string::npos) << "the first page ends with the 19th line";
            EXPECT_EQ(KonzolSor(3, 3, 7), "sor20") << "the second page holds the 20th line alone";
            EXPECT_EQ(KonzolSor(4, 3, 7), "     ");
        }
        if (E.Sorok == 38) {
            EXPECT_EQ(KonzolSor(21, 3, 7), "sor38");
        }
    }
}

class Tajekoztato : public ::testing::Test {
protected:
    TMunkakonyvtar Munka;

    // Shows a help file of the given lines; gives the console's output.
    std::string Mutat(int Sorok, const std::string& Elso = "")
    {
        std::string Tartalom;
        for (int I = 1; I <= Sorok; ++I) Tartalom += (I == 1 && !Elso.empty() ? Elso : "sor" + std::to_string(I)) + "\r\n";
        Munka.Fajl("vadonles.hlp", Tartalom);
        TFolyamKonzol Konzol("");
        KepMod = SZOVEGES;
        ::Tajekoztato(" Vadonles ", "vadonles.hlp");
        return Konzol.Kimenet();
    }
};

TEST_F(Tajekoztato, LongLinesAreCutTo255Bytes)
{
    Mutat(2, std::string(250, 'a') + "bcdefghij" + std::string(41, 'z'));
    // 76 columns a row: 255 bytes take three rows and 27 bytes of the fourth.
    EXPECT_EQ(KonzolSor(6, 3, 78), std::string(22, 'a') + "bcdef" + std::string(49, ' '));
    EXPECT_EQ(KonzolSor(7, 3, 6), "sor2");
}

TEST_F(Tajekoztato, MissingFileIsToldInOneBrightLine)
{
    TFolyamKonzol Konzol("");
    KepMod = SZOVEGES;
    Window(1, 1, 80, 25);
    ClrScr();
    ::Tajekoztato(" Vadonles ", "/nincs/ilyen.hlp");
    EXPECT_EQ(KonzolSor(1, 1, 35), std::string("  Nincs meg a tájékoztató fájl!!!  "_cp));
    EXPECT_TRUE(KonzolAllapot().Cellak[0][2].Fenyes);
    EXPECT_EQ(Konzol.Kimenet(), "  Nincs meg a tájékoztató fájl!!!  \nLapozhatunk?\\");
}

// A translation looks for its own file and the Hungarian one, and names both where neither is there.
TEST_F(Tajekoztato, ATranslationsMissingFileIsNamedWithTheHungarian)
{
    TFolyamKonzol Konzol("");
    KepMod = SZOVEGES;
    ASSERT_TRUE(NyelvBeallitas("en"));
    ::Tajekoztato(" Vadonles ", "/nincs/ilyen.hlp");
    NyelvBeallitas("hu");
    EXPECT_EQ(Konzol.Kimenet(), "  The help file is missing!!!  \n  Files looked for: /nincs/ilyen.en.hlp, "
                                "/nincs/ilyen.hlp\nNext page?\\");
}

}  // namespace
