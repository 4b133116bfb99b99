// CP852 and UTF-8, both ways through the one table that the _cp literals use.
#include "kodlap.h"

#include <cstdint>

#include "szoveg.h"

namespace {

// The length of the UTF-8 sequence that starts with B, 0 where no valid sequence can start.
size_t Utf8Hossz(unsigned char B) { return B < 0x80 ? 1 : B < 0xC2 ? 0 : B < 0xE0 ? 2 : B < 0xF0 ? 3 : B < 0xF8 ? 4 : 0; }

// The character of the UTF-8 sequence at S[I] into Kod, and the sequence's length; 0 where no character starts
// there in its shortest form, surrogates and anything past U+10FFFF excluded: CP852 text that merely looks like
// such a sequence is left as it is.
size_t Utf8Karakter(std::string_view S, size_t I, char32_t& Kod)
{
    const unsigned char B = static_cast<unsigned char>(S[I]);
    const size_t Db = Utf8Hossz(B);
    if (Db == 0 || I + Db > S.size()) return 0;
    Kod = Db == 1 ? B : B & (0x7F >> Db);
    for (size_t K = 1; K < Db; ++K) {
        const unsigned char Kov = static_cast<unsigned char>(S[I + K]);
        if ((Kov & 0xC0) != 0x80) return 0;
        Kod = Kod << 6 | (Kov & 0x3F);
    }
    if ((Db == 3 && Kod < 0x800) || (Db == 4 && (Kod < 0x10000 || Kod > 0x10FFFF)) || (Kod >= 0xD800 && Kod <= 0xDFFF))
        return 0;
    return Db;
}

bool Ervenyes(std::string_view S)
{
    char32_t Kod;
    for (size_t I = 0, Db; I < S.size(); I += Db)
        if ((Db = Utf8Karakter(S, I, Kod)) == 0) return false;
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
        char32_t Kod;
        I += Utf8Karakter(Szoveg, I, Kod);  // the text is valid: every step moves on
        const unsigned char Bajt = Cp852Bajtja(Kod);
        Ki += Bajt == 0 && Kod != 0 ? '?' : static_cast<char>(Bajt);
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
