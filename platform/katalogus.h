// The translation catalogues built into the program: gettext PO text, one per language, and its reading.
#pragma once
#include <map>
#include <string>
#include <string_view>

struct TKatalogusForras {
    const char* Kod;  // the language, as the catalogue's file is named: "en" for po/en.po
    const char* Szoveg;
    size_t Hossz;
};
extern const TKatalogusForras KATALOGUSOK[];
extern const int KATALOGUS_DB;

// The translated entries of a PO text, CP852 on both sides: the header, fuzzy and untranslated entries left out.
using TKatalogus = std::map<std::string, std::string, std::less<>>;
TKatalogus KatalogusOlvasas(std::string_view Po);
