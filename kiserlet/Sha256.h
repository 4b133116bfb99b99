// SHA-256 of bytes or of a file, for the provenance of an experiment: the table that made it, the outputs it wrote.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The state over bytes given in pieces of any size: the hash so far, the bytes taken, the part of a block waiting.
struct TSha256 {
    std::array<uint32_t, 8> H = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    uint64_t Hossz = 0;
    uint8_t Varo[64];
};

// More bytes into the state; and the hash of all of them, after which the state is spent.
void Sha256Hozzaadas(TSha256& A, std::string_view Bajtok);
std::string Sha256Vege(TSha256& A);
// The hash as 64 lowercase hex digits.
std::string Sha256(std::string_view Bajtok);
// The same of a file's bytes; empty when it cannot be read.
std::string FajlSha256(const std::string& Nev);
