// The results file's lines: semicolon-separated, CR LF, decimal point, like the run log.
#include "Eredmenyfajl.h"

#include "Mezok.h"
#include "szamiras.h"

std::string EredmenySor(int Sor, const TKiserletSor& S, int64_t Ismetles, const TEredmeny& E)
{
    std::string L;
    // Every field but the last ends in a semicolon, matching EREDMENY_FEJLEC's order.
    const auto Egesz = [&](int64_t V) { L += std::string_view(EgeszStr(V)), L += ';'; };
    const auto Szoveg = [&](std::string_view V) { L += V, L += ';'; };
    Egesz(Sor), Egesz(Ismetles), Egesz(FutasMagja(S, Ismetles));
    Egesz(S.N), Egesz(S.M), Egesz(S.Ra0), Egesz(S.Zs0);
    Szoveg(S.RaSzSzoveg), Szoveg(S.RaHSzoveg), Szoveg(S.ZsSzSzoveg), Szoveg(S.ZsHSzoveg);
    Egesz(S.MaxT), Egesz(E.T), Szoveg(VEGE_NEVEK[E.Vege]), Egesz(E.RaDb), Egesz(E.ZsDb);
    Szoveg(ValosStr(E.RaAtl, 0, 2));
    // The final field takes no semicolon; the CR LF ends the line instead.
    L += std::string_view(ValosStr(E.ZsAtl, 0, 2));
    L += "\r\n";
    return L;
}

bool EredmenySorOlvasas(std::string_view Sor, const std::vector<TKiserletSor>& Sorok, TFutas& F, TEredmeny& E)
{
    std::string_view Maradek = Sor;
    int64_t SorSzam = 0;
    // The row number is 1-based and must name a row of Sorok.
    if (!Szam(Mezo(Maradek), SorSzam) || SorSzam < 1 || SorSzam > int64_t(Sorok.size())) return false;
    const TKiserletSor& S = Sorok[size_t(SorSzam - 1)];
    if (!Szam(Mezo(Maradek), F.Ismetles) || F.Ismetles < 1 || F.Ismetles > S.Ismetles) return false;
    // Stored 0-based, unlike the file.
    F.Sor = int32_t(SorSzam - 1);
    for (int K = 0; K < 10; ++K) Mezo(Maradek);  // the seed and the entries: compared below as written
    std::string_view Vege;
    // A run ends after at least one step and never past its row's MaxT.
    if (!Szam(Mezo(Maradek), E.T) || E.T < 1 || E.T > S.MaxT) return false;
    Vege = Mezo(Maradek);
    E.Vege = -1;
    // The end is matched by name against the three VEGE_NEVEK; it stays -1 if none match.
    for (int32_t K = 0; K < 3; ++K)
        if (Vege == VEGE_NEVEK[K]) E.Vege = K;
    if (E.Vege < 0 || !Szam(Mezo(Maradek), E.RaDb) || !Szam(Mezo(Maradek), E.ZsDb)) return false;
    // The last field is the whole remainder, since it has no closing semicolon.
    if (!Szam(Mezo(Maradek), E.RaAtl) || !Szam(Maradek, E.ZsAtl)) return false;
    // How a run ends follows from its counts at the end, as the run decides it.
    if (E.Vege != VegeModja(E.RaDb, E.ZsDb) || (E.Vege == VEGE_MAXT && E.T != S.MaxT) || E.RaDb < 0 || E.ZsDb < 0) return false;
    // Rewriting the line and comparing it checks the seed, the entries and the number format at
    // once. Ujra carries CR LF, hence the +2, so "0.50" where "0.5" is written is refused.
    const std::string Ujra = EredmenySor(int(SorSzam), S, F.Ismetles, E);
    return Ujra.size() == Sor.size() + 2 && Ujra.starts_with(Sor);
}
