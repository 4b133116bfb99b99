// The scale from eleven control points, evenly spaced, each channel interpolated linearly between neighbours.
#include "Szinskala.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr uint32_t PONTOK[] = {0x440154, 0x482475, 0x414487, 0x355F8D, 0x2A788E, 0x21918C,
                               0x22A884, 0x44BF70, 0x7AD151, 0xBDDF26, 0xFDE725};

}  // namespace

uint32_t SkalaSzin(double T)
{
    // T is clamped, then spread over the ten gaps between the eleven points: T = 0.55 gives Hely
    // 5.5, halfway between points 5 and 6.
    const double Hely = std::clamp(T, 0.0, 1.0) * double(std::size(PONTOK) - 1);
    // At T = 1 Hely is 10; capping Also at 9 keeps Also + 1 inside the table and gives Tort 1, so
    // the last point comes out exactly.
    const size_t Also = std::min(static_cast<size_t>(Hely), std::size(PONTOK) - 2);
    const double Tort = Hely - double(Also);
    uint32_t Szin = 0;
    for (const int Eltolas : {16, 8, 0}) {
        const double A = (PONTOK[Also] >> Eltolas) & 0xFF, B = (PONTOK[Also + 1] >> Eltolas) & 0xFF;
        Szin |= static_cast<uint32_t>(std::lround(A + Tort * (B - A))) << Eltolas;
    }
    return Szin;
}

uint32_t HatterenSkalaSzin(double T, bool Vilagos)
{
    T = std::clamp(T, 0.0, 1.0);
    return SkalaSzin(Vilagos ? 0.72 * T : 0.2 + 0.8 * T);
}
