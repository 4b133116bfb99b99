// Saving a framebuffer of palette indices as a PNG picture.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "paletta.h"

// Writes Kep (Szel x Mag colour indices, row after row, taken modulo the palette's size: with the 16 standard
// colours only the low 4 bits count) as an 8-bit palette PNG, through CsereIras: a failure leaves neither a broken
// file nor a lost old picture, and a target that is not a regular file is refused. Paletta holds 0xRRGGBB by index,
// at most 256 colours. False on any failure; it never prints.
bool PngIras(std::string_view FajlNev, const uint8_t* Kep, int Szel, int Mag, std::span<const uint32_t> Paletta = PALETTA);
