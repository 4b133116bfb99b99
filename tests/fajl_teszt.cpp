// Text files: opening failures through the flag, CR LF writing, appending, and lines cut to their string.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fajl.h"
#include "jogok.h"
#include "kilepes.h"

namespace {

// A fixture that gives each test a fresh directory under /tmp and removes it afterwards, with
// helpers that build paths in it and write or read whole files.
class Fajl : public ::testing::Test {
protected:
    std::filesystem::path Mappa;
    void SetUp() override
    {
        // mkdtemp fills in the trailing XXXXXX in place, so the template must be a writable array.
        char Minta[] = "/tmp/vadonles_fajl_XXXXXX";
        Mappa = mkdtemp(Minta);
        // Reading the flag clears it, so no failure left by an earlier test is seen here.
        IOResult();
    }
    void TearDown() override { std::filesystem::remove_all(Mappa); }
    std::string Ut(const char* Nev) const { return (Mappa / Nev).string(); }
    void Letrehoz(const char* Nev, const std::string& Tartalom) const { std::ofstream(Mappa / Nev, std::ios::binary) << Tartalom; }
    std::string Tartalom(const char* Nev) const
    {
        std::ifstream Be(Mappa / Nev, std::ios::binary);
        // Reads the file byte for byte, so CR LF endings are compared exactly as written.
        return {std::istreambuf_iterator<char>(Be), {}};
    }
};

TEST_F(Fajl, FailedOpensSetTheFlagOnce)
{
    TSzovegFajl F;
    Assign(F, Ut("nincs.hlp"));
    Reset(F);
    EXPECT_NE(IOResult(), 0);
    // The failure is reported once: the first read returns it and clears the flag.
    EXPECT_EQ(IOResult(), 0);
    // The directory "nincs" does not exist, so both Rewrite and Append must fail.
    Assign(F, Ut("nincs/ilyen.csv"));
    Rewrite(F);
    EXPECT_NE(IOResult(), 0);
    Append(F);
    EXPECT_NE(IOResult(), 0);
}

TEST_F(Fajl, WritesEndLinesWithCrLfAndAppendAddsAtTheEnd)
{
    Letrehoz("naplo.csv", "regi tartalom\n");
    TSzovegFajl F;
    Assign(F, Ut("naplo.csv"));
    Rewrite(F);
    ASSERT_EQ(IOResult(), 0);
    Write(F, "RaSz:;");
    // The expected text shows 0.0625 at three decimals as "0.063", five characters, so width 5
    // adds no padding.
    Write(F, 0.0625, 5, 3);
    WriteLn(F, ";");
    Close(F);
    // Append reopens the name after Close. The old "regi tartalom" is already gone because Rewrite
    // emptied the file.
    Append(F);
    ASSERT_EQ(IOResult(), 0);
    // Width 0 adds no padding, so the number is written as "400".
    Write(F, int64_t{400}, 0);
    WriteLn(F);
    Close(F);
    EXPECT_EQ(Tartalom("naplo.csv"), "RaSz:;0.063;\r\n400\r\n");
}

// Between two writes the file may be taken away: appending then fails as an open does, and makes no new file.
TEST_F(Fajl, AppendingFailsWhenTheFileWasChangedSinceItsClose)
{
    const struct {
        const char* Eset;
        void (*Valtoztatas)(const std::string& Ut);
        const char* Marad;  // what the file holds afterwards; nullptr: no file
    } Esetek[] = {
        {"deleted", [](const std::string& Ut) { std::filesystem::remove(Ut); }, nullptr},
        {"replaced by the same text", [](const std::string& Ut) {
             std::ofstream(Ut + ".uj", std::ios::binary) << "fej\r\n";
             std::filesystem::rename(Ut + ".uj", Ut);
         }, "fej\r\n"},
        {"cut", [](const std::string& Ut) { std::filesystem::resize_file(Ut, 2); }, "fe"},
        {"grown", [](const std::string& Ut) { std::ofstream(Ut, std::ios::binary | std::ios::app) << "x"; }, "fej\r\nx"},
        {"untouched", [](const std::string&) {}, "fej\r\nsor\r\n"},
    };
    // Each case writes and closes a fresh "fej\r\n" through F, changes the file behind F's back,
    // and then tries Append.
    for (const auto& E : Esetek) {
        TSzovegFajl F;
        Assign(F, Ut("naplo.csv"));
        Rewrite(F);
        WriteLn(F, "fej");
        Close(F);
        E.Valtoztatas(Ut("naplo.csv"));
        Append(F);
        // The flag is read only once, because reading it clears it.
        const bool Sikerult = IOResult() == 0;
        EXPECT_EQ(Sikerult, std::string_view(E.Eset) == "untouched") << E.Eset;
        if (Sikerult) WriteLn(F, "sor");
        Close(F);
        // For the deleted case, the failed Append must not create the file again.
        EXPECT_EQ(std::filesystem::exists(Ut("naplo.csv")), E.Marad != nullptr) << E.Eset;
        if (E.Marad) {
            EXPECT_EQ(Tartalom("naplo.csv"), E.Marad) << E.Eset;
        }
        // The file is removed so the next case's Rewrite starts with no file.
        std::filesystem::remove(Ut("naplo.csv"));
    }
}

// A log the user may write but not read (mode 0200) is appended to as before: its end cannot be read back, so only
// its identity, size and change time are compared. In a child without capabilities, so that root is bound too.
TEST_F(Fajl, AFileThatMayBeWrittenButNotReadIsStillAppendedTo)
{
    TSzovegFajl F;
    Assign(F, Ut("naplo.csv"));
    Rewrite(F);
    std::filesystem::permissions(Ut("naplo.csv"), std::filesystem::perms(0200));  // before the close notes the file
    WriteLn(F, "fej");
    Close(F);
    // The stdio buffers are flushed before fork so that the parent and the child do not both write
    // the same buffered output.
    std::fflush(nullptr);
    const pid_t Gyerek = fork();
    if (Gyerek == 0) {
        // The child exits with 2 if dropping capabilities fails and with 1 if Append fails. The
        // parent accepts only 0.
        if (!JogokNelkul()) _exit(2);
        Append(F);
        if (IOResult() != 0) _exit(1);
        WriteLn(F, "sor");
        Close(F);
        _exit(0);
    }
    int Allapot = 0;
    waitpid(Gyerek, &Allapot, 0);
    EXPECT_TRUE(WIFEXITED(Allapot) && WEXITSTATUS(Allapot) == 0) << "exit status " << Allapot;
    // Read permission is given back so the parent can check the content.
    std::filesystem::permissions(Ut("naplo.csv"), std::filesystem::perms(0600));
    EXPECT_EQ(Tartalom("naplo.csv"), "fej\r\nsor\r\n");
}

TEST_F(Fajl, LinesAreCutToTheirStringAndTheRestIsSkipped)
{
    // The lines end with CR LF, with LF alone, and with nothing.
    Letrehoz("sorok.txt", std::string(300, 'x') + "\r\nkovetkezo\nutolso");
    TSzovegFajl F;
    Assign(F, Ut("sorok.txt"));
    Reset(F);
    ASSERT_EQ(IOResult(), 0);
    TSzoveg<255> Sor;
    // Only 255 of the 300 x's are kept. The rest and the CR LF are skipped, so the next read
    // starts at "kovetkezo".
    ReadLn(F, Sor);
    EXPECT_EQ(std::string_view(Sor), std::string(255, 'x'));
    ReadLn(F, Sor);
    EXPECT_EQ(std::string_view(Sor), "kovetkezo");
    EXPECT_FALSE(Eof(F));
    TSzoveg<3> Rovid;
    // A three-byte string keeps "uto". Skipping the rest of the line reaches the end of the file.
    ReadLn(F, Rovid);
    EXPECT_EQ(std::string_view(Rovid), "uto");
    EXPECT_TRUE(Eof(F));
    Close(F);
}

TEST_F(Fajl, EmptyFileIsAtItsEndAtOnce)
{
    Letrehoz("ures.sum", "");
    TSzovegFajl F;
    Assign(F, Ut("ures.sum"));
    Reset(F);
    EXPECT_EQ(IOResult(), 0);
    EXPECT_TRUE(Eof(F));
}

TEST_F(Fajl, Utf8FilesAreReadAsCp852AndCp852FilesAsTheyAre)
{
    Letrehoz("utf8.hlp", "Zsákmány\n");
    // Both files must read as the same cp852 string.
    Letrehoz("cp852.hlp", "Zs\xA0km\xA0ny\n");
    for (const char* Nev : {"utf8.hlp", "cp852.hlp"}) {
        TSzovegFajl F;
        Assign(F, Ut(Nev));
        Reset(F);
        TSzoveg<255> Sor;
        ReadLn(F, Sor);
        EXPECT_EQ(std::string_view(Sor), std::string_view("Zsákmány"_cp)) << Nev;
    }
}

TEST_F(Fajl, MisuseIsARunTimeError)
{
    TSzovegFajl F;
    Assign(F, Ut("zart.csv"));
    // F is only assigned, not opened. EXPECT_EXIT runs each call in a child process that must exit
    // with FUTASI_IO_HIBA.
    EXPECT_EXIT(Write(F, "x"), ::testing::ExitedWithCode(FUTASI_IO_HIBA), "");
    EXPECT_EXIT(Eof(F), ::testing::ExitedWithCode(FUTASI_IO_HIBA), "");
}

TEST_F(Fajl, AFailedWriteIsARunTimeError)
{
    // /dev/full can be opened, but every write to it fails.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "/dev/full, the device that is always full, is missing or not writable";
    TSzovegFajl F;
    Assign(F, "/dev/full");
    Rewrite(F);
    ASSERT_EQ(IOResult(), 0);
    WriteLn(F, "sor");
    EXPECT_EXIT(Close(F), ::testing::ExitedWithCode(FUTASI_IO_HIBA), "a fájl írása nem sikerült: /dev/full");
    // Close ran only in the death-test child, so the parent closes its own descriptor directly.
    close(F.Irott);
}

}  // namespace
