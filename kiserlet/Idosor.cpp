// Time series lines: semicolon-separated, decimal point, whole-number averages like the run log's.
#include "Idosor.h"

#include <charconv>

#include "szamiras.h"

void IdosorSor(std::string& Ki, int64_t Sor, int64_t Ismetles, uint32_t Mag, int64_t T, int64_t RaDb, int64_t ZsDb,
               double RaAtlag, double ZsAtlag)
{
    for (const int64_t V : {Sor, Ismetles, int64_t(Mag), T, RaDb, ZsDb}) Ki += std::string_view(EgeszStr(V)), Ki += ';';
    Ki += std::string_view(ValosStr(RaAtlag, 0, 0)), Ki += ';';
    Ki += std::string_view(ValosStr(ZsAtlag, 0, 0)), Ki += "\r\n";
}

bool IdosorSorOlvasas(std::string_view Sor, TIdosorSor& L)
{
    int64_t* const Egeszek[] = {&L.Sor, &L.Ismetles, &L.Mag, &L.T, &L.RaDb, &L.ZsDb};
    int64_t Atlagok[2];
    const char* P = Sor.data();
    const char* const Veg = Sor.data() + Sor.size();
    for (size_t K = 0; K < 8; ++K) {
        int64_t& Cel = K < 6 ? *Egeszek[K] : Atlagok[K - 6];
        const auto [Utan, Kod] = std::from_chars(P, Veg, Cel);
        if (Kod != std::errc() || (K < 7 && (Utan == Veg || *Utan != ';'))) return false;
        P = Utan + (K < 7 ? 1 : 0);
    }
    L.RaAtl = double(Atlagok[0]), L.ZsAtl = double(Atlagok[1]);
    if (L.Mag < 0 || L.Mag > int64_t(UINT32_MAX)) return false;
    // Written again it must give the same bytes: no leading zeros, signs or blanks, nothing after the last field.
    std::string Ujra;
    IdosorSor(Ujra, L.Sor, L.Ismetles, uint32_t(L.Mag), L.T, L.RaDb, L.ZsDb, L.RaAtl, L.ZsAtl);
    return Ujra.size() == Sor.size() + 2 && Ujra.starts_with(Sor);
}
