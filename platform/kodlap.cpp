// CP852 and UTF-8, both ways through the one table that the _cp literals use.
#include "kodlap.h"

#include <cstdint>

#include "szoveg.h"

namespace {

// The length of the UTF-8 sequence that starts with B, 0 where no valid sequence can start.
size_t Utf8Hossz(unsigned char B) { return B < 0x80 ? 1 : B < 0xC2 ? 0 : B < 0xE0 ? 2 : B < 0xF0 ? 3 : B < 0xF8 ? 4 : 0; }

bool Ervenyes(std::string_view S)
{
    size_t I = 0;
    while (I < S.size()) {
        const size_t Db = Utf8Hossz(static_cast<unsigned char>(S[I]));
        if (Db == 0 || I + Db > S.size()) return false;
        for (size_t K = 1; K < Db; ++K)
            if ((static_cast<unsigned char>(S[I + K]) & 0xC0) != 0x80) return false;
        I += Db;
    }
    return true;
}

void Utf8Iras(std::string& Ki, char32_t Kod)
{
    if (Kod < 0x80) {
        Ki += static_cast<char>(Kod);
    } else if (Kod < 0x800) {
        Ki += static_cast<char>(0xC0 | Kod >> 6);
        Ki += static_cast<char>(0x80 | (Kod & 0x3F));
    } else {
        Ki += static_cast<char>(0xE0 | Kod >> 12);  // every character of the table lies below U+10000
        Ki += static_cast<char>(0x80 | (Kod >> 6 & 0x3F));
        Ki += static_cast<char>(0x80 | (Kod & 0x3F));
    }
}

}  // namespace

std::string Cp852BolUtf8(std::string_view Cp852)
{
    std::string Ki;
    Ki.reserve(Cp852.size());
    for (const char C : Cp852) Utf8Iras(Ki, Cp852Karakter(static_cast<unsigned char>(C)));
    return Ki;
}

std::string Utf8BolCp852(std::string_view Szoveg)
{
    bool VanNemAscii = false;
    for (const char C : Szoveg) VanNemAscii |= static_cast<unsigned char>(C) >= 0x80;
    if (!VanNemAscii || !Ervenyes(Szoveg)) return std::string(Szoveg);
    std::string Ki;
    Ki.reserve(Szoveg.size());
    for (size_t I = 0; I < Szoveg.size();) {
        const auto B = [&](size_t K) { return char32_t(static_cast<unsigned char>(Szoveg[I + K])); };
        const size_t Db = Utf8Hossz(static_cast<unsigned char>(Szoveg[I]));
        char32_t Kod = Db == 1 ? B(0) : Db == 2 ? B(0) & 0x1F : Db == 3 ? B(0) & 0x0F : B(0) & 0x07;
        for (size_t K = 1; K < Db; ++K) Kod = Kod << 6 | (B(K) & 0x3F);
        // A character written longer than it needs is no character; nor is a surrogate or one beyond U+10FFFF,
        // which the table lacks anyway.
        const bool Tulhosszu = (Db == 3 && Kod < 0x800) || (Db == 4 && Kod < 0x10000);
        const unsigned char Bajt = Cp852Bajtja(Kod);
        Ki += Tulhosszu || (Bajt == 0 && Kod != 0) ? '?' : static_cast<char>(Bajt);
        I += Db;
    }
    return Ki;
}

char32_t Cp852Karakter(unsigned char Bajt) { return Bajt < 0x80 ? char32_t(Bajt) : CP852_FELSO[Bajt - 0x80]; }

unsigned char Cp852Bajtja(char32_t Karakter)
{
    if (Karakter < 0x80) return static_cast<unsigned char>(Karakter);
    for (int I = 0; I < 128; ++I)
        if (CP852_FELSO[I] == Karakter) return static_cast<unsigned char>(0x80 + I);
    return 0;
}
