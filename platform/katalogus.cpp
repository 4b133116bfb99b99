// A text's lookup in a translation catalogue.
#include "katalogus.h"

#include <algorithm>

std::string_view KatalogusKeres(const TKatalogus& K, std::string_view Magyar)
{
    const auto Talalat = std::lower_bound(K.Parok.begin(), K.Parok.end(), Magyar,
                                          [](const TForditasPar& P, std::string_view Sz) { return P.Magyar < Sz; });
    return Talalat != K.Parok.end() && Talalat->Magyar == Magyar ? Talalat->Forditas : Magyar;
}
