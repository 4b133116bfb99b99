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
// block the writer); a FIFO at the temporary name is passed by.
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
    const std::string Foglalt = "kep.png." + std::to_string(getpid()) + ".0.tmp";
    ASSERT_EQ(mkfifo(Foglalt.c_str(), 0666), 0);
    ASSERT_TRUE(PngIras("kep.png", Minta(0).data(), SZEL, MAG));
    EXPECT_TRUE(PngEgyezik("kep.png", Minta(0).data(), SZEL, MAG));
    EXPECT_EQ(std::filesystem::status(Foglalt).type(), std::filesystem::file_type::fifo);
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
