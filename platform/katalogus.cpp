// A text's lookup in a translation catalogue.
#include "katalogus.h"

#include <algorithm>

std::string_view KatalogusKeres(const TKatalogus& K, std::string_view Magyar)
{
    const auto Talalat = std::ranges::lower_bound(K.Parok, Magyar, {}, &TForditasPar::Magyar);
    return Talalat != K.Parok.end() && Talalat->Magyar == Magyar ? Talalat->Forditas : Magyar;
}
