// The language chosen at start, its catalogue, and the texts looked up in it.
#include "nyelv.h"

#include <cstdlib>

#include "katalogus.h"

namespace {

// The program is Hungarian until NyelvBeallitas finds a catalogue.
std::string Kod = "hu";
const TKatalogus* Katalogus = nullptr;  // none for Hungarian, whose texts are the program's own

std::string_view Kornyezet(const char* Nev)
{
    const char* Ertek = std::getenv(Nev);
    // An unset variable reads as empty, the same as one set to an empty value.
    return Ertek ? Ertek : "";
}

// The language of a locale name: "en_GB.UTF-8@euro" gives "en_GB", which a catalogue may have as itself or as "en".
bool LocaleNyelve(std::string_view Locale)
{
    const std::string_view Nyelv = Locale.substr(0, Locale.find_first_of(".@"));
    return NyelvBeallitas(Nyelv) || NyelvBeallitas(Nyelv.substr(0, Nyelv.find('_')));
}

}  // namespace

// A miss resets to Hungarian, so a failed call never keeps the earlier language; "hu" still
// returns true without a catalogue.
bool NyelvBeallitas(std::string_view Uj)
{
    for (int I = 0; I < KATALOGUS_DB; ++I)
        if (Uj == KATALOGUSOK[I].Kod) {
            Katalogus = &KATALOGUSOK[I];
            Kod = Uj;
            return true;
        }
    Katalogus = nullptr;
    Kod = "hu";
    return Uj == "hu";
}

void NyelvValasztas()
{
    std::string_view Locale = Kornyezet("LC_ALL");
    if (Locale.empty()) Locale = Kornyezet("LC_MESSAGES");
    if (Locale.empty()) Locale = Kornyezet("LANG");
    const std::string_view Nyelv = Locale.substr(0, Locale.find_first_of(".@"));
    // An unset, C or POSIX locale means Hungarian, and LANGUAGE is not read at all.
    if (Nyelv.empty() || Nyelv == "C" || Nyelv == "POSIX") {
        NyelvBeallitas("hu");
        return;
    }
    // With LANGUAGE "fr:en_US" and no French catalogue, "fr" fails, then "en_US" is tried as
    // itself and as "en".
    for (std::string_view Lista = Kornyezet("LANGUAGE"); !Lista.empty();) {
        const size_t Vege = Lista.find(':');
        if (LocaleNyelve(Lista.substr(0, Vege))) return;
        Lista.remove_prefix(Vege == std::string_view::npos ? Lista.size() : Vege + 1);
    }
    if (!LocaleNyelve(Locale)) NyelvBeallitas("hu");
}

std::string_view NyelvKod() { return Kod; }

std::string_view Forditas(std::string_view Magyar)
{
    return Katalogus ? KatalogusKeres(*Katalogus, Magyar) : Magyar;
}

std::string_view Forditas(std::string_view Magyar, uint64_t Db)
{
    return Katalogus ? KatalogusKeres(*Katalogus, Magyar, Db) : Magyar;
}

std::string Kitolt(std::string_view Minta, std::initializer_list<std::string_view> Ertekek)
{
    std::string Ki;
    for (size_t I = 0; I < Minta.size(); ++I) {
        // '%2' gives index 1; a character below '1' wraps to a huge index, and a trailing '%' gets
        // the count, so both stay literal. "%2 of %1" with {"a", "b"} gives "b of a"; "%5" with
        // two values stays "%5".
        const size_t Szam = I + 1 < Minta.size() ? static_cast<size_t>(Minta[I + 1] - '1') : Ertekek.size();
        if (Minta[I] == '%' && Szam < Ertekek.size()) {
            Ki += Ertekek.begin()[Szam];
            ++I;
        } else {
            Ki += Minta[I];
        }
    }
    return Ki;
}

std::string NyelviFajlnev(std::string_view Nev)
{
    // Without a dot the code is appended: "readme" becomes "readme.en".
    if (Kod == "hu") return std::string(Nev);
    const size_t Pont = Nev.rfind('.');
    if (Pont == std::string_view::npos) return std::string(Nev) + "." + Kod;
    return std::string(Nev.substr(0, Pont)) + "." + Kod + std::string(Nev.substr(Pont));
}
