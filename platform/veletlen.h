// The uniform pseudo-random generator: a 32-bit Mersenne Twister in its default state; only experiments seed it.
#pragma once
#include <cstdint>

// The outputs are made a block at a time; a draw takes the next output of the block through a place in it.
inline constexpr int VELETLEN_BLOKK = 624;
using TVeletlenHely = const uint32_t*;
extern uint32_t VeletlenKimenet[VELETLEN_BLOKK];
// The place of the next output for Random(Hatar) and Random().
extern TVeletlenHely VeletlenHely;
// The next block of outputs, made into VeletlenKimenet; its start.
TVeletlenHely VeletlenUjBlokk();

// The next output from place H, which then moves on. A step that draws often holds its place in a local and
// hands it back at its end, so that the place stays in a register.
inline uint32_t VeletlenSzam(TVeletlenHely& H)
{
    if (H == VeletlenKimenet + VELETLEN_BLOKK) [[unlikely]]
        H = VeletlenUjBlokk();
    return *H++;
}
// The next Db outputs passed over unread, 0 <= Db <= VELETLEN_BLOKK: what Db draws do to the generator.
inline void VeletlenAtlepes(TVeletlenHely& H, int Db)
{
    const auto Maradt = VeletlenKimenet + VELETLEN_BLOKK - H;
    if (Db > Maradt) [[unlikely]]
        H = VeletlenUjBlokk() + (Db - Maradt);
    else
        H += Db;
}
// A uniform integer r, 0 <= r < Hatar, for Hatar >= 1: (x * Hatar) >> 32 of the next output x.
inline int32_t Random(TVeletlenHely& H, int32_t Hatar)
{
    return static_cast<int32_t>((uint64_t(VeletlenSzam(H)) * uint64_t(Hatar)) >> 32);
}
// A uniform real r, 0 <= r < 1: the next output divided by 2^32.
inline double Random(TVeletlenHely& H) { return VeletlenSzam(H) / 4294967296.0; }

inline int32_t Random(int32_t Hatar) { return Random(VeletlenHely, Hatar); }
inline double Random() { return Random(VeletlenHely); }

// Back to the start state (tests only).
void VeletlenUjrakezdes();
// The start state of the given seed; seed 5489 is the default start state (the experiment program's runs).
void VeletlenMag(uint32_t Mag);

// How the blocks are made: the fastest way at hand (the start), a word at a time, two at a time in 64-bit integers,
// four at a time with the processor's vector instructions, eight at a time with AVX2. Tests and benchmarks choose
// each in turn. False, and nothing changed: not at hand.
enum TBlokkMod { LEGGYORSABB, SZAVANKENT, KETTESEVEL, NEGYESEVEL, NYOLCASAVAL };
bool VeletlenBlokkMod(TBlokkMod Mod);
