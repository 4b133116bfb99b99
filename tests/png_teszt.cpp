// The PNG writer: the framebuffer and the palette read back exactly, and a failure that leaves the old picture alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "munkakonyvtar.h"
#include "png_iras.h"
#include "png_olvasas.h"

namespace {

// Large enough, and random enough not to shrink, that libpng meets a write error before the end.
constexpr int SZEL = 301, MAG = 97;

std::vector<uint8_t> Minta(uint32_t Allapot)
{
    std::vector<uint8_t> Kep(SZEL * MAG);
    for (uint8_t& Pont : Kep) {
        Allapot = Allapot * 1664525u + 1013904223u;
        Pont = static_cast<uint8_t>(Allapot >> 28);
    }
    return Kep;
}

TEST(PngIras, ReadsBackPixelForPixelAndReplacesAnOldPicture)
{
    TMunkakonyvtar Mappa;
    ASSERT_TRUE(PngIras("kep.png", Minta(0).data(), SZEL, MAG));
    EXPECT_TRUE(PngEgyezik("kep.png", Minta(0).data(), SZEL, MAG));
    ASSERT_TRUE(PngIras("kep.png", Minta(5).data(), SZEL, MAG));
    EXPECT_TRUE(PngEgyezik("kep.png", Minta(5).data(), SZEL, MAG));
    EXPECT_EQ(Mappa.Fajlok(), std::vector<std::string>{"kep.png"});
}

TEST(PngIras, FailsWithoutATraceWhereItCannotWrite)
{
    TMunkakonyvtar Mappa;
    std::filesystem::create_directory("mappa.png");
    EXPECT_FALSE(PngIras("mappa.png", Minta(0).data(), SZEL, MAG));
    EXPECT_TRUE(std::filesystem::is_empty("mappa.png"));
    EXPECT_FALSE(PngIras("nincs/kep.png", Minta(0).data(), SZEL, MAG));
    EXPECT_FALSE(PngIras("", Minta(0).data(), SZEL, MAG));
    EXPECT_FALSE(PngIras("kep.png", Minta(0).data(), 0, MAG));
    EXPECT_EQ(Mappa.Fajlok(), std::vector<std::string>{"mappa.png"});
}

// A symlink is followed: the picture replaces its target, in the target's folder, and the link stays a link.
TEST(PngIras, WritesTheTargetOfASymlink)
{
    TMunkakonyvtar Mappa;
    std::filesystem::create_directory("celmappa");
    Mappa.Fajl("celmappa/kep.png", "regi");
    std::filesystem::create_symlink("celmappa/kep.png", "kep.png");
    std::filesystem::create_symlink("celmappa/uj.png", "lelogo.png");  // dangling: the target is made
    ASSERT_TRUE(PngIras("kep.png", Minta(0).data(), SZEL, MAG));
    ASSERT_TRUE(PngIras("lelogo.png", Minta(5).data(), SZEL, MAG));
    EXPECT_TRUE(std::filesystem::is_symlink("kep.png"));
    EXPECT_TRUE(PngEgyezik("celmappa/kep.png", Minta(0).data(), SZEL, MAG));
    EXPECT_TRUE(PngEgyezik("celmappa/uj.png", Minta(5).data(), SZEL, MAG));
    EXPECT_EQ(Mappa.Fajlok("celmappa"), (std::vector<std::string>{"kep.png", "uj.png"}));
}

// What is not a regular file at the name, or behind its symlink, is neither replaced nor opened (a FIFO would
// block the writer).
TEST(PngIras, RefusesWhatItDidNotCreateAndNeverBlocks)
{
    TMunkakonyvtar Mappa;
    ASSERT_EQ(mkfifo("cso.png", 0666), 0);
    std::filesystem::create_symlink("/dev/full", "eszkoz.png");
    std::filesystem::create_symlink("cso.png", "csore.png");
    std::filesystem::create_symlink("kor.png", "kor.png");
    for (const char* Nev : {"cso.png", "eszkoz.png", "csore.png", "kor.png"}) EXPECT_FALSE(PngIras(Nev, Minta(0).data(), SZEL, MAG)) << Nev;
    EXPECT_EQ(std::filesystem::symlink_status("cso.png").type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(Mappa.Fajlok(), (std::vector<std::string>{"cso.png", "csore.png", "eszkoz.png", "kor.png"}));
}

// Nobody can stop the picture from being saved by taking the temporary names in advance: those a process id leads
// to are all taken here, by FIFOs that would also block an open.
TEST(PngIras, TemporaryNamesCannotBeTakenInAdvance)
{
    TMunkakonyvtar Mappa;
    for (int Sorszam = 0; Sorszam < 100; ++Sorszam) {
        const std::string Foglalt = "kep.png." + std::to_string(getpid()) + "." + std::to_string(Sorszam) + ".tmp";
        ASSERT_EQ(mkfifo(Foglalt.c_str(), 0666), 0);
    }
    ASSERT_TRUE(PngIras("kep.png", Minta(0).data(), SZEL, MAG));
    EXPECT_TRUE(PngEgyezik("kep.png", Minta(0).data(), SZEL, MAG));
    EXPECT_EQ(Mappa.Fajlok().size(), 101u);
}

// A picture replaced keeps its permission bits, also behind a symlink, whatever the process's mask; a new one gets
// what the mask allows.
TEST(PngIras, KeepsThePermissionsOfThePictureItReplaces)
{
    TMunkakonyvtar Mappa;
    const mode_t RegiMaszk = umask(022);
    Mappa.Fajl("titkos.png", "regi");
    Mappa.Fajl("kozos.png", "regi");
    std::filesystem::permissions("titkos.png", std::filesystem::perms(0600));
    std::filesystem::permissions("kozos.png", std::filesystem::perms(0664));
    std::filesystem::create_symlink("kozos.png", "link.png");
    for (const char* Nev : {"titkos.png", "link.png", "uj.png"}) EXPECT_TRUE(PngIras(Nev, Minta(0).data(), SZEL, MAG)) << Nev;
    umask(RegiMaszk);
    const auto Jogok = [](const char* Nev) { return int(std::filesystem::status(Nev).permissions()); };
    EXPECT_EQ(Jogok("titkos.png"), 0600);
    EXPECT_EQ(Jogok("kozos.png"), 0664);
    EXPECT_EQ(Jogok("uj.png"), 0644);
}

// In a folder that is sticky and writable for all, a symlink is followed only when it belongs to the running user
// or to the folder's owner; elsewhere any link is. Root alone can give links to other users.
TEST(PngIras, FollowsLinksInASharedFolderOnlyAsTheKernelWould)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can make links that belong to other users";
    constexpr uid_t MAPPA_GAZDA = 2000, MASIK = 1000;
    const struct {
        const char* Eset;
        int MappaJogok;
        uid_t LinkGazda;
        bool Kovetve;
    } Esetek[] = {{"another user's link in a shared folder", 01777, MASIK, false},
                  {"the user's own link in a shared folder", 01777, 0, true},
                  {"the folder owner's link in a shared folder", 01777, MAPPA_GAZDA, true},
                  {"another user's link in a sticky folder not writable for all", 01775, MASIK, true},
                  {"another user's link in a folder writable for all, not sticky", 0777, MASIK, true}};
    for (const auto& E : Esetek) {
        TMunkakonyvtar Mappa;
        Mappa.Fajl("jegyzet.txt", "a victim's notes");
        std::filesystem::create_directory("kozos");
        ASSERT_EQ(chown("kozos", MAPPA_GAZDA, MAPPA_GAZDA), 0);
        std::filesystem::permissions("kozos", std::filesystem::perms(E.MappaJogok));
        std::filesystem::create_symlink("../jegyzet.txt", "kozos/kep.png");
        ASSERT_EQ(lchown("kozos/kep.png", E.LinkGazda, E.LinkGazda), 0);
        EXPECT_EQ(PngIras("kozos/kep.png", Minta(0).data(), SZEL, MAG), E.Kovetve) << E.Eset;
        if (E.Kovetve) {
            EXPECT_TRUE(PngEgyezik("jegyzet.txt", Minta(0).data(), SZEL, MAG)) << E.Eset;
        } else {
            EXPECT_EQ(Mappa.Tartalom("jegyzet.txt"), "a victim's notes") << E.Eset;
        }
        EXPECT_TRUE(std::filesystem::is_symlink("kozos/kep.png")) << E.Eset;
        EXPECT_EQ(Mappa.Fajlok(), (std::vector<std::string>{"jegyzet.txt", "kozos"})) << E.Eset;
        EXPECT_EQ(Mappa.Fajlok("kozos"), std::vector<std::string>{"kep.png"}) << E.Eset;
    }
}

// A file-size limit makes the writes fail half-way, as a full disk does; it binds root too.
TEST(PngIras, AWriteFailingHalfWayKeepsTheOldPicture)
{
    TMunkakonyvtar Mappa;
    ASSERT_TRUE(PngIras("kep.png", Minta(0).data(), SZEL, MAG));
    const auto Meret = std::filesystem::file_size("kep.png");
    rlimit Regi;
    getrlimit(RLIMIT_FSIZE, &Regi);
    const auto RegiJelzes = signal(SIGXFSZ, SIG_IGN);
    rlimit Szuk = Regi;
    Szuk.rlim_cur = Meret / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Szuk), 0);
    const bool Sikerult = PngIras("kep.png", Minta(5).data(), SZEL, MAG);
    setrlimit(RLIMIT_FSIZE, &Regi);
    signal(SIGXFSZ, RegiJelzes);
    EXPECT_FALSE(Sikerult);
    EXPECT_TRUE(PngEgyezik("kep.png", Minta(0).data(), SZEL, MAG));
    EXPECT_EQ(Mappa.Fajlok(), std::vector<std::string>{"kep.png"});
}

}  // namespace
