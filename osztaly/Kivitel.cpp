// The class's runs written as the experiment program writes its results, summary and survival chart.
#include "Kivitel.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "Eredmenyfajl.h"
#include "Grafikon.h"
#include "Osszegzes.h"
#include "Rajzlap.h"
#include "nyelv.h"
#include "szamiras.h"

namespace {

// Entry K of B: its value, and its text as the results file writes it.
double Ertek(const TBejegyzesek& B, size_t K)
{
    const double Ertekek[8] = {double(B.N), double(B.M), double(B.Ra0), double(B.Zs0), B.RaSz, B.RaH, B.ZsSz, B.ZsH};
    return Ertekek[K];
}

std::string Szoveg(const TBejegyzesek& B, size_t K)
{
    return K < 4 ? std::string(std::string_view(EgeszStr(int64_t(Ertek(B, K))))) : RovidSzam(Ertek(B, K));
}

size_t Index(std::string_view Nev)
{
    return size_t(std::find(std::begin(BEJEGYZES_NEVEK), std::end(BEJEGYZES_NEVEK), Nev) - std::begin(BEJEGYZES_NEVEK));
}

// Whether a run goes into the exports: its replay gave its log, and the teacher shows it.
bool Kozos(const TFutasRekord& F) { return F.Allapot == ALLAPOT_ELLENORZOTT && !F.Rejtett; }

// The runs grouped by the value of entry Bejegyzes (all in one group when it is none), in the order of its values:
// each group a row of its first run's entries, as long as its longest run.
void Csoportok(const std::vector<TFutasRekord>& Futasok, std::string_view Bejegyzes, std::vector<TKiserletSor>& Sorok,
               std::vector<TSorFutasai>& Csoportjai)
{
    const size_t K = Index(Bejegyzes);
    std::map<double, std::vector<const TFutasRekord*>> Ertekenkent;
    for (const TFutasRekord& F : Futasok)
        if (Kozos(F)) Ertekenkent[K < 8 ? Ertek(F.B, K) : 0].push_back(&F);
    for (const auto& [_, Csoport] : Ertekenkent) {
        int64_t MaxT = 1;
        TSorFutasai S{int(Sorok.size()) + 1, {}};
        for (const TFutasRekord* F : Csoport) MaxT = std::max(MaxT, F->T), S.Eredmenyek.push_back(F->Eredmeny);
        Sorok.push_back(KiserletSora(Csoport.front()->B, MaxT));
        Csoportjai.push_back(std::move(S));
    }
}

std::mutex RajzZar;  // the sheet and the language are the whole program's

}  // namespace

TKiserletSor KiserletSora(const TBejegyzesek& B, int64_t MaxT)
{
    return {B.N,           B.M,           B.Ra0,          B.Zs0,          B.RaSz,   B.RaH, B.ZsSz, B.ZsH,
            RovidSzam(B.RaSz), RovidSzam(B.RaH), RovidSzam(B.ZsSz), RovidSzam(B.ZsH), 1, ALAP_MAG, MaxT, 0};
}

bool BejegyzesNev(std::string_view Nev) { return Index(Nev) < 8; }

std::string ElteroBejegyzes(const std::vector<TFutasRekord>& Futasok)
{
    for (size_t K = 0; K < 8; ++K)
        for (const TFutasRekord& F : Futasok)
            if (Szoveg(F.B, K) != Szoveg(Futasok.front().B, K)) return std::string(BEJEGYZES_NEVEK[K]);
    return "";
}

std::string OsztalyCsv(const std::vector<TFutasRekord>& Futasok)
{
    std::string Ki(EREDMENY_FEJLEC);
    int Sor = 0;
    for (const TFutasRekord& F : Futasok)
        if (Kozos(F)) Ki += EredmenySor(++Sor, KiserletSora(F.B, F.T), 1, F.Eredmeny);
    return Ki;
}

std::string OsszegzesCsv(const std::vector<TFutasRekord>& Futasok, std::string_view Bejegyzes)
{
    std::vector<TKiserletSor> Sorok;
    std::vector<TSorFutasai> Csoportjai;
    Csoportok(Futasok, Bejegyzes, Sorok, Csoportjai);
    return OsszegzoFajl(Sorok, Csoportjai);
}

std::string TulelesSvg(const std::vector<TFutasRekord>& Futasok, std::string_view Bejegyzes, std::string_view Nyelv)
{
    std::vector<TKiserletSor> Sorok;
    std::vector<TSorFutasai> Csoportjai;
    Csoportok(Futasok, Bejegyzes, Sorok, Csoportjai);
    std::lock_guard Lakat(RajzZar);
    const std::string Elozo(NyelvKod());
    NyelvBeallitas(Nyelv);
    GrafikonRajzolas(Sorok, Csoportjai, {.Vilagos = true, .LogIdo = true});
    std::string Svg = RajzlapSvg();
    NyelvBeallitas(Elozo);
    return Svg;
}
