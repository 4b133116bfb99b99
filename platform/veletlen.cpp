// The generator: an exact 32-bit Mersenne Twister (the outputs of std::mt19937) that makes its 624 outputs a block
// at a time, the state's words and their tempering several at once where the processor can.
#include "veletlen.h"

#include <array>
#include <cstring>

namespace {

constexpr int MT_N = VELETLEN_BLOKK, MT_M = 397;
constexpr uint32_t MATRIX_A = 0x9908b0df, FELSO = 0x80000000, ALSO = 0x7fffffff;

constexpr std::array<uint32_t, MT_N> MagAllapot(uint32_t Mag)
{
    std::array<uint32_t, MT_N> A{};
    A[0] = Mag;
    for (uint32_t I = 1; I < MT_N; ++I) A[I] = 1812433253u * (A[I - 1] ^ (A[I - 1] >> 30)) + I;
    return A;
}

constexpr uint32_t ALAPMAG = 5489;
std::array<uint32_t, MT_N> Allapot = MagAllapot(ALAPMAG);  // untempered; its block is due at the first draw

// V: one word (uint32_t) or a vector of words, whose operators act word by word. New state words from I on, from
// the old words I and Kov and the word Tav (old below MT_N - MT_M, new above); their tempered outputs.
template <typename V>
[[gnu::always_inline]] inline void Szavak(int I, int Kov, int Tav)
{
    V Ez, Utana, Tavoli;
    std::memcpy(&Ez, &Allapot[I], sizeof(V));
    std::memcpy(&Utana, &Allapot[Kov], sizeof(V));
    std::memcpy(&Tavoli, &Allapot[Tav], sizeof(V));
    const V Y = (Ez & FELSO) | (Utana & ALSO);
    V X = Tavoli ^ (Y >> 1) ^ ((V{} - (Utana & 1u)) & MATRIX_A);
    std::memcpy(&Allapot[I], &X, sizeof(V));
    X ^= X >> 11;
    X ^= (X << 7) & 0x9d2c5680u;
    X ^= (X << 15) & 0xefc60000u;
    X ^= X >> 18;
    std::memcpy(&VeletlenKimenet[I], &X, sizeof(V));
}

// A vector never reaches past the words it may read: the old words below MT_N - MT_M come before their own new
// ones, and above it the new word MT_N - MT_M back was made at least a vector earlier.
template <typename V>
[[gnu::always_inline]] inline void Blokk()
{
    constexpr int W = sizeof(V) / sizeof(uint32_t), ELSO = MT_N - MT_M;
    constexpr int ELSO_V = ELSO / W * W, MASODIK_V = ELSO + (MT_N - 1 - ELSO) / W * W;
    for (int I = 0; I < ELSO_V; I += W) Szavak<V>(I, I + 1, I + MT_M);
    for (int I = ELSO_V; I < ELSO; ++I) Szavak<uint32_t>(I, I + 1, I + MT_M);
    for (int I = ELSO; I < MASODIK_V; I += W) Szavak<V>(I, I + 1, I - ELSO);
    for (int I = MASODIK_V; I < MT_N - 1; ++I) Szavak<uint32_t>(I, I + 1, I - ELSO);
    Szavak<uint32_t>(MT_N - 1, 0, MT_M - 1);
}

void BlokkSzavankent() { Blokk<uint32_t>(); }

// Two words in one 64-bit integer, for a processor with no vector instructions at hand but 64-bit ones (WebAssembly
// without its vector extension): the word operations, with the shifts and the subtraction kept inside each word.
struct TKettes {
    uint64_t W;
};
constexpr uint64_t Ketszer(uint32_t A) { return uint64_t{A} << 32 | A; }
constexpr uint64_t FELSO_BITEK = Ketszer(FELSO);
TKettes operator|(TKettes A, TKettes B) { return {A.W | B.W}; }
TKettes operator^(TKettes A, TKettes B) { return {A.W ^ B.W}; }
TKettes& operator^=(TKettes& A, TKettes B) { return A = A ^ B; }
TKettes operator&(TKettes A, uint32_t B) { return {A.W & Ketszer(B)}; }
TKettes operator>>(TKettes A, int N) { return {A.W >> N & Ketszer(0xffffffffu >> N)}; }
TKettes operator<<(TKettes A, int N) { return {A.W << N & Ketszer(0xffffffffu << N)}; }
TKettes operator-(TKettes A, TKettes B)  // no borrow crosses from the lower word into the upper one
{
    return {((A.W | FELSO_BITEK) - (B.W & ~FELSO_BITEK)) ^ ((A.W ^ ~B.W) & FELSO_BITEK)};
}
void BlokkKettesevel() { Blokk<TKettes>(); }

#if defined(__SSE2__) || defined(__wasm_simd128__) || defined(__ARM_NEON)
#define VELETLEN_NEGYES 1
using TNegyes = uint32_t __attribute__((vector_size(16)));
void BlokkNegyesevel() { Blokk<TNegyes>(); }
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define VELETLEN_NYOLCAS 1
using TNyolcas = uint32_t __attribute__((vector_size(32)));
[[gnu::target("avx2")]] void BlokkNyolcasaval() { Blokk<TNyolcas>(); }

bool Avx2() { return __builtin_cpu_init(), __builtin_cpu_supports("avx2"); }
#endif

void (*Keszito)() = nullptr;  // chosen at the first block

void Valasztas()
{
    Keszito = BlokkKettesevel;
#ifdef VELETLEN_NEGYES
    Keszito = BlokkNegyesevel;
#endif
#ifdef VELETLEN_NYOLCAS
    if (Avx2()) Keszito = BlokkNyolcasaval;
#endif
}

}  // namespace

uint32_t VeletlenKimenet[VELETLEN_BLOKK];
TVeletlenHely VeletlenHely = VeletlenKimenet + VELETLEN_BLOKK;

TVeletlenHely VeletlenUjBlokk()
{
    if (!Keszito) [[unlikely]]
        Valasztas();
    Keszito();
    return VeletlenKimenet;
}

void VeletlenUjrakezdes() { VeletlenMag(ALAPMAG); }

void VeletlenMag(uint32_t Mag)
{
    Allapot = MagAllapot(Mag);
    VeletlenHely = VeletlenKimenet + VELETLEN_BLOKK;
}

bool VeletlenBlokkMod(TBlokkMod Mod)
{
    switch (Mod) {
        case LEGGYORSABB: Keszito = nullptr; return true;
        case SZAVANKENT: Keszito = BlokkSzavankent; return true;
        case KETTESEVEL: Keszito = BlokkKettesevel; return true;
#ifdef VELETLEN_NEGYES
        case NEGYESEVEL: Keszito = BlokkNegyesevel; return true;
#endif
#ifdef VELETLEN_NYOLCAS
        case NYOLCASAVAL:
            if (!Avx2()) return false;
            Keszito = BlokkNyolcasaval;
            return true;
#endif
        default: return false;
    }
}
