// The run's picture beside its log: the screen pixel for pixel at the end of a run, and failures that cost nothing.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "Vadonles.h"
#include "bemenet.h"
#include "futas_kezdete.h"
#include "grafika.h"
#include "jogok.h"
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

    // The same in a child process, whose set-up (a file system of its own, rights given up) goes with it: its
    // failures are printed there and told by its exit code. False when the set-up is not allowed here.
    bool GyerekFolyamatban(bool (*Elokeszites)())
    {
        std::fflush(nullptr);
        const pid_t Gyerek = fork();
        if (Gyerek == 0) {
            const int Kod = !Elokeszites() ? 77 : (EgySorMasKulonbsegNelkul(), ::testing::Test::HasFailure() ? 1 : 0);
            std::fflush(nullptr);
            _exit(Kod);
        }
        int Allapot = 0;
        waitpid(Gyerek, &Allapot, 0);
        EXPECT_TRUE(WIFEXITED(Allapot) && WEXITSTATUS(Allapot) != 1) << "the run in the child failed";
        return WIFEXITED(Allapot) && WEXITSTATUS(Allapot) != 77;
    }
};

TEST_F(KepHiba, AFolderOfThePicturesName)
{
    std::filesystem::create_directory("eset/Ragadozas_10x12.png");
    EgySorMasKulonbsegNelkul();
    EXPECT_TRUE(std::filesystem::is_empty("eset/Ragadozas_10x12.png"));
}

// A small file system of its own, in a user and mount namespace of the child's own (no right of root needed),
// filled up to one page, which the log takes.
bool TeliLemez()
{
    const std::string Uid = "0 " + std::to_string(geteuid()) + " 1", Gid = "0 " + std::to_string(getegid()) + " 1";
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << Uid;
    std::ofstream("/proc/self/gid_map") << Gid;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 || mount("vadonles", "eset", "tmpfs", 0, "size=64k") != 0)
        return false;
    // Allowed here from now on: a fill that goes wrong is the test's failure, not a set-up the system refuses.
    struct statvfs Ter;
    bool Teli = statvfs("eset", &Ter) == 0;
    if (Teli) std::ofstream("eset/tolto", std::ios::binary) << std::string((Ter.f_bavail - 1) * Ter.f_bsize, 't');
    Teli = Teli && statvfs("eset", &Ter) == 0 && Ter.f_bavail == 1;
    EXPECT_TRUE(Teli) << "the small file system is not full but for one page";
    return true;
}

TEST_F(KepHiba, AFullDisk)
{
    if (!GyerekFolyamatban(TeliLemez)) GTEST_SKIP() << "this system allows no user namespace of one's own";
}

// A folder the user may not create files in, which holds the log already: the log is written, the picture's
// temporary file cannot be made.
TEST_F(KepHiba, NoPermissionInTheFolder)
{
    Munka.Fajl("eset/Ragadozas_10x12.csv", "");
    std::filesystem::permissions("eset", std::filesystem::perms(0555));
    EXPECT_TRUE(GyerekFolyamatban(JogokNelkul));
    std::filesystem::permissions("eset", std::filesystem::perms(0755));
    EXPECT_EQ(Munka.Fajlok("eset"), std::vector<std::string>{"Ragadozas_10x12.csv"});
}

// A classmate plants a link in a shared folder (sticky, writable for all) where the picture will be saved, pointing
// at the user's own notes. The run, as a user without root's powers, leaves the notes as they were and tells that
// the picture was not saved. Root alone can give the link to another user.
TEST_F(KepHiba, ALinkPlantedInASharedFolder)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a link that belongs to another user";
    Munka.Fajl("jegyzet.txt", "notes");
    std::filesystem::permissions("jegyzet.txt", std::filesystem::perms(0600));
    std::filesystem::permissions("eset", std::filesystem::perms(01777));
    std::filesystem::create_symlink("../jegyzet.txt", "eset/Ragadozas_10x12.png");
    ASSERT_EQ(lchown("eset/Ragadozas_10x12.png", NOBODY, NOBODY), 0);
    EXPECT_TRUE(GyerekFolyamatban(JogokNelkul));
    EXPECT_EQ(Munka.Tartalom("jegyzet.txt"), "notes");
    EXPECT_EQ(int(std::filesystem::status("jegyzet.txt").permissions()), 0600);
}

// A shared folder (sticky, writable for all) holds an old picture of another user: the run may write its
// own log there, but may not replace that picture. Root plays the other user.
TEST_F(KepHiba, NoPermissionForAnotherUsersPicture)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can play two users; the folder's rights are tested above for all";
    Munka.Fajl("eset/Ragadozas_10x12.png", "regi");
    std::filesystem::permissions(Munka.Ut, std::filesystem::perms(0755));
    std::filesystem::permissions("eset", std::filesystem::perms(01777));
    EgySorMasKulonbsegNelkul(true);
    EXPECT_EQ(Munka.Tartalom("eset/Ragadozas_10x12.png"), "regi");
}

}  // namespace
