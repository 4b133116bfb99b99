// The PNG writer: the framebuffer and the palette read back exactly, and a failure that leaves the old picture alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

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
