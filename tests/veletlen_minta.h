// The generator against the standard library's Mersenne Twister, started from the same seed.
#pragma once
#include <cstdint>
#include <random>

#include "veletlen.h"

// The index of the first of Db outputs from seed Mag that differs from std::mt19937's, or -1.
inline int64_t ElsoElteres(uint32_t Mag, int64_t Db)
{
    VeletlenMag(Mag);
    std::mt19937 Minta(Mag);
    TVeletlenHely H = VeletlenHely;
    int64_t K = 0;
    while (K < Db && VeletlenSzam(H) == Minta()) ++K;
    VeletlenHely = H;
    return K == Db ? -1 : K;
}
