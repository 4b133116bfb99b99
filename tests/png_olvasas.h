// Test help: a PNG read back with libpng as it is stored, palette and colour indices, with no conversion, and
// compared with a framebuffer.
#pragma once
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "paletta.h"
#include "png_iras.h"

struct TPngKep {
    bool Olvashato = false;
    png_uint_32 Szel = 0, Mag = 0;
    int BitMelyseg = 0, SzinTipus = 0;
    std::vector<uint32_t> Paletta;  // 0xRRGGBB
    std::vector<uint8_t> Pontok;    // row after row
};

inline void PngOlvasas(const std::string& Nev, TPngKep& Kep)
{
    Kep = {};
    std::FILE* Be = std::fopen(Nev.c_str(), "rb");
    if (!Be) return;
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    if (!Info || setjmp(png_jmpbuf(Png))) {
        png_destroy_read_struct(&Png, &Info, nullptr);
        std::fclose(Be);
        Kep.Olvashato = false;
        return;
    }
    png_init_io(Png, Be);
    png_read_info(Png, Info);
    Kep.Szel = png_get_image_width(Png, Info);
    Kep.Mag = png_get_image_height(Png, Info);
    Kep.BitMelyseg = png_get_bit_depth(Png, Info);
    Kep.SzinTipus = png_get_color_type(Png, Info);
    png_colorp Szinek = nullptr;
    int Db = 0;
    if (png_get_PLTE(Png, Info, &Szinek, &Db) & PNG_INFO_PLTE)
        for (int I = 0; I < Db; ++I)
            Kep.Paletta.push_back(uint32_t{Szinek[I].red} << 16 | uint32_t{Szinek[I].green} << 8 | Szinek[I].blue);
    png_set_packing(Png);  // fewer bits than 8 would still come one index a byte
    png_read_update_info(Png, Info);
    Kep.Pontok.resize(static_cast<size_t>(png_get_rowbytes(Png, Info)) * Kep.Mag);
    for (png_uint_32 Y = 0; Y < Kep.Mag; ++Y) png_read_row(Png, Kep.Pontok.data() + Y * png_get_rowbytes(Png, Info), nullptr);
    png_read_end(Png, nullptr);
    png_destroy_read_struct(&Png, &Info, nullptr);
    std::fclose(Be);
    Kep.Olvashato = true;
}

// Whether the PNG holds the framebuffer exactly: its size, 8-bit palette form, the colours, every pixel.
inline ::testing::AssertionResult PngEgyezik(const std::string& Nev, const uint8_t* Kep, int Szel, int Mag,
                                             std::span<const uint32_t> Szinek = PALETTA)
{
    TPngKep Olvasott;
    PngOlvasas(Nev, Olvasott);
    if (!Olvasott.Olvashato) return ::testing::AssertionFailure() << Nev << " cannot be read as a PNG";
    if (Olvasott.Szel != png_uint_32(Szel) || Olvasott.Mag != png_uint_32(Mag))
        return ::testing::AssertionFailure() << Nev << " is " << Olvasott.Szel << " x " << Olvasott.Mag;
    if (Olvasott.BitMelyseg != 8 || Olvasott.SzinTipus != PNG_COLOR_TYPE_PALETTE)
        return ::testing::AssertionFailure() << Nev << " is not an 8-bit palette PNG";
    if (Olvasott.Paletta != std::vector<uint32_t>(Szinek.begin(), Szinek.end()))
        return ::testing::AssertionFailure() << Nev << " has another palette";
    for (int I = 0; I < Szel * Mag; ++I)
        if (Olvasott.Pontok[I] != Kep[I])
            return ::testing::AssertionFailure() << Nev << " differs at (" << I % Szel << ", " << I / Szel
                                                 << "): " << int(Olvasott.Pontok[I]) << " for " << int(Kep[I]);
    return ::testing::AssertionSuccess();
}

// The surface against a reviewed picture kept in the tree; where they differ, the surface is saved beside the test
// as <name>_most.png, so that a look shows what changed (and, once reviewed, it can take the old one's place).
inline ::testing::AssertionResult AttekintettKep(const std::string& Ut, const uint8_t* Kep, int Szel, int Mag,
                                                 std::span<const uint32_t> Szinek = PALETTA)
{
    const ::testing::AssertionResult Egyezik = PngEgyezik(Ut, Kep, Szel, Mag, Szinek);
    if (Egyezik) return Egyezik;
    const size_t Per = Ut.rfind('/') + 1;
    const std::string Most = Ut.substr(Per, Ut.rfind('.') - Per) + "_most.png";
    PngIras(Most, Kep, Szel, Mag, Szinek);
    return ::testing::AssertionFailure() << Egyezik.message() << "; the picture as it is now: " << Most;
}
