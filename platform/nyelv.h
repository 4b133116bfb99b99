// The language of the texts a person reads: Hungarian, the program's own, or one catalogue's, chosen at start.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "szoveg.h"

// As the system chooses its message language: the first of LANGUAGE's list that has a catalogue, unless the locale
// (LC_ALL, LC_MESSAGES, LANG, the first one set) is C or POSIX; then the locale's language. Hungarian otherwise.
void NyelvValasztas();
// A language by its code ("hu", "en", "pt_BR"); false, and Hungarian, where no catalogue has it.
bool NyelvBeallitas(std::string_view Kod);
std::string_view NyelvKod();

// The chosen language's form of a Hungarian text (both CP852); the text itself where the catalogue lacks it.
std::string_view Forditas(std::string_view Magyar);
// The same for a text beside a count: the form the chosen language gives Db (Hungarian has one form, the text).
std::string_view Forditas(std::string_view Magyar, uint64_t Db);
// A text with %1 .. %9 replaced by the values given, in the order of their numbers.
std::string Kitolt(std::string_view Minta, std::initializer_list<std::string_view> Ertekek);
// A data file's name in the chosen language: "vadonles.hlp" becomes "vadonles.en.hlp" in English.
std::string NyelviFajlnev(std::string_view Nev);

// A Hungarian text that is read in the chosen language wherever it is used as a string.
template <size_t N>
struct TForditando {
    TCp852Literal<N> Magyar;
    operator std::string_view() const { return Forditas(Magyar); }
};

// A Hungarian text beside a count, read in the chosen language's form for the count.
struct TForditandoDb {
    std::string_view Magyar;  // CP852, kept for the program's whole run
    std::string_view operator()(uint64_t Db) const { return Forditas(Magyar, Db); }
};

// "szöveg"_t: the text in the chosen language. "szöveg"_tj: only marked for the catalogues, kept in Hungarian
// (CP852) where it stands, for tables whose entries are turned with Forditas where they are read.
// "%1 sor"_tn(Db): the text beside the count Db, in the form the chosen language gives that count.
template <TUtf8Forras S>
consteval auto operator""_t()
{
    return TForditando<sizeof(S.Adat)>{operator""_cp<S>()};
}
template <TUtf8Forras S>
inline constexpr auto JELOLT_SZOVEG = operator""_cp<S>();
template <TUtf8Forras S>
consteval std::string_view operator""_tj()
{
    return JELOLT_SZOVEG<S>;
}
template <TUtf8Forras S>
consteval TForditandoDb operator""_tn()
{
    return {JELOLT_SZOVEG<S>};
}
