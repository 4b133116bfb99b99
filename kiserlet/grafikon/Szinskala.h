// The charts' colours and line styles, told apart in grey and by the colour-blind: an ordered scale, distinct colours, dashes.
#pragma once
#include <cstdint>
#include <string_view>

// The colour at share T (0..1, clamped) of the ordered scale, dark blue through green to yellow, as 0xRRGGBB,
// interpolated between its control points; its lightness only grows.
uint32_t SkalaSzin(double T);
// The same less the end that would vanish into the background: the dark end on black; on white the light end, so
// that the lightest colour still stands out as a line on white (its grey at most about 150 of 255).
uint32_t HatterenSkalaSzin(double T, bool Vilagos);
// Distinct colours for rows that are no order (the colour-blind tell them apart), neighbours far apart in grey; the
// ink's colour comes after them. None too light for white.
inline constexpr uint32_t KULON_SZINEK[] = {0x0072B2, 0xE69F00, 0x009E73, 0xCC79A7, 0xD55E00, 0x56B4E9};
// Line styles as SVG dash arrays in units of the sheet (for lines 3 units thick), the first solid: with a row's
// own style, a print in grey tells every line apart where the colours' greys meet.
inline constexpr std::string_view SZAGGATASOK[] = {"", "16,8", "4,6", "16,6,4,6", "30,10", "16,6,4,6,4,6"};
