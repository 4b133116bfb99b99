// A text's lookup in a translation catalogue.
#include "katalogus.h"

#include <algorithm>
#include <limits>

namespace {

const TForditasPar* Bejegyzes(const TKatalogus& K, std::string_view Magyar)
{
    const auto Talalat = std::lower_bound(K.Parok.begin(), K.Parok.end(), Magyar,
                                          [](const TForditasPar& P, std::string_view Sz) { return P.Magyar < Sz; });
    return Talalat != K.Parok.end() && Talalat->Magyar == Magyar ? &*Talalat : nullptr;
}

}  // namespace

std::string_view KatalogusKeres(const TKatalogus& K, std::string_view Magyar)
{
    const TForditasPar* B = Bejegyzes(K, Magyar);
    return B ? B->Forditas : Magyar;
}

std::string_view KatalogusKeres(const TKatalogus& K, std::string_view Magyar, uint64_t Db)
{
    const TForditasPar* B = Bejegyzes(K, Magyar);
    if (!B || B->Alakok.empty()) return B ? B->Forditas : Magyar;
    // gettext counts in unsigned long; a count beyond it takes the form of the largest.
    const int Alak = K.Alak(static_cast<unsigned long>(std::min<uint64_t>(Db, std::numeric_limits<unsigned long>::max())));
    return B->Alakok[std::clamp<size_t>(static_cast<size_t>(Alak), 0, B->Alakok.size() - 1)];
}
