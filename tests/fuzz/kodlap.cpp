// Fuzz target: the code page both ways. CP852 to UTF-8 and back gives every byte string back; UTF-8 text becomes
// one CP852 byte per character (or "?"), as the byte table says; anything else is taken as CP852 already.
#include <cstdint>
#include <string>
#include <string_view>

#include "kodlap.h"
#include "kozos.h"

namespace {

// Strict UTF-8: the shortest form, no surrogates, nothing beyond U+10FFFF. Kodok gets the characters.
bool Utf8(std::string_view S, std::u32string& Kodok)
{
    for (size_t I = 0; I < S.size();) {
        const auto B = [&](size_t K) { return static_cast<unsigned char>(S[I + K]); };
        const size_t Db = B(0) < 0x80 ? 1 : B(0) < 0xC2 ? 0 : B(0) < 0xE0 ? 2 : B(0) < 0xF0 ? 3 : B(0) < 0xF5 ? 4 : 0;
        if (Db == 0 || I + Db > S.size()) return false;
        char32_t Kod = Db == 1 ? B(0) : B(0) & (0x7F >> Db);
        for (size_t K = 1; K < Db; ++K) {
            if ((B(K) & 0xC0) != 0x80) return false;
            Kod = Kod << 6 | (B(K) & 0x3F);
        }
        const char32_t Legkisebb[] = {0, 0, 0x80, 0x800, 0x10000};
        if (Kod < Legkisebb[Db] || (Kod >= 0xD800 && Kod <= 0xDFFF) || Kod > 0x10FFFF) return false;
        Kodok += Kod;
        I += Db;
    }
    return true;
}

bool VanNemAscii(std::string_view S)
{
    for (const char C : S)
        if (static_cast<unsigned char>(C) >= 0x80) return true;
    return false;
}

}  // namespace

// The table is one to one: each byte stands for its own character, and that character gives the byte back.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (int B = 0; B < 256; ++B) {
        const char32_t Kod = Cp852Karakter(static_cast<unsigned char>(B));
        Elvaras(B < 0x80 ? Kod == char32_t(B) : Kod >= 0x80, "ASCII is itself, the upper half is not ASCII");
        Elvaras(Cp852Bajtja(Kod) == B, "the byte of a byte's character");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Adat, size_t Meret)
{
    const std::string_view Be(reinterpret_cast<const char*>(Adat), Meret);

    std::u32string Kodok;
    const std::string Utf = Cp852BolUtf8(Be);
    Elvaras(Utf8(Utf, Kodok) && Kodok.size() == Be.size(), "CP852 becomes valid UTF-8, one character for each byte");
    for (size_t I = 0; I < Be.size(); ++I)
        Elvaras(Kodok[I] == Cp852Karakter(static_cast<unsigned char>(Be[I])), "each character is its byte's");
    Elvaras(Utf8BolCp852(Utf) == Be, "CP852 through UTF-8 comes back unchanged");

    Kodok.clear();
    const std::string Cp = Utf8BolCp852(Be);
    if (!Utf8(Be, Kodok) || !VanNemAscii(Be)) {
        Elvaras(Cp == Be, "what is not UTF-8 with non-ASCII characters comes back unchanged");
        return 0;
    }
    Elvaras(Cp.size() == Kodok.size(), "one CP852 byte for each character");
    for (size_t I = 0; I < Cp.size(); ++I) {
        const unsigned char Bajt = Cp852Bajtja(Kodok[I]);
        const bool Van = Bajt != 0 || Kodok[I] == 0;
        Elvaras(static_cast<unsigned char>(Cp[I]) == (Van ? Bajt : '?'), "a character's byte, or ? where it has none");
    }
    return 0;
}
