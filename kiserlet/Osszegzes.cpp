// The summary table: runs, the three ways of ending, and the median and quartiles of the end time, aligned.
#include "Osszegzes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Bejegyzesek.h"
#include "Eloszlasok.h"
#include "LogRang.h"
#include "Tuleles.h"
#include "nyelv.h"
#include "szamiras.h"
#include "szoveg.h"

double Kvantilis(const std::vector<int64_t>& Rendezett, double P)
{
    const double Hely = P * double(Rendezett.size() - 1);
    const size_t Also = static_cast<size_t>(Hely);
    const double Tort = Hely - double(Also);
    if (Also + 1 >= Rendezett.size()) return double(Rendezett.back());
    return double(Rendezett[Also]) + Tort * double(Rendezett[Also + 1] - Rendezett[Also]);
}

bool AlsoKorlat(size_t N, size_t Cenzuralt, double P)
{
    const auto Felso = static_cast<size_t>(std::ceil(P * double(N - 1)));  // the higher of the two values it takes
    return Cenzuralt > 0 && Felso >= N - Cenzuralt;
}

namespace {

// A row's counts by way of ending and its sorted end times.
struct TSorAdatai {
    int64_t Db[3] = {};
    std::vector<int64_t> Idok;
};

TSorAdatai Adatok(const TSorFutasai& S)
{
    TSorAdatai A;
    for (const TEredmeny& E : S.Eredmenyek) ++A.Db[E.Vege], A.Idok.push_back(E.T);
    std::sort(A.Idok.begin(), A.Idok.end());
    return A;
}

// The quartiles as the summary names them, the median first, and their places in KMKvartilisek's answer.
constexpr double KVARTILISEK[] = {0.5, 0.25, 0.75};
constexpr const char* KVARTILIS_NEVEK[] = {"TMedian", "TAlsoKvartilis", "TFelsoKvartilis"};
constexpr size_t KM_HELYEK[] = {1, 0, 2};

}  // namespace

namespace {

// A figure for the file: empty where it is NaN (not reached, or no test).
std::string Szam(double V) { return std::isnan(V) ? std::string() : RovidSzam(V); }

// The log-rank tests of the summary: every row after the first against the first, and all rows together.
struct TLogRangok {
    std::vector<TLogRang> ElsovelSzemben;  // by row of Sorok, the first's unused
    TLogRang Mind;
};

TLogRangok LogRangok(const std::vector<TSorFutasai>& Sorok)
{
    TLogRangok L = {{}, {NAN, 0, NAN}};
    std::vector<const std::vector<TEredmeny>*> Mind;
    for (const TSorFutasai& S : Sorok)
        if (!S.Eredmenyek.empty()) Mind.push_back(&S.Eredmenyek);
    for (const TSorFutasai& S : Sorok)
        L.ElsovelSzemben.push_back(Mind.size() > 1 && &S.Eredmenyek != Mind[0] && !S.Eredmenyek.empty()
                                       ? LogRang({Mind[0], &S.Eredmenyek})
                                       : TLogRang{NAN, 0, NAN});
    if (Mind.size() > 1) L.Mind = LogRang(Mind);
    return L;
}

}  // namespace

std::string OsszegzoFajl(const std::vector<TKiserletSor>& Sorai, const std::vector<TSorFutasai>& Sorok)
{
    std::string Ki = "Sor;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;Statisztika;Ertek;AlsoKorlat\r\n";
    const TLogRangok Tesztek = LogRangok(Sorok);
    bool Elso = true;
    for (size_t Hely = 0; Hely < Sorok.size(); ++Hely) {
        const TSorFutasai& S = Sorok[Hely];
        if (S.Eredmenyek.empty()) continue;
        const TKiserletSor& Sor = Sorai[size_t(S.Sor - 1)];
        // The row's entries as the results file writes them.
        std::string Eleje = std::to_string(S.Sor);
        for (const int64_t V : {Sor.N, Sor.M, Sor.Ra0, Sor.Zs0}) Eleje += ";" + std::to_string(V);
        for (const std::string* V : {&Sor.RaSzSzoveg, &Sor.RaHSzoveg, &Sor.ZsSzSzoveg, &Sor.ZsHSzoveg}) Eleje += ";" + *V;
        Eleje += ";" + std::to_string(Sor.MaxT) + ";";
        const auto Sorba = [&](std::string_view Nev, const std::string& Ertek, bool Also) {
            Ki += Eleje, Ki += Nev, Ki += ';', Ki += Ertek, Ki += Also ? ";1\r\n" : ";0\r\n";
        };
        const TSorAdatai A = Adatok(S);
        const int64_t N = int64_t(A.Idok.size());
        Sorba("Futasok", std::to_string(N), false);
        Sorba("RagadozokKihaltak", std::to_string(A.Db[VEGE_RAGADOZOK]), false);
        Sorba("ZsakmanyKihalt", std::to_string(A.Db[VEGE_ZSAKMANY]), false);
        Sorba("MaxTig", std::to_string(A.Db[VEGE_MAXT]), false);
        for (const int Vege : {VEGE_RAGADOZOK, VEGE_ZSAKMANY}) {
            const std::string Nev = Vege == VEGE_RAGADOZOK ? "RagadozokKihaltakArany" : "ZsakmanyKihaltArany";
            double Also, Felso;
            BinomialisIntervallum(A.Db[Vege], N, Also, Felso);
            Sorba(Nev, RovidSzam(double(A.Db[Vege]) / double(N)), false);
            Sorba(Nev + "Also", RovidSzam(Also), false);
            Sorba(Nev + "Felso", RovidSzam(Felso), false);
        }
        for (size_t K = 0; K < std::size(KVARTILISEK); ++K)
            Sorba(KVARTILIS_NEVEK[K], RovidSzam(Kvantilis(A.Idok, KVARTILISEK[K])),
                  AlsoKorlat(A.Idok.size(), size_t(A.Db[VEGE_MAXT]), KVARTILISEK[K]));
        const std::array<TKvantilis, 3> KM = KMKvartilisek(S.Eredmenyek);
        for (size_t K = 0; K < std::size(KVARTILISEK); ++K) {
            const TKvantilis& Q = KM[KM_HELYEK[K]];
            const std::string Nev = std::string(KVARTILIS_NEVEK[K]) + "KM";
            Sorba(Nev, Szam(Q.T), std::isnan(Q.T));
            Sorba(Nev + "Also", Szam(Q.Also), std::isnan(Q.Also));
            Sorba(Nev + "Felso", Szam(Q.Felso), std::isnan(Q.Felso));
        }
        if (Elso) {
            Sorba("LogRangMindChi2", Szam(Tesztek.Mind.Chi2), false);
            Sorba("LogRangMindSzf", std::to_string(Tesztek.Mind.Szf), false);
            Sorba("LogRangMindP", Szam(Tesztek.Mind.P), false);
        } else {
            Sorba("LogRangChi2", Szam(Tesztek.ElsovelSzemben[Hely].Chi2), false);
            Sorba("LogRangP", Szam(Tesztek.ElsovelSzemben[Hely].P), false);
        }
        Elso = false;
        const std::vector<TTulelesLepes> Gorbe = KaplanMeier(S.Eredmenyek);
        const std::vector<TOkLepes> Okok = HalmozottElofordulas(S.Eredmenyek);
        for (int64_t T = 10;; T = T > Sor.MaxT / 10 ? Sor.MaxT : T * 10) {
            const int64_t Ido = std::min(T, Sor.MaxT);
            const TTulelesLepes L = TulelesIdoben(Gorbe, double(Ido));
            const TOkLepes O = TulelesIdoben(Okok, double(Ido));
            const std::string Utotag = "@" + std::to_string(Ido);
            Sorba("Tuleles" + Utotag, RovidSzam(L.S), false);
            Sorba("TulelesAlso" + Utotag, RovidSzam(L.Also), false);
            Sorba("TulelesFelso" + Utotag, RovidSzam(L.Felso), false);
            for (const int Vege : {VEGE_RAGADOZOK, VEGE_ZSAKMANY}) {
                const std::string Nev = Vege == VEGE_RAGADOZOK ? "RagadozokCIF" : "ZsakmanyCIF";
                Sorba(Nev + Utotag, RovidSzam(O.F[Vege]), false);
                Sorba(Nev + "Also" + Utotag, RovidSzam(O.Also[Vege]), false);
                Sorba(Nev + "Felso" + Utotag, RovidSzam(O.Felso[Vege]), false);
            }
            if (Ido == Sor.MaxT) break;
        }
    }
    return Ki;
}

std::string OsszegzoTabla(const std::vector<TKiserletSor>& Sorai, const std::vector<TSorFutasai>& Sorok)
{
    const std::vector<TBejegyzes> Eltero = ElteroBejegyzesek(Sorai, Sorok);
    std::vector<std::vector<std::string>> Tabla = {{std::string("Sor"_t)}};
    for (const TBejegyzes& B : Eltero) Tabla[0].emplace_back(B.Nev);
    Tabla[0].insert(Tabla[0].end(),
                    {std::string("Futás"_t), std::string("Ragadozók kihaltak"_t), std::string("Zsákmány kihalt"_t),
                     std::string("MaxT-ig"_t), std::string("T medián"_t), std::string("T alsó kvartilis"_t),
                     std::string("T felső kvartilis"_t)});
    for (const TSorFutasai& S : Sorok) {
        if (S.Eredmenyek.empty()) continue;
        const TSorAdatai A = Adatok(S);  // named whole: the web compiler's lambdas cannot capture a binding
        const int64_t(&Db)[3] = A.Db;
        const std::vector<int64_t>& Idok = A.Idok;
        const auto Ertek = [&](double P) {
            return (AlsoKorlat(Idok.size(), size_t(Db[VEGE_MAXT]), P) ? ">= " : "") + RovidSzam(Kvantilis(Idok, P));
        };
        std::vector<std::string>& Sor = Tabla.emplace_back(std::vector<std::string>{std::to_string(S.Sor)});
        for (const TBejegyzes& B : Eltero) Sor.push_back(B.Ertek(Sorai[size_t(S.Sor - 1)]));
        Sor.insert(Sor.end(), {std::to_string(Idok.size()), std::to_string(Db[VEGE_RAGADOZOK]),
                               std::to_string(Db[VEGE_ZSAKMANY]), std::to_string(Db[VEGE_MAXT]), Ertek(KVARTILISEK[0]),
                               Ertek(KVARTILISEK[1]), Ertek(KVARTILISEK[2])});
    }
    std::vector<size_t> Szelesseg(Tabla[0].size(), 0);
    for (const auto& Sor : Tabla)
        for (size_t K = 0; K < Sor.size(); ++K) Szelesseg[K] = std::max(Szelesseg[K], Sor[K].size());
    std::string Ki;
    for (const auto& Sor : Tabla) {
        for (size_t K = 0; K < Sor.size(); ++K) {
            if (K > 0) Ki += "  ";
            Ki.append(Szelesseg[K] - Sor[K].size(), ' ');
            Ki += Sor[K];
        }
        Ki += '\n';
    }
    return Ki;
}
