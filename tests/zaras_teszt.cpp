// The run log's lines and failures, the run time, and the summary pages made from the template.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "Vadonles.h"
#include "bemenet.h"
#include "futas_kezdete.h"
#include "kilepes.h"
#include "munkakonyvtar.h"
#include "rajz.h"
#include "szamiras.h"

namespace {

void Parameterek()
{
    N = 40, M = 50, Ra0 = 50, Zs0 = 400, RaDb = 50, ZsDb = 400;
    RaSz = 0.5, RaH = 0.1, ZsSz = 0.3, ZsH = 0.0625;
    Ora = 9, Perc = 5, MPerc = 3, MPerc100 = 7;
}

TEST(FutasiIdo, ElapsedSecondsAlsoAcrossMidnight)
{
    EXPECT_EQ(std::string_view(ValosStr(FutasiIdo(9, 5, 3, 7, 9, 7, 41, 52), 5, 2)), "158.45");
    EXPECT_EQ(std::string_view(ValosStr(FutasiIdo(23, 59, 59, 50, 0, 0, 1, 25), 5, 2)), " 1.75");
    EXPECT_EQ(std::string_view(ValosStr(FutasiIdo(10, 0, 0, 0, 10, 0, 3, 50), 5, 2)), " 3.50");
}

TEST(Naplo, HeaderPeriodAndClosingLines)
{
    TMunkakonyvtar Munka;
    TFolyamKonzol Konzol("");
    Parameterek();
    NaploKeszites();
    EXPECT_EQ(Munka.Tartalom("Ragadozas_40x50.csv"),
              "Okologia - Ragadozas;\r\n"
              "Kezdesi ido:;9:5:3,7\r\n"
              "N:;40;M:;50;\r\n"
              "Ra0:;50;Zs0:;400;\r\n"
              "RaSz:;0.500;RaH:;0.100;\r\n"
              "ZsSz:;0.300;ZsH:;0.063;\r\n"
              "T;RaDb;ZsDb;RaAtl;ZsAtl;\r\n");
    T = 200, RaDb = 48, ZsDb = 415;
    NaploIdoszakSor(48.5, 412.49);
    T = 401, RaDb = 45, ZsDb = 430, RaAtl = 45, ZsAtl = 430;
    NaploZaroSorok();
    const std::string Naplo = Munka.Tartalom("Ragadozas_40x50.csv");
    EXPECT_NE(Naplo.find("T;RaDb;ZsDb;RaAtl;ZsAtl;\r\n200;48;415;49;412;\r\n401;45;430;45;430;\r\nVeg-ido:;"), std::string::npos);
    EXPECT_TRUE(std::regex_search(Naplo, std::regex("\r\nVeg-ido:;[0-9]+:[0-9]+:[0-9]+,[0-9]+\r\nOssz futasi ido:; *[0-9]+\\.[0-9][0-9];\r\n$")))
        << Naplo;
    EXPECT_EQ(Konzol.Kimenet(), "");
}

TEST(Naplo, AnOldLogOfTheSameSizeIsReplacedOthersAreLeftAlone)
{
    TMunkakonyvtar Munka;
    TFolyamKonzol Konzol("");
    Munka.Fajl("Ragadozas_40x50.csv", "regi\r\n");
    Munka.Fajl("Ragadozas_4x5.csv", "masik\r\n");
    Parameterek();
    NaploKeszites();
    EXPECT_EQ(Munka.Tartalom("Ragadozas_40x50.csv").substr(0, 5), "Okolo");
    EXPECT_EQ(Munka.Tartalom("Ragadozas_4x5.csv"), "masik\r\n");
}

TEST(Naplo, LogThatCannotBeCreatedOrReopenedStopsWithCode9)
{
    TMunkakonyvtar Munka;
    Parameterek();
    std::filesystem::create_directory("Ragadozas_40x50.csv");  // no file can be made where a folder is
    KepMod = SZOVEGES;
    EXPECT_EXIT(
        {
            KonzolFolyamInditas(open("/dev/null", O_RDONLY), STDERR_FILENO);
            NaploKeszites();
        },
        ::testing::ExitedWithCode(9),
        "^A Ragadozas_40x50.csv naplófájl nem nyitható meg.\nLehet, h. másik program használja\\?\nLapozhatunk\\?.$");
    std::filesystem::remove("Ragadozas_40x50.csv");
    // Reopening at a period line: a folder where the log was, the log deleted, or replaced by another file.
    for (const auto& E : NAPLO_VALTOZASOK) {
        KepMod = SZOVEGES;
        NaploKeszites();
        E.Valtoztatas("Ragadozas_40x50.csv");
        KepMod = GRAFIKUS, UzemMod = NORMAL;
        EXPECT_EXIT(
            {
                KonzolFolyamInditas(open("/dev/null", O_RDONLY), STDERR_FILENO);
                NaploIdoszakSor(1, 1);
            },
            ::testing::ExitedWithCode(9), "^A naplófájlba nem lehet írni.\nLehet, h. másik program használja\\?\n$")
            << E.Eset;
        if (std::string_view(E.Eset) == "deleted") {
            EXPECT_FALSE(std::filesystem::exists("Ragadozas_40x50.csv")) << "no new log without its header";
        }
        std::filesystem::remove_all("Ragadozas_40x50.csv");
    }
}

// A small ext4 whose times are whole seconds, as on a FAT or exFAT stick (inodes of 128 bytes), mounted in the
// folder "pendrive" of the current directory while the record lives, which at its end goes back there to unmount
// it; Kesz is false where no loop device can be had.
struct TPendrive {
    std::filesystem::path Hely = std::filesystem::current_path();
    bool Kesz = std::system("truncate -s 4M pendrive.img && mkfs.ext4 -q -F -I 128 pendrive.img 2>/dev/null && "
                            "mkdir pendrive && mount -o loop pendrive.img pendrive") == 0;
    ~TPendrive()
    {
        std::filesystem::current_path(Hely);
        if (Kesz) {
            EXPECT_EQ(std::system("umount pendrive"), 0);
        }
    }
};

// The last line of the log changed within the second it was written, its size kept: edited in place, or deleted and
// written again (the new file may get the old inode back). The change time stays as it was; the bytes written last,
// read back, tell.
TEST(Naplo, ALogChangedWithinTheSecondOnAStickStopsWithCode9)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can mount the small file system";
    TMunkakonyvtar Munka;
    TPendrive Pendrive;
    if (!Pendrive.Kesz) GTEST_SKIP() << "no loop device here";
    std::filesystem::current_path("pendrive");
    const auto UtolsoSorMas = [](std::string Tartalom) {
        char& Szamjegy = Tartalom[Tartalom.size() - 4];  // the last digit before ";\r\n"
        Szamjegy = Szamjegy == '1' ? '2' : '1';
        return Tartalom;
    };
    const struct {
        const char* Eset;
        bool UjFajl;
    } Esetek[] = {{"edited in place with the same size", false}, {"written again with the same size", true}};
    for (const auto& E : Esetek) {
        Parameterek();
        KepMod = SZOVEGES;
        // From the start of a second, so that the change comes within the second of the line before it; where a busy
        // machine made it a second later, once more.
        struct stat Elotte, Utana;
        bool EgyMasodpercen = false;
        for (int Proba = 0; Proba < 5 && !EgyMasodpercen; ++Proba) {
            const time_t Most = time(nullptr);
            while (time(nullptr) == Most) usleep(1000);
            NaploKeszites();
            T = 200;
            NaploIdoszakSor(48.5, 412.49);
            ASSERT_EQ(stat("Ragadozas_40x50.csv", &Elotte), 0);
            const std::string Uj = UtolsoSorMas(Munka.Tartalom("pendrive/Ragadozas_40x50.csv"));
            if (E.UjFajl) std::filesystem::remove("Ragadozas_40x50.csv");
            std::fstream(Munka.Ut / "pendrive/Ragadozas_40x50.csv", std::ios::binary | std::ios::in | std::ios::out |
                                                                       (E.UjFajl ? std::ios::trunc : std::ios::openmode()))
                << Uj;
            ASSERT_EQ(stat("Ragadozas_40x50.csv", &Utana), 0);
            EgyMasodpercen = Utana.st_ctim.tv_sec == Elotte.st_ctim.tv_sec;
        }
        if (!EgyMasodpercen) GTEST_SKIP() << E.Eset << ": the machine never made the change within one second";
        ASSERT_EQ(Utana.st_size, Elotte.st_size);
        KepMod = GRAFIKUS, UzemMod = NORMAL;
        EXPECT_EXIT(
            {
                KonzolFolyamInditas(open("/dev/null", O_RDONLY), STDERR_FILENO);
                T = 400;
                NaploIdoszakSor(1, 1);
            },
            ::testing::ExitedWithCode(9), "^A naplófájlba nem lehet írni.")
            << E.Eset;
        std::filesystem::remove("Ragadozas_40x50.csv");
    }
}

class Osszefoglalo : public ::testing::Test {
protected:
    TMunkakonyvtar Munka;
    void SetUp() override
    {
        FrissFelulet();
        T = 401, N = 40, Ra0 = 50, Zs0 = 400;
    }
    // The summary shown after a run ended with the end key; gives the console's output.
    std::string Mutat()
    {
        TFolyamKonzol Konzol("");
        KepMod = GRAFIKUS, UzemMod = VEGE;
        OsszefoglaloMegjelenites();
        return Konzol.Kimenet();
    }
};

TEST_F(Osszefoglalo, PlaceholdersAndCuts)
{
    const std::string Hosszu = std::string(85, 'h');
    Munka.Fajl("vadonles.sum", "T=<@T@><@T@>, N=<@N@>, Ra0=<@Ra0@>, Zs0=<@Zs0@>, <@M@>, <@T @>, <@N\n@>\n" + Hosszu +
                                   "\n" + std::string(70, 'y') + "<@T@><@N@>\n");
    T = 1234567;
    const std::string Ki = Mutat();
    EXPECT_NE(Ki.find("T=12345671234567, N=40, Ra0=50, Zs0=400, <@M@>, <@T @>, <@N\n@>\n"), std::string::npos);
    EXPECT_NE(Ki.find("\n" + std::string(80, 'h') + "\n"), std::string::npos) << "cut to 80 bytes on reading";
    // The time pushes the line past 80 bytes: it is cut, and the placeholder cut off is no longer found.
    EXPECT_NE(Ki.find("\n" + std::string(70, 'y') + "1234567<@NLapozhatunk"), std::string::npos);
}

TEST_F(Osszefoglalo, MissingTemplateIsToldInOneBrightLine)
{
    const std::string Ki = Mutat();
    EXPECT_NE(Ki.find("  Nincs meg az összefoglaló fájl!!!  \nLapozhatunk?\\Itt a vége fuss el véle!!!!\n"), std::string::npos);
}

}  // namespace
