// The class's code and the teacher's key from getrandom, and the key's comparison in constant time.
#include "Kulcsok.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace {

// N random bytes; getrandom blocks only until the system's pool is first ready.
void VeletlenBajtok(uint8_t* Ide, size_t N)
{
    while (N > 0) {
        const ssize_t Kapott = getrandom(Ide, N, 0);
        if (Kapott < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("getrandom failed");
        }
        Ide += Kapott;
        N -= size_t(Kapott);
    }
}

}  // namespace

std::string UjOsztalyKod()
{
    // 32 letters: the low 5 bits of a byte pick one with no bias.
    uint8_t Bajtok[OSZTALY_KOD_HOSSZ];
    VeletlenBajtok(Bajtok, sizeof Bajtok);
    std::string Kod;
    for (const uint8_t B : Bajtok) Kod += OSZTALY_KOD_BETUK[B % OSZTALY_KOD_BETUK.size()];
    return Kod;
}

std::string UjTanarKulcs()
{
    uint8_t Bajtok[TANAR_KULCS_HOSSZ / 2];
    VeletlenBajtok(Bajtok, sizeof Bajtok);
    std::string Kulcs;
    for (const uint8_t B : Bajtok) Kulcs += "0123456789abcdef"[B >> 4], Kulcs += "0123456789abcdef"[B & 15];
    return Kulcs;
}

bool AzonosKulcs(std::string_view A, std::string_view B)
{
    if (A.size() != B.size()) return false;
    // Every byte looked at, whatever differs first; volatile keeps the compiler from stopping early.
    volatile uint8_t Kulonbseg = 0;
    for (size_t I = 0; I < A.size(); ++I) Kulonbseg = Kulonbseg | uint8_t(A[I] ^ B[I]);
    return Kulonbseg == 0;
}

bool OsztalyKodAlaku(std::string_view S)
{
    if (S.size() != OSZTALY_KOD_HOSSZ) return false;
    for (const char C : S)
        if (OSZTALY_KOD_BETUK.find(C) == std::string_view::npos) return false;
    return true;
}
