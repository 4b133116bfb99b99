// The ordered colour scale of the charts: dark blue through green to yellow, read the same in grey and by the colour-blind.
#pragma once
#include <cstdint>

// The colour at share T (0..1, clamped) of the scale, as 0xRRGGBB, interpolated between its control points.
uint32_t SkalaSzin(double T);
// The same less the end that would vanish into the background: the dark end on black, the light one on white.
uint32_t HatterenSkalaSzin(double T, bool Vilagos);
