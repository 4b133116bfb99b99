// The translation catalogues built into the program, and a text's lookup in one.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// A Hungarian text and its translation, both CP852; a text with a count has its plural's forms too.
struct TForditasPar {
    std::string_view Magyar, Forditas;
    std::span<const std::string_view> Alakok;  // the forms of the catalogue's language; empty for a plain text
};
// One language's translated texts, sorted by their Hungarian bytes; the build writes them from po/*.po
// (po/katalogus.py), the entries in use only.
struct TKatalogus {
    const char* Kod;  // the language, as the catalogue's file is named: "en" for po/en.po
    std::span<const TForditasPar> Parok;
    int (*Alak)(unsigned long N);  // which of a plural's forms a count takes (the catalogue's Plural-Forms)
};
extern const TKatalogus KATALOGUSOK[];
extern const int KATALOGUS_DB;

// The catalogue's translation of a Hungarian text (both CP852); the text itself where the catalogue lacks it.
std::string_view KatalogusKeres(const TKatalogus& K, std::string_view Magyar);
// The same for a text beside a count Db: the form the catalogue's language gives that count.
std::string_view KatalogusKeres(const TKatalogus& K, std::string_view Magyar, uint64_t Db);
