// The run's picture beside its log: the screen pixel for pixel at the end of a run, and failures that cost nothing.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "Vadonles.h"
#include "bemenet.h"
#include "futas_kezdete.h"
#include "grafika.h"
#include "munkakonyvtar.h"
#include "png_olvasas.h"
#include "veletlen.h"

namespace {

// Normal mode until the predators die out at T = 3489; the end-state wait and the summary get blanks.
const std::string KIHALAS = "x\n10\n12\n15\n40\n0.5\n0.1\n0.5\n0.05\nn";
// Quiet mode from the first key, 300 steps drawn nowhere, then the end key.
const std::string CSENDES_VEGE = "x\n20\n20\n40\n150\n0.3\n0.05\n0.5\n0.0625\nc" + std::string(300, ' ') + "V";

// One whole run as the program makes it, in the current directory; gives the console's text.
std::string Futas(const std::string& Bemenet)
{
    VeletlenUjrakezdes();
    GrafikaMeret(800, 600);
    TFolyamKonzol Konzol(Bemenet);
    AblakokBioInicializalas();
    Futtatas();  // it returned: the program ends with 0
    return Konzol.Kimenet();
}

TEST(KepMentes, ThePictureIsTheScreenAtTheEnd)
{
    const struct {
        const char* Nev;
        const std::string& Bemenet;
        const char* Naplo;
        int32_t VegT;
    } Esetek[] = {{"extinction in normal mode", KIHALAS, "Ragadozas_10x12", 3489},
                  {"end key in quiet mode", CSENDES_VEGE, "Ragadozas_20x20", 301}};
    for (const auto& E : Esetek) {
        TMunkakonyvtar Munka;
        Munka.Fajl(std::string(E.Naplo) + ".png", "an old picture of the same size");
        const std::string Ki = Futas(E.Bemenet);
        EXPECT_EQ(T, E.VegT) << E.Nev;
        // The summary draws nothing on the surface: it still holds the screen of the closing.
        ASSERT_EQ(GetMaxX() + 1, 800);
        ASSERT_EQ(GetMaxY() + 1, 600);
        EXPECT_TRUE(PngEgyezik(std::string(E.Naplo) + ".png", Kepkocka(), 800, 600)) << E.Nev;
        EXPECT_TRUE(TerVanAKepen()) << E.Nev << ": the territory of T = " << T << " is not on the screen";
        EXPECT_EQ(Munka.Fajlok(), (std::vector<std::string>{std::string(E.Naplo) + ".csv", std::string(E.Naplo) + ".png"}));
        EXPECT_EQ(Ki.find("kép"), std::string::npos) << E.Nev;
    }
}

// The log with its clock times left out, which differ from run to run.
std::string IdokNelkul(const std::string& Naplo) { return std::regex_replace(Naplo, std::regex("(ido:;)[^\r]*"), "$1"); }

constexpr uid_t NOBODY = 65534;

// A run in the folder "eset", which the test has made unfit for the picture, beside the same run in a fit
// folder: the console differs by one line, put right after the log was closed, and the log not at all.
class KepHiba : public ::testing::Test {
protected:
    TMunkakonyvtar Munka;
    void SetUp() override { std::filesystem::create_directory("eset"); }

    // MasikFelhasznalo: the run in "eset" is made by the user nobody, not by root.
    void EgySorMasKulonbsegNelkul(bool MasikFelhasznalo = false)
    {
        const std::string Jo = Futas(KIHALAS);
        const std::string JoNaplo = IdokNelkul(Munka.Tartalom("Ragadozas_10x12.csv"));
        ASSERT_TRUE(std::regex_search(JoNaplo, std::regex("\r\n3489;0;1;[0-9;]+\r\nVeg-ido:;\r\nOssz futasi ido:;\r\n$")))
            << JoNaplo;
        std::filesystem::current_path("eset");
        if (MasikFelhasznalo) {
            ASSERT_EQ(seteuid(NOBODY), 0);
        }
        const std::string Ki = Futas(KIHALAS);
        if (MasikFelhasznalo) {
            ASSERT_EQ(seteuid(0), 0);
        }
        std::filesystem::current_path(Munka.Ut);
        std::string Vart = Jo;
        const std::string Zaro = "jól megnézte a grafikonokat!\n";
        ASSERT_NE(Vart.find(Zaro), std::string::npos);
        Vart.insert(Vart.find(Zaro) + Zaro.size(), "A Ragadozas_10x12.png kép nem menthető.\n");
        EXPECT_EQ(Ki, Vart);
        EXPECT_EQ(IdokNelkul(Munka.Tartalom("eset/Ragadozas_10x12.csv")), JoNaplo);
        for (const std::string& Nev : Munka.Fajlok("eset")) EXPECT_EQ(Nev.find(".tmp"), std::string::npos) << Nev;
    }
};

TEST_F(KepHiba, AFolderOfThePicturesName)
{
    std::filesystem::create_directory("eset/Ragadozas_10x12.png");
    EgySorMasKulonbsegNelkul();
    EXPECT_TRUE(std::filesystem::is_empty("eset/Ragadozas_10x12.png"));
}

// A small filesystem of its own, mounted in a mount namespace of the test's own and filled up to one page,
// which the log takes.
TEST_F(KepHiba, AFullDisk)
{
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("vadonles", "eset", "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a filesystem of its own needs the right to mount";
    struct TLevalasztas {
        std::filesystem::path Ut;
        ~TLevalasztas() { umount2(Ut.c_str(), MNT_DETACH); }
    } Levalasztas{Munka.Ut / "eset"};
    struct statvfs Ter;
    ASSERT_EQ(statvfs("eset", &Ter), 0);
    std::ofstream("eset/tolto", std::ios::binary) << std::string((Ter.f_bavail - 1) * Ter.f_bsize, 't');
    ASSERT_EQ(statvfs("eset", &Ter), 0);
    ASSERT_EQ(Ter.f_bavail, 1u);
    EgySorMasKulonbsegNelkul();
}

// A shared folder (sticky, writable for all) holds an old picture of another user: the run may write its
// own log there, but may not replace that picture. Root plays the other user.
TEST_F(KepHiba, NoPermission)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can play two users";
    Munka.Fajl("eset/Ragadozas_10x12.png", "regi");
    std::filesystem::permissions(Munka.Ut, std::filesystem::perms(0755));
    std::filesystem::permissions("eset", std::filesystem::perms(01777));
    EgySorMasKulonbsegNelkul(true);
    EXPECT_EQ(Munka.Tartalom("eset/Ragadozas_10x12.png"), "regi");
}

}  // namespace
