// The PNG writer: the framebuffer and the palette read back exactly, and a failure that leaves the old picture alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "munkakonyvtar.h"
#include "paletta.h"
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

// The files of the folder beside the ones the test made: a temporary file must never stay.
std::vector<std::string> Fajlok()
{
    std::vector<std::string> Nevek;
    for (const auto& E : std::filesystem::directory_iterator(".")) Nevek.push_back(E.path().filename().string());
    std::sort(Nevek.begin(), Nevek.end());
    return Nevek;
}

void Egyezik(const std::string& Nev, const std::vector<uint8_t>& Kep)
{
    TPngKep Olvasott;
    PngOlvasas(Nev, Olvasott);
    ASSERT_TRUE(Olvasott.Olvashato);
    EXPECT_EQ(Olvasott.Szel, static_cast<png_uint_32>(SZEL));
    EXPECT_EQ(Olvasott.Mag, static_cast<png_uint_32>(MAG));
    EXPECT_EQ(Olvasott.BitMelyseg, 8);
    EXPECT_EQ(Olvasott.SzinTipus, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(Olvasott.Paletta, std::vector<uint32_t>(std::begin(PALETTA), std::end(PALETTA)));
    EXPECT_EQ(Olvasott.Pontok, Kep);
}

TEST(PngIras, ReadsBackPixelForPixelAndReplacesAnOldPicture)
{
    TMunkakonyvtar Mappa;
    ASSERT_TRUE(PngIras("kep.png", Minta(0).data(), SZEL, MAG));
    Egyezik("kep.png", Minta(0));
    ASSERT_TRUE(PngIras("kep.png", Minta(5).data(), SZEL, MAG));
    Egyezik("kep.png", Minta(5));
    EXPECT_EQ(Fajlok(), std::vector<std::string>{"kep.png"});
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
    EXPECT_EQ(Fajlok(), std::vector<std::string>{"mappa.png"});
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
    Egyezik("kep.png", Minta(0));
    EXPECT_EQ(Fajlok(), std::vector<std::string>{"kep.png"});
}

}  // namespace
