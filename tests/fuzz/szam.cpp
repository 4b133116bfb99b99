// Fuzz target: the number reader of the dialog's lines, against the standard library's reading of the same word.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "kozos.h"
#include "szamiras.h"

namespace {

bool Jegy(char C) { return C >= '0' && C <= '9'; }
bool Ures(char C) { return C == ' ' || C == '\t'; }

// The first word of the line: blanks before it, a blank or the line's end after it.
std::string_view ElsoSzo(std::string_view Sor)
{
    while (!Sor.empty() && Ures(Sor.front())) Sor.remove_prefix(1);
    size_t Vege = 0;
    while (Vege < Sor.size() && !Ures(Sor[Vege])) ++Vege;
    return Sor.substr(0, Vege);
}

std::string_view ElojelNelkul(std::string_view Szo, bool& Negativ)
{
    Negativ = !Szo.empty() && Szo[0] == '-';
    if (!Szo.empty() && (Szo[0] == '-' || Szo[0] == '+')) Szo.remove_prefix(1);
    return Szo;
}

void Egesz(std::string_view Sor)
{
    bool Negativ;
    const std::string_view Jegyek = ElojelNelkul(ElsoSzo(Sor), Negativ);
    bool Szam = !Jegyek.empty();
    for (const char C : Jegyek) Szam &= Jegy(C);
    int64_t V = 12345;
    const bool Elfogadva = EgeszErtelmezes(Sor, V);
    Elvaras(Elfogadva == Szam, "an integer is taken exactly when the first word is one");
    if (!Elfogadva) return;
    // Beyond 64 bits the value stays at the largest one, with its sign.
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    uint64_t Ertek = 0;
    const auto [Hol, Hiba] = std::from_chars(Jegyek.data(), Jegyek.data() + Jegyek.size(), Ertek);
    const int64_t Vart = Hiba != std::errc{} || Ertek > uint64_t(Max) ? Max : int64_t(Ertek);
    Elvaras(Hol == Jegyek.data() + Jegyek.size(), "the standard reader reads every digit");
    Elvaras(V == (Negativ ? -Vart : Vart), "the integer's value");
}

void Valos(std::string_view Sor)
{
    bool Negativ;
    const std::string_view Szo = ElojelNelkul(ElsoSzo(Sor), Negativ);
    // Digits with at most one decimal point and an exponent; nothing the standard reader would take besides.
    size_t I = 0, Jegyek = 0;
    while (I < Szo.size() && Jegy(Szo[I])) ++I, ++Jegyek;
    if (I < Szo.size() && Szo[I] == '.')
        for (++I; I < Szo.size() && Jegy(Szo[I]); ++I) ++Jegyek;
    bool Szam = Jegyek > 0;
    if (Szam && I < Szo.size() && (Szo[I] == 'e' || Szo[I] == 'E')) {
        ++I;
        if (I < Szo.size() && (Szo[I] == '-' || Szo[I] == '+')) ++I;
        Szam = I < Szo.size() && Jegy(Szo[I]);
        while (I < Szo.size() && Jegy(Szo[I])) ++I;
    }
    Szam = Szam && I == Szo.size();
    double V = 0.5;
    const bool Elfogadva = ValosErtelmezes(Sor, V);
    Elvaras(Elfogadva == Szam, "a real is taken exactly when the first word is a decimal number");
    if (!Elfogadva) return;
    Elvaras(!std::isnan(V), "a real read is never NaN");
    double Vart = 0;
    const auto [Hol, Hiba] = std::from_chars(Szo.data(), Szo.data() + Szo.size(), Vart);
    Elvaras(Hol == Szo.data() + Szo.size(), "the standard reader reads the whole word");
    if (Hiba == std::errc{}) {
        Elvaras(std::fabs(V) == Vart && std::signbit(V) == Negativ, "the real's value, correctly rounded");
    } else {
        // Too large or too small for a double: infinity, or a value at or below the smallest normal one.
        Elvaras(std::isinf(V) || std::fabs(V) <= std::numeric_limits<double>::min(), "a real out of a double's range");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Adat, size_t Meret)
{
    const std::string_view Sor(reinterpret_cast<const char*>(Adat), Meret);
    Egesz(Sor);
    Valos(Sor);
    return 0;
}
