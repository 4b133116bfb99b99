// SHA-256 as the standard defines it (FIPS 180-4), over bytes in pieces of any size, so a file takes little memory.
#include "Sha256.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The 64 round constants, read one per round in Blokk's compression loop, indexed by the round
// number.
constexpr uint32_t ALLANDOK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01,
    0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc,
    0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
    0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
    0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// One 64-byte block into the state.
void Blokk(std::array<uint32_t, 8>& H, const uint8_t* P)
{
    // The message schedule: the first 16 words are read big-endian from the block, and the other
    // 48 are expanded from earlier words.
    uint32_t W[64];
    for (int I = 0; I < 16; ++I)
        W[I] = uint32_t(P[4 * I]) << 24 | uint32_t(P[4 * I + 1]) << 16 | uint32_t(P[4 * I + 2]) << 8 | P[4 * I + 3];
    // Each later word mixes the words at I-16, I-15, I-7 and I-2, so the words must be filled in
    // increasing order.
    for (int I = 16; I < 64; ++I) {
        const uint32_t S0 = std::rotr(W[I - 15], 7) ^ std::rotr(W[I - 15], 18) ^ (W[I - 15] >> 3);
        const uint32_t S1 = std::rotr(W[I - 2], 17) ^ std::rotr(W[I - 2], 19) ^ (W[I - 2] >> 10);
        W[I] = W[I - 16] + S0 + W[I - 7] + S1;
    }
    // The working copy of the state. After the 64 rounds it is added back word by word, wrapping
    // as uint32_t, so each block builds on the state left by the blocks before it.
    uint32_t A = H[0], B = H[1], C = H[2], D = H[3], E = H[4], F = H[5], G = H[6], Hh = H[7];
    for (int I = 0; I < 64; ++I) {
        const uint32_t T1 = Hh + (std::rotr(E, 6) ^ std::rotr(E, 11) ^ std::rotr(E, 25)) + ((E & F) ^ (~E & G)) +
                            ALLANDOK[I] + W[I];
        const uint32_t T2 = (std::rotr(A, 2) ^ std::rotr(A, 13) ^ std::rotr(A, 22)) + ((A & B) ^ (A & C) ^ (B & C));
        // The eight variables shift by one place each round, and only A and E take new values.
        // Each assignment reads the old value of the variable to its right, so this order must be
        // kept.
        Hh = G, G = F, F = E, E = D + T1, D = C, C = B, B = A, A = T1 + T2;
    }
    const uint32_t Uj[8] = {A, B, C, D, E, F, G, Hh};
    for (int I = 0; I < 8; ++I) H[size_t(I)] += Uj[I];
}

void Hozzaadas(TSha256& A, const uint8_t* P, size_t Db)
{
    // Tele is the number of bytes already waiting in Varo. Hossz is raised at once, so the next
    // call sees the new remainder. Example: Hossz 100 and Db 40 give Tele 36; 28 bytes fill and
    // hash the block, and 12 are left, matching 140 % 64.
    size_t Tele = A.Hossz % 64;
    A.Hossz += Db;
    if (Tele) {
        const size_t Resz = std::min(Db, 64 - Tele);
        std::copy(P, P + Resz, A.Varo + Tele);
        P += Resz, Db -= Resz, Tele += Resz;
        // A piece that does not fill the block only waits in Varo.
        if (Tele < 64) return;
        Blokk(A.H, A.Varo);
    }
    // Whole blocks are hashed straight from the caller's bytes, without a copy.
    for (; Db >= 64; P += 64, Db -= 64) Blokk(A.H, P);
    std::copy(P, P + Db, A.Varo);
}

// The waiting bytes, a 1 bit, zeros, and the length in bits as 8 big-endian bytes: one or two blocks.
std::string Vege(TSha256& A)
{
    // There is room for two blocks; the zero start supplies the padding zeros.
    uint8_t Utolso[128] = {};
    const size_t Maradek = A.Hossz % 64;
    std::copy(A.Varo, A.Varo + Maradek, Utolso);
    Utolso[Maradek] = 0x80;
    // The 0x80 byte and the 8 length bytes need 9 bytes. With 55 bytes waiting they fit in one
    // block (55 + 9 = 64); with 56 a second block is needed.
    const size_t Blokkok = Maradek + 9 <= 64 ? 1 : 2;
    // The length is written from the last byte backwards, lowest byte last, which gives big-endian
    // order.
    for (int I = 0; I < 8; ++I) Utolso[64 * Blokkok - 1 - size_t(I)] = uint8_t((A.Hossz * 8) >> (8 * I));
    for (size_t K = 0; K < Blokkok; ++K) Blokk(A.H, Utolso + 64 * K);
    std::string Ki;
    char Jegyek[9];
    // Each state word becomes 8 hex digits; the ninth char holds snprintf's terminating null.
    for (const uint32_t Szo : A.H) std::snprintf(Jegyek, sizeof Jegyek, "%08x", Szo), Ki += Jegyek;
    return Ki;
}

}  // namespace

void Sha256Hozzaadas(TSha256& A, std::string_view Bajtok)
{
    Hozzaadas(A, reinterpret_cast<const uint8_t*>(Bajtok.data()), Bajtok.size());
}

// Vege changes A.H, so a second call on the same state gives a different result.
std::string Sha256Vege(TSha256& A) { return Vege(A); }

std::string Sha256(std::string_view Bajtok)
{
    TSha256 A;
    Sha256Hozzaadas(A, Bajtok);
    return Vege(A);
}

std::string FajlSha256(const std::string& Nev)
{
    // Binary mode keeps the bytes untranslated.
    std::FILE* Be = std::fopen(Nev.c_str(), "rb");
    if (!Be) return "";
    TSha256 A;
    std::vector<uint8_t> Puffer(1 << 16);
    while (const size_t Db = std::fread(Puffer.data(), 1, Puffer.size(), Be)) Hozzaadas(A, Puffer.data(), Db);
    const bool Hibas = std::ferror(Be);
    std::fclose(Be);
    // The empty string stands for both a file that cannot be opened and a read error.
    return Hibas ? "" : Vege(A);
}
