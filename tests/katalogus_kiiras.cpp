// The texts asked on its input looked up as the programs look them up, in the catalogues it is built with: a line
// "code<TAB>hex of the CP852 Hungarian" gives the hex of the text shown, "...<TAB>count" that of the text beside the
// count; the first line out names the languages.
#include <cstdio>
#include <iostream>
#include <string>

#include "katalogus.h"

namespace {

std::string Hexa(std::string_view Bajtok)
{
    std::string Ki;
    char Jegyek[3];
    for (const unsigned char C : Bajtok) {
        std::snprintf(Jegyek, sizeof Jegyek, "%02x", C);
        Ki += Jegyek;
    }
    return Ki;
}

std::string Bajtok(std::string_view Hexa)
{
    std::string Ki;
    for (size_t I = 0; I + 1 < Hexa.size(); I += 2)
        Ki += static_cast<char>(std::stoi(std::string(Hexa.substr(I, 2)), nullptr, 16));
    return Ki;
}

}  // namespace

int main()
{
    for (int I = 0; I < KATALOGUS_DB; ++I) std::cout << (I ? " " : "") << KATALOGUSOK[I].Kod;
    std::cout << '\n';
    for (std::string Sor; std::getline(std::cin, Sor);) {
        const size_t Tab = Sor.find('\t'), Tab2 = Sor.find('\t', Tab + 1);
        const std::string Kod = Sor.substr(0, Tab), Magyar = Bajtok(Sor.substr(Tab + 1, Tab2 - Tab - 1));
        std::string_view Ki = Magyar;
        for (int I = 0; I < KATALOGUS_DB; ++I)
            if (Kod == KATALOGUSOK[I].Kod)
                Ki = Tab2 == std::string::npos ? KatalogusKeres(KATALOGUSOK[I], Magyar)
                                               : KatalogusKeres(KATALOGUSOK[I], Magyar, std::stoull(Sor.substr(Tab2 + 1)));
        std::cout << Hexa(Ki) << '\n';
    }
}
