// Saving a framebuffer of palette indices as a PNG picture.
#pragma once
#include <cstdint>
#include <string_view>

// Writes Kep (Szel x Mag colour indices, row after row; only the low 4 bits count) as an 8-bit palette PNG with
// the 16 standard colours, through CsereIras: a failure leaves neither a broken file nor a lost old picture, and
// a target that is not a regular file is refused. False on any failure; it never prints.
bool PngIras(std::string_view FajlNev, const uint8_t* Kep, int Szel, int Mag);
