// Saving a framebuffer of palette indices as a PNG picture.
#pragma once
#include <cstdint>
#include <string_view>

// Writes Kep (Szel x Mag colour indices, row after row; only the low 4 bits count) as an 8-bit palette PNG with
// the 16 standard colours. The picture is written under a temporary name in the same folder and renamed at the
// end, so a failure leaves neither a broken file nor a lost old picture. False on any failure; it never prints.
bool PngIras(std::string_view FajlNev, const uint8_t* Kep, int Szel, int Mag);
