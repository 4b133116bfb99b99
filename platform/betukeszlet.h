// The bitmap fonts: the graphics surface's 8x8, and 8x16 for larger text; one byte per pixel row, high bit leftmost.
#pragma once
#include <cstdint>

extern const uint8_t BETUKESZLET[256][8];
// 8x16 glyphs for larger text, in which accented letters such as "ő" keep their marks apart.
extern const uint8_t BETUKESZLET16[256][16];
