// The console: the model's window, cursor, wrap and scroll, the stream form's keys, lines and output, and the code page.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bemenet.h"
#include "kilepes.h"
#include "kodlap.h"
#include "konzol.h"
#include "szoveg.h"

namespace {

// Builds the text of row Y from column X1 to X2. Both bounds are 1-based and inclusive, so they
// map to Cellak[Y-1][X-1]. For example, Sor(K, 3, 1, 6) gives the six characters at the left end
// of row 3.
std::string Sor(const TKonzolModell& K, int Y, int X1 = 1, int X2 = KONZOL_SZEL)
{
    std::string S;
    for (int X = X1; X <= X2; ++X) S += K.Cellak[Y - 1][X - 1].Kar;
    return S;
}

// Gives each test a model reset by ModellAlaphelyzet, so no test sees another's cursor, window or
// cells.
TKonzolModell UjModell()
{
    TKonzolModell K;
    ModellAlaphelyzet(K);
    return K;
}

TEST(KonzolModell, WindowConfinesOutputAndPutsTheCursorAtItsCorner)
{
    TKonzolModell K = UjModell();
    // The window's corner is absolute column 3, row 3, and the cursor is then window-relative
    // (1,1). That is why "ab" lands in columns 3 and 4 of row 3.
    ModellWindow(K, 3, 3, 78, 23);
    EXPECT_EQ(ModellWhereX(K), 1);
    EXPECT_EQ(ModellWhereY(K), 1);
    ModellKiiras(K, "ab");
    EXPECT_EQ(Sor(K, 3, 1, 6), "  ab  ");
    // Window-relative (76,21) is absolute (3+76-1, 3+21-1) = (78,23), the window's bottom right
    // corner.
    ModellGotoXY(K, 76, 21);
    EXPECT_EQ(K.X, 78);
    EXPECT_EQ(K.Y, 23);
    // Relative column 77 would be absolute 79, one past the window's right edge 78, so the cursor
    // keeps its last position.
    ModellGotoXY(K, 77, 1);  // outside the window: ignored
    EXPECT_EQ(ModellWhereX(K), 76);
    EXPECT_EQ(ModellWhereY(K), 21);
    // Column 0 is off the screen, so the whole call is refused and the earlier window's left edge
    // 3 stays.
    ModellWindow(K, 0, 1, 80, 25);  // outside the screen: ignored
    EXPECT_EQ(K.WX1, 3);
}

TEST(KonzolModell, OutputWrapsAtTheRightEdgeAndScrollsOnlyTheWindow)
{
    TKonzolModell K = UjModell();
    ModellKiiras(K, "keret");
    // The window is columns 2 to 5, four wide, on rows 2 and 3. Row 1 already holds "keret",
    // written before the window was set.
    ModellWindow(K, 2, 2, 5, 3);
    // "abcd" fills columns 2 to 5, then the output wraps to the window's next row, so "ef" starts
    // in column 2 of row 3.
    ModellKiiras(K, "abcdef");
    EXPECT_EQ(Sor(K, 2, 1, 6), " abcd ");
    EXPECT_EQ(Sor(K, 3, 1, 6), " ef   ");
    ModellKiiras(K, "\r\nxy");  // past the bottom: the window scrolls up
    EXPECT_EQ(Sor(K, 2, 1, 6), " ef   ");
    EXPECT_EQ(Sor(K, 3, 1, 6), " xy   ");
    EXPECT_EQ(Sor(K, 1, 1, 6), "keret ") << "rows outside the window stay";
    ModellClrScr(K);
    EXPECT_EQ(Sor(K, 2, 1, 6), "      ");
    EXPECT_EQ(Sor(K, 1, 1, 6), "keret ");
}

TEST(KonzolModell, BrightTextIsKeptPerCell)
{
    TKonzolModell K = UjModell();
    // The flag is read when each character is written, so clearing it later leaves the cells
    // already written bright.
    K.Fenyes = true;
    ModellKiiras(K, "a");
    K.Fenyes = false;
    ModellKiiras(K, "b");
    EXPECT_TRUE(K.Cellak[0][0].Fenyes);
    EXPECT_FALSE(K.Cellak[0][1].Fenyes);
}

// The tests call the free I/O functions (ReadKey, ReadLn, Write, IOResult) and expect them to read
// Bemenet and write to this console's output. Indit must therefore run before them.
class Folyam : public ::testing::Test {
protected:
    std::unique_ptr<TFolyamKonzol> Konzol;
    void Indit(const std::string& Bemenet) { Konzol = std::make_unique<TFolyamKonzol>(Bemenet); }
    std::string Kimenet() { return Konzol->Kimenet(); }
};

TEST_F(Folyam, KeysComeInOrderAndTheEndOfInputGivesBlanks)
{
    Indit("ab\nc");
    std::string Kulcsok;
    // The newline in the input yields no key, and the reads past the input's end yield blanks.
    for (int I = 0; I < 5; ++I) Kulcsok += ReadKey();
    EXPECT_EQ(Kulcsok, "abc  ");
    EXPECT_TRUE(KeyPressed()) << "at the end of the input a key is always there, a blank";
}

TEST_F(Folyam, AKeyMayStandOnALineOfItsOwn)
{
    // The line "x" gives one key. ReadLn then takes the next whole line. The CR LF after "ab"
    // gives no key, so the third read finds the input over and gets a blank.
    Indit("x\n12\nab\r\n");
    EXPECT_EQ(ReadKey(), 'x');
    int64_t Ertek = 0;
    ReadLn(Ertek);
    EXPECT_EQ(IOResult(), 0);
    EXPECT_EQ(Ertek, 12);
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_EQ(ReadKey(), 'b');
    EXPECT_EQ(ReadKey(), ' ');
}

TEST_F(Folyam, LinesAreReadAsNumbersAndEchoed)
{
    // "12 rest" still reads as 12: text after the number is accepted. "abc" is no number and sets
    // the error flag. Each line read is echoed with its CR dropped.
    Indit("12 rest\nabc\n0.25\r\n");
    int64_t Egesz = 0;
    double Valos = 0;
    ReadLn(Egesz);
    EXPECT_EQ(IOResult(), 0);
    EXPECT_EQ(Egesz, 12);
    ReadLn(Egesz);
    EXPECT_NE(IOResult(), 0);
    EXPECT_EQ(IOResult(), 0) << "reading the flag clears it";
    ReadLn(Valos);
    EXPECT_EQ(IOResult(), 0);
    EXPECT_EQ(Valos, 0.25);
    EXPECT_EQ(Kimenet(), "12 rest\nabc\n0.25\n");
}

TEST_F(Folyam, OutputIsUtf8WithoutCarriageReturns)
{
    Indit("");
    Write("Üzemmód: "_cp);
    // Width 3 right-aligns 20 as " 20". The wider 62500 is written whole, not cut. Then 0.5 at
    // width 6 with 2 decimals gives "  0.50".
    Write(int64_t{20}, 3);
    WriteLn();
    Write(int64_t{62500}, 3);
    Write(0.5, 6, 2);
    EXPECT_EQ(Kimenet(), "Üzemmód:  20\n62500  0.50");
}

TEST_F(Folyam, EndOfInputInALineReadEndsTheProgramWithTheIoErrorCode)
{
    // EXPECT_EXIT runs the block in a child process. The child must exit with FUTASI_IO_HIBA and
    // print a message containing "bemenet" to stderr.
    EXPECT_EXIT(
        {
            Indit("");
            int64_t Ertek;
            ReadLn(Ertek);
        },
        ::testing::ExitedWithCode(FUTASI_IO_HIBA), "bemenet");
}

// Every CP852 byte has its character, and comes back from it.
TEST(Kodlap, EveryByteThereAndBack)
{
    std::string Mind;
    // Takes every byte from 1 to 255; byte 0 is not part of the round trip.
    for (int B = 1; B < 256; ++B) Mind += static_cast<char>(B);
    EXPECT_EQ(Utf8BolCp852(Cp852BolUtf8(Mind)), Mind);
    EXPECT_EQ(Cp852BolUtf8("Zs\xA0km\xA0ny \x8B\xFB \xB2"), "Zsákmány őű ▓");
    EXPECT_EQ(Cp852Karakter(0xA0), U'á');
    EXPECT_EQ(Cp852Bajtja(U'Ű'), 0xEB);
    // A character without a CP852 byte gets 0.
    EXPECT_EQ(Cp852Bajtja(U'€'), 0) << "no byte";
}

TEST(Kodlap, Utf8TextIsTurnedIntoCp852AndAnythingElseIsLeftAlone)
{
    const struct {
        const char *Be, *Ki;
    } Esetek[] = {
        {"Zsákmány", "Zs\xA0km\xA0ny"},
        {"ascii only", "ascii only"},
        {"Zs\xA0km\xA0ny", "Zs\xA0km\xA0ny"},               // not UTF-8: CP852 already
        {"á\xC0\x80", "á\xC0\x80"},                         // a lead byte that starts nothing
        {"á\xE2\x82", "á\xE2\x82"},                         // a sequence cut short
        {"ő €, 😀", "\x8B ?, ?"},                            // characters without a CP852 byte
        {"á\xE0\x80\x80", "á\xE0\x80\x80"},                 // written longer than needed: CP852 already
        {"á\xED\xA0\x80", "á\xED\xA0\x80"},                 // a surrogate: CP852 already
        {"\r\nű\r\n", "\r\n\xFB\r\n"},
    };
    // A conversion happens only when the whole input is valid UTF-8. Any bad, cut, overlong or
    // surrogate sequence leaves the text exactly as it was, taken as CP852 already. Valid
    // characters that have no CP852 byte become '?', and CR LF pass through.
    for (const auto& E : Esetek) EXPECT_EQ(Utf8BolCp852(E.Be), E.Ki) << E.Be;
}

}  // namespace
