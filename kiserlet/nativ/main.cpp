// The experiment program's entry: the command line, the table, the runs of the chosen part, then the shared ending.
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "Azonossag.h"
#include "Ciklusok.h"
#include "Eredmenyfajl.h"
#include "Haladas.h"
#include "Idosor.h"
#include "Kimenet.h"
#include "Kimenetek.h"
#include "Parancssor.h"
#include "Periodus.h"
#include "Rajzlap.h"
#include "Rendszer.h"
#include "Sha256.h"
#include "Tabla.h"
#include "Uzenet.h"
#include "Vegrehajtas.h"
#include "Visszaolvasas.h"
#include "csere_iras.h"
#include "kilepes.h"
#include "kodlap.h"
#include "nyelv.h"
#include "szoveg.h"

namespace {

constexpr int TOVABB = -1;  // a step's answer when the program goes on

TBeallitasok Parancs;  // what the command line asks for
TEredet Eredet;        // the record: written as the runs begin, and whole at the end
std::string TablaTartalom;
std::vector<TKiserletSor> Sorok;
std::vector<TFutas> Futasok;          // the runs of the chosen part, those done already first
std::vector<TSorFutasai> SorFutasai;  // the runs done, by row of the expanded table
std::vector<TKimenetLeiras> Lista;    // the outputs
TKimenet Eredmeny, Idosor;            // the results file, and the time series when asked for
bool Ciklusok = false;                // the time series gathered for the cycle chart

// What is there already: every run from the parts, or the runs in the files to go on, the first Elotag of them the
// first runs of the part.
std::vector<TEredmeny> Osszes;
std::vector<TIdosorHely> IdosorHelyek;
std::vector<TMegvan> Megvan;
size_t Elotag = 0;
std::vector<TPeriodus> ElotagCiklusai;  // the cycles of the first Elotag, from the time series gone on
uint64_t EredmenyHossz = 0, IdosorHossz = 0;

// A run's time series goes before its line of results, so that the results never name a run whose series is cut.
// A joined run's series is copied there before, and comes empty.
void Kesz(const TFutas& F, const TEredmeny& E, std::string_view Idosorai)
{
    if (Idosor.Fajl && !Idosorai.empty()) KimenetIras(Idosor, Idosorai);
    if (Ciklusok) CiklusFelvetel(Sorok, Idosorai);
    KimenetIras(Eredmeny, EredmenySor(F.Sor + 1, Sorok[size_t(F.Sor)], F.Ismetles, E));
    SorFutasai[size_t(F.Sor)].Eredmenyek.push_back(E);
    if (!Idosorai.empty()) SorFutasai[size_t(F.Sor)].Ciklusai.push_back(PeriodusMeres(Idosorai));
    HaladasFutasKesz(Sorok[size_t(F.Sor)].MaxT, E.T);
}

// Ctrl+C or SIGTERM: the lines of the runs done are in the file, whole; the rest is left.
void Megszakitaskor()
{
    VegrehajtasMegszakitas();
    KimenetZaras(Idosor);
    KimenetZaras(Eredmeny);
    HaladasVege();
    HibaUzenet("Megszakítva; az elkészült futások sorai az eredményfájlban vannak."_t);
}

int NemIrhato(const TKimenetLeiras& K)
{
    HibaUzenet(Kitolt("%1: %2 nem írható"_t, {Utf8BolCp852(K.Nev), K.Szerep}));
    return EX_CANTCREAT;
}

bool FajlIras(const std::string& Nev, const std::string& Bajtok)
{
    return CsereIras(Nev, [&](std::FILE* Ki) { return std::fwrite(Bajtok.data(), 1, Bajtok.size(), Ki) == Bajtok.size(); });
}

// An output's hash as it stands; "" where it is not a regular file (-o /dev/null), which the record then leaves out.
std::string KimenetSha256(const std::string& Nev)
{
    struct stat A;
    return stat(Nev.c_str(), &A) == 0 && S_ISREG(A.st_mode) ? FajlSha256(Nev) : "";
}

// The table read and checked, and the runs of the chosen part listed.
int TablaBetoltes()
{
    std::string Hiba;
    if (!TablaOlvasas(Parancs.Tabla, TablaTartalom, Sorok, Hiba)) {
        HibaUzenet(Hiba);
        return EX_DATAERR;
    }
    Eredet.TablaSha256 = Sha256(TablaTartalom);
    if (!Parancs.Kimenetek.Ciklusok.empty() && Sorok.size() > CIKLUS_SOROK) {
        HibaUzenet(Kitolt("Hibás parancssor: a --kep-idosor legfeljebb %1 sor ciklusait rajzolja meg, a táblázat %2 "
                          "sorra bomlik"_tn(Sorok.size()),
                          {std::to_string(CIKLUS_SOROK), std::to_string(Sorok.size())}));
        return EX_USAGE;
    }
    if (Parancs.FuggetlenMagok) TablaFuggetlenMagok(Sorok);
    int64_t Sorszam = 0;
    for (size_t S = 0; S < Sorok.size(); ++S)
        for (int64_t K = 1; K <= Sorok[S].Ismetles; ++K, ++Sorszam)
            if (Sorszam % Parancs.ReszN == Parancs.ReszK - 1) Futasok.push_back({static_cast<int32_t>(S), K});
    for (size_t S = 0; S < Sorok.size(); ++S) SorFutasai.push_back({static_cast<int>(S + 1), {}});
    return TOVABB;
}

// No output is an input or another output, the run logs to be written among them.
int KimenetekEllenorzese()
{
    Lista = KimenetLista(Parancs.Kimenetek);
    std::vector<TFajlSzerep> Bemenetek = {{Parancs.Tabla, std::string("a táblázat"_t)}}, Kimenetek;
    for (const std::string& R : Parancs.Reszek) Bemenetek.push_back({R, std::string("egy rész"_t)});
    for (const TKimenetLeiras& K : Lista) Kimenetek.push_back({K.Nev, K.Szerep});
    const auto Naplo = [&](size_t K) {  // the run logs of the runs to be made
        const TFutas& F = Futasok[K];
        return TFajlSzerep{NaploNeve(Sorok[size_t(F.Sor)], F.Sor + 1, F.Ismetles),
                           Kitolt("a futási napló (%1)"_t, {FutasNeve(F)})};
    };
    const std::string Azonos =
        AzonosKimenet(Bemenetek, Kimenetek, Parancs.Naplok && Parancs.Reszek.empty() ? Futasok.size() : 0, Naplo);
    if (Azonos.empty()) return TOVABB;
    HibaUzenet(Azonos);
    return EX_CANTCREAT;
}

// The runs there already read: the parts to join, or the files to go on.
int Beolvasas()
{
    const TKimenetNevek& N = Parancs.Kimenetek;
    std::string Hiba;
    const bool Idosorral = !N.Idosor.empty() || !N.Ciklusok.empty();
    const bool Beolvasva =
        !Parancs.Reszek.empty() ? Osszesites(Parancs.Reszek, Sorok, Idosorral, Osszes, IdosorHelyek, Hiba)
        : Parancs.Folytat       ? EredmenyFolytatas(N.Eredmeny, Sorok, Futasok, Megvan, Elotag, EredmenyHossz, Hiba) &&
                                (N.Idosor.empty() ||
                                 IdosorFolytatas(N.Idosor, Sorok, Futasok, Megvan, Elotag, ElotagCiklusai, IdosorHossz,
                                                 Hiba))
                                : true;
    if (Beolvasva) return TOVABB;
    HibaUzenet(Hiba);
    return EX_DATAERR;
}

// The outputs written at the end can be written; the results file and the time series opened, new or to go on.
int Megnyitas()
{
    for (const TKimenetLeiras& K : Lista)
        if (K.Iro && !CsereIrhato(K.Nev)) return NemIrhato(K);
    const auto Nyitas = [&](TKimenet& K, const std::string& Nev, std::string_view Fejlec, uint64_t Hossz) {
        return Hossz > 0 ? KimenetFolytatas(K, Nev, Hossz) : KimenetLetrehozas(K, Nev, Fejlec);
    };
    const TKimenetNevek& N = Parancs.Kimenetek;
    if (!Nyitas(Eredmeny, N.Eredmeny, EREDMENY_FEJLEC, EredmenyHossz)) {
        HibaUzenet(Kitolt("%1: az eredményfájl nem hozható létre"_t, {Utf8BolCp852(N.Eredmeny)}));
        return EX_CANTCREAT;
    }
    if (!N.Idosor.empty() && !Nyitas(Idosor, N.Idosor, IDOSOR_FEJLEC, IdosorHossz)) {
        HibaUzenet(Kitolt("%1: az idősor nem hozható létre"_t, {Utf8BolCp852(N.Idosor)}));
        return EX_CANTCREAT;
    }
    // The record as the runs begin, so that a part a scheduler stops still tells which part it is, and where it ran
    // (a join runs nothing).
    if (!Parancs.Reszek.empty() || FajlIras(Lista.back().Nev, EredetJson(Eredet))) return TOVABB;
    return NemIrhato(Lista.back());
}

// The runs there already: the joined parts written out; the lines kept to go on after counted in the summary, the
// runs after a gap handed to the execution, which writes them again in their place. A run's cycle is measured
// wherever its series is there, as when it was made.
int Atvetel()
{
    Ciklusok = !Parancs.Kimenetek.Ciklusok.empty();
    CiklusFazisFutas(Parancs.CiklusFutas);
    std::string Hiba;
    for (size_t K = 0; K < Osszes.size(); ++K) {
        std::string Sorai;  // a joined run's series, whole
        const auto Iro = [&](std::string_view Darab) {
            if (Idosor.Fajl) KimenetIras(Idosor, Darab);
            Sorai += Darab;
        };
        if (!IdosorHelyek.empty() && !IdosorMasolas(IdosorHelyek[K], Iro, Hiba)) {
            HibaUzenet(Hiba);
            return FUTASI_IO_HIBA;
        }
        if (Ciklusok) CiklusFelvetel(Sorok, Sorai);
        Kesz(Futasok[K], Osszes[K], {});
        if (!Sorai.empty()) SorFutasai[size_t(Futasok[K].Sor)].Ciklusai.push_back(PeriodusMeres(Sorai));
    }
    for (size_t K = 0; K < Elotag; ++K) {
        TSorFutasai& S = SorFutasai[size_t(Futasok[K].Sor)];
        S.Eredmenyek.push_back(Megvan[K].Eredmeny);
        if (!ElotagCiklusai.empty()) S.Ciklusai.push_back(ElotagCiklusai[K]);
    }
    Futasok.erase(Futasok.begin(), Futasok.begin() + std::ptrdiff_t(Osszes.size() + Elotag));
    Megvan.erase(Megvan.begin(), Megvan.begin() + std::ptrdiff_t(Elotag));
    for (TMegvan& M : Megvan) M.Hely -= Elotag;
    return TOVABB;
}

// The runs made in worker processes, with the progress line; a stop keeps the lines of the runs done.
void Futtatas()
{
    JelzesKezelesInditas();
    JelzeskorTeendo(Megszakitaskor);
    double MaxIdo = 0;
    for (const TFutas& F : Futasok) MaxIdo += double(Sorok[size_t(F.Sor)].MaxT);
    HaladasInditas(static_cast<int64_t>(Futasok.size()), MaxIdo);
    Vegrehajtas(Sorok, Futasok, Megvan, Parancs.Jobs, Parancs.Naplok, Idosor.Fajl != nullptr || Ciklusok, Kesz,
                HaladasLepesek);
    HaladasVege();
    JelzeskorTeendo(nullptr);
    KimenetZaras(Idosor);
    KimenetZaras(Eredmeny);
    JelzesEllenorzes();  // a stop that came with the last run: the results are whole, nothing more is done
}

// The summary on standard output, then the outputs of the end, each replacing its file whole.
int Befejezes()
{
    TKiserletVege V{Sorok, SorFutasai, Parancs.Kep, Eredet};
    const auto Kiiras = [](std::string_view Tabla) { std::fputs(Cp852BolUtf8(Tabla).c_str(), stdout); };
    const auto Mentes = [](const TKimenetLeiras& K, const std::string& Bajtok) -> std::optional<std::string> {
        if (K.Iro && !(K.Iro->Rajz ? RajzlapMentes(K.Nev) : FajlIras(K.Nev, Bajtok))) return std::nullopt;
        return KimenetSha256(K.Nev);
    };
    if (const TKimenetLeiras* Hibas = KiserletVege(V, Lista, Kiiras, Mentes)) return NemIrhato(*Hibas);
    Halt(0);
}

}  // namespace

int main(int argc, char** argv)
{
    NyelvValasztas();  // before the help is built
    Eredet.Kezdes = std::time(nullptr);
    if (const int Kod = ParancssorOlvasas(argc, argv, Parancs); Kod != TOVABB) return Kod;
    Eredet.Parancssor.assign(argv, argv + argc);
    Eredet.Tabla = Parancs.Tabla;
    Eredet.FuggetlenMagok = Parancs.FuggetlenMagok;
    Eredet.Resz = Parancs.Resz;
    Eredet.Reszek = Parancs.Reszek;
    RendszerAdatok(Eredet);
    for (int (*Lepes)() : {TablaBetoltes, KimenetekEllenorzese, Beolvasas, Megnyitas, Atvetel})
        if (const int Kod = Lepes(); Kod != TOVABB) return Kod;
    Futtatas();
    return Befejezes();
}
