// JSON strings, for the record beside the results and for the answers of the page's experiment module.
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
