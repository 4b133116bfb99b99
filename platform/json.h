// JSON values written by hand: strings, and numbers that read back as the same double; for the experiments' record
// and for what the page hears from its modules.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// A JSON string: quotes and backslashes escaped, control characters as \u00XX; other bytes as they are.
inline std::string JsonSzoveg(std::string_view S)
{
    std::string Ki = "\"";
    for (const char C : S) {
        if (C == '"' || C == '\\') Ki += '\\', Ki += C;
        else if (static_cast<unsigned char>(C) < 0x20) {
            char Kod[8];
            std::snprintf(Kod, sizeof Kod, "\\u%04x", unsigned(C));
            Ki += Kod;
        } else Ki += C;
    }
    return Ki + "\"";
}

// The 17 digits that read back as the same double (the web compiler's library has no shortest form).
inline std::string JsonSzam(double X)
{
    char Puffer[32];
    std::snprintf(Puffer, sizeof Puffer, "%.17g", X);
    return Puffer;
}
