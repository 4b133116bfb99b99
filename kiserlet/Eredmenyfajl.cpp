// The results file: semicolon-separated, CR LF, decimal point, like the run log; lines are never left half written.
#include "Eredmenyfajl.h"

#include <cstdio>

#include "Haladas.h"
#include "kilepes.h"
#include "szamiras.h"

namespace {

constexpr std::string_view FEJLEC = "Sor;Ismetles;Mag;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;T;Vege;RaDb;ZsDb;RaAtl;ZsAtl\r\n";

std::FILE* Fajl = nullptr;

void Iras(std::string_view Szoveg)
{
    if (std::fwrite(Szoveg.data(), 1, Szoveg.size(), Fajl) != Szoveg.size() || std::fflush(Fajl) != 0)
        HaladasVege(), FutasiHiba(FUTASI_IO_HIBA, "az eredményfájlba nem lehet írni");
}

}  // namespace

bool EredmenyFajlNyitas(const std::string& Nev)
{
    Fajl = std::fopen(Nev.c_str(), "wb");
    if (!Fajl) return false;
    Iras(FEJLEC);
    return true;
}

std::string EredmenySor(int Sor, const TKiserletSor& S, int64_t Ismetles, const TEredmeny& E)
{
    std::string L;
    const auto Egesz = [&](int64_t V) { L += std::string_view(EgeszStr(V)), L += ';'; };
    const auto Szoveg = [&](std::string_view V) { L += V, L += ';'; };
    Egesz(Sor), Egesz(Ismetles), Egesz(FutasMagja(S, Ismetles));
    Egesz(S.N), Egesz(S.M), Egesz(S.Ra0), Egesz(S.Zs0);
    Szoveg(S.RaSzSzoveg), Szoveg(S.RaHSzoveg), Szoveg(S.ZsSzSzoveg), Szoveg(S.ZsHSzoveg);
    Egesz(S.MaxT), Egesz(E.T), Szoveg(VEGE_NEVEK[E.Vege]), Egesz(E.RaDb), Egesz(E.ZsDb);
    Szoveg(ValosStr(E.RaAtl, 0, 2));
    L += std::string_view(ValosStr(E.ZsAtl, 0, 2));
    L += "\r\n";
    return L;
}

void EredmenyIras(int Sor, const TKiserletSor& S, int64_t Ismetles, const TEredmeny& E)
{
    Iras(EredmenySor(Sor, S, Ismetles, E));
}

void EredmenyFajlZaras()
{
    if (Fajl && std::fclose(Fajl) != 0) FutasiHiba(FUTASI_IO_HIBA, "az eredményfájl nem zárható le");
    Fajl = nullptr;
}
