// The entries compared as the results file writes them, so that 0.5 and 0.50 typed in two lines count as one value.
#include "Bejegyzesek.h"

#include <algorithm>

#include "nyelv.h"
#include "szoveg.h"

namespace {

// The entries that differ among the rows (Eltero), or those that do not.
std::vector<TBejegyzes> Bejegyzesek(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                                    bool Eltero)
{
    // In the table's column order. The integers are compared via to_string and the rates by their
    // stored text, so equal text counts as equal.
    static const TBejegyzes BEJEGYZESEK[] = {
        {"N", [](const TKiserletSor& S) { return std::to_string(S.N); }},
        {"M", [](const TKiserletSor& S) { return std::to_string(S.M); }},
        {"Ra0", [](const TKiserletSor& S) { return std::to_string(S.Ra0); }},
        {"Zs0", [](const TKiserletSor& S) { return std::to_string(S.Zs0); }},
        {"RaSz", [](const TKiserletSor& S) { return S.RaSzSzoveg; }},
        {"RaH", [](const TKiserletSor& S) { return S.RaHSzoveg; }},
        {"ZsSz", [](const TKiserletSor& S) { return S.ZsSzSzoveg; }},
        {"ZsH", [](const TKiserletSor& S) { return S.ZsHSzoveg; }},
        {"MaxT", [](const TKiserletSor& S) { return std::to_string(S.MaxT); }},
    };
    std::vector<TBejegyzes> Ki;
    // With no runs both lists are empty, and Futasok[0] below is never read.
    if (Futasok.empty()) return Ki;
    // Sor counts from 1. The first run's row is the one every other row is measured against.
    const TKiserletSor& Elso = Sorok[size_t(Futasok[0].Sor - 1)];
    // An entry goes in when "some row differs" equals Eltero. For example, with rows of N=10 and
    // N=20, N lands in the differing list and is left out of the shared one.
    for (const TBejegyzes& B : BEJEGYZESEK)
        if (Eltero == std::any_of(Futasok.begin(), Futasok.end(), [&](const TSorFutasai& F) {
                return B.Ertek(Sorok[size_t(F.Sor - 1)]) != B.Ertek(Elso);
            }))
            Ki.push_back(B);
    return Ki;
}

}  // namespace

std::vector<TBejegyzes> ElteroBejegyzesek(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok)
{
    return Bejegyzesek(Sorok, Futasok, true);
}

std::vector<TBejegyzes> AzonosBejegyzesek(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok)
{
    return Bejegyzesek(Sorok, Futasok, false);
}

std::string AzonosakSzovege(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok)
{
    std::string Ki;
    // Entries are joined with two spaces. If Futasok is empty the list is empty, so Futasok[0] is
    // not touched.
    for (const TBejegyzes& E : AzonosBejegyzesek(Sorok, Futasok))
        Ki += (Ki.empty() ? "" : "  ") + std::string(E.Nev) + "=" + E.Ertek(Sorok[size_t(Futasok[0].Sor - 1)]);
    return Ki;
}

std::string SorCimke(const std::vector<TKiserletSor>& Sorok, int Sor, size_t Futasok, const std::vector<TBejegyzes>& Eltero)
{
    std::string Ki;
    // Each entry adds a leading space. For example, RaSz of 0.5 with Sor 3 gives " RaSz=0.5",
    // which fills the "%1.%2" part as "3. RaSz=0.5".
    for (const TBejegyzes& E : Eltero) Ki += " " + std::string(E.Nev) + "=" + E.Ertek(Sorok[size_t(Sor - 1)]);
    return Kitolt("%1.%2 (%3 futás)"_t, {std::to_string(Sor), Ki, std::to_string(Futasok)});
}
