// Time series lines: semicolon-separated, decimal point, whole-number averages like the run log's.
#include "Idosor.h"

#include "Mezok.h"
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
    std::string_view Maradek = Sor;
    int64_t Atlagok[2];
    for (int64_t* Cel : {&L.Sor, &L.Ismetles, &L.Mag, &L.T, &L.RaDb, &L.ZsDb, &Atlagok[0]})
        if (!Szam(Mezo(Maradek), *Cel)) return false;
    if (!Szam(Maradek, Atlagok[1])) return false;
    L.RaAtl = double(Atlagok[0]), L.ZsAtl = double(Atlagok[1]);
    if (L.Mag < 0 || L.Mag > int64_t(UINT32_MAX)) return false;
    // Written again it must give the same bytes: no leading zeros, signs or blanks, nothing after the last field.
    std::string Ujra;
    IdosorSor(Ujra, L.Sor, L.Ismetles, uint32_t(L.Mag), L.T, L.RaDb, L.ZsDb, L.RaAtl, L.ZsAtl);
    return Ujra.size() == Sor.size() + 2 && Ujra.starts_with(Sor);
}
