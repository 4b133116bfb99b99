// The summary per row, as a long table for R and pandas and as an aligned table: the ways of ending and their
// shares, the quartiles of the end time, the survival curves at round times, the tests between rows, the cycles.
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

// A p-value to four decimals, the smallest as "< 0.0001"; none ("-") where there is no test.
std::string PErtek(double P)
{
    if (std::isnan(P)) return "-";
    return P < 0.0001 ? "< 0.0001" : std::string(std::string_view(ValosStr(P, 0, 4)));
}

// The median with its interval, "20926 (15616-26553)": a median not reached as "> " the last end time, alone; an
// upper end not reached as ">" that time, "20926 (15616->200000)"; no interval where its lower end is unknown.
std::string MedianSzoveg(const TKvantilis& Q, int64_t Utolso)
{
    if (std::isnan(Q.T)) return "> " + std::to_string(Utolso);
    if (std::isnan(Q.Also)) return RovidSzam(Q.T);
    return RovidSzam(Q.T) + " (" + RovidSzam(Q.Also) + "-" +
           (std::isnan(Q.Felso) ? ">" + std::to_string(Utolso) : RovidSzam(Q.Felso)) + ")";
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
        if (S.Ciklusai.empty()) continue;
        // The cycles: their quartiles over the runs measured, empty where none was.
        std::vector<double> Periodusok, Amplitudok;
        for (const TPeriodus& P : S.Ciklusai)
            if (P.Mert) Periodusok.push_back(P.Periodus), Amplitudok.push_back(P.Amplitudo);
        Sorba("CiklusMert", std::to_string(Periodusok.size()), false);
        for (auto [Nev, Ertekek] : {std::pair{"CiklusPeriodus", &Periodusok}, std::pair{"CiklusAmplitudo", &Amplitudok}}) {
            std::sort(Ertekek->begin(), Ertekek->end());
            for (size_t K = 0; K < std::size(KVARTILISEK); ++K)
                Sorba(std::string(Nev) + std::array{"", "AlsoKvartilis", "FelsoKvartilis"}[K],
                      Ertekek->empty() ? "" : RovidSzam(Kvantilis(*Ertekek, KVARTILISEK[K])), false);
        }
    }
    return Ki;
}

std::string OsszegzoTabla(const std::vector<TKiserletSor>& Sorai, const std::vector<TSorFutasai>& Sorok)
{
    const std::vector<TBejegyzes> Eltero = ElteroBejegyzesek(Sorai, Sorok);
    const TLogRangok Tesztek = LogRangok(Sorok);
    std::vector<std::vector<std::string>> Tabla = {{std::string("Sor"_t)}};
    for (const TBejegyzes& B : Eltero) Tabla[0].emplace_back(B.Nev);
    Tabla[0].insert(Tabla[0].end(), {std::string("Futás"_t), std::string("Ra kihalt"_t), std::string("Zs kihalt"_t),
                                     std::string("MaxT-ig"_t), std::string("T medián (95 %)"_t), "p"});
    bool Elso = true;
    for (size_t Hely = 0; Hely < Sorok.size(); ++Hely) {
        const TSorFutasai& S = Sorok[Hely];
        if (S.Eredmenyek.empty()) continue;
        const TSorAdatai A = Adatok(S);  // named whole: the web compiler's lambdas cannot capture a binding
        std::vector<std::string>& Sor = Tabla.emplace_back(std::vector<std::string>{std::to_string(S.Sor)});
        for (const TBejegyzes& B : Eltero) Sor.push_back(B.Ertek(Sorai[size_t(S.Sor - 1)]));
        Sor.insert(Sor.end(), {std::to_string(A.Idok.size()), std::to_string(A.Db[VEGE_RAGADOZOK]),
                               std::to_string(A.Db[VEGE_ZSAKMANY]), std::to_string(A.Db[VEGE_MAXT]),
                               MedianSzoveg(KMKvartilisek(S.Eredmenyek)[1], A.Idok.back()),
                               Elso ? "" : PErtek(Tesztek.ElsovelSzemben[Hely].P)});
        Elso = false;
    }
    std::vector<size_t> Szelesseg(Tabla[0].size(), 0);
    for (const auto& Sor : Tabla)
        for (size_t K = 0; K < Sor.size(); ++K) Szelesseg[K] = std::max(Szelesseg[K], Sor[K].size());
    size_t Teljes = 0;
    for (const size_t Sz : Szelesseg) Teljes += Sz + 2;
    // Wider than a terminal: the rows' differing entries first, then their results, each part keyed by the row.
    const size_t Hatar = Teljes - 2 > TERMINAL_SZELES ? 1 + Eltero.size() : Szelesseg.size();
    std::string Ki;
    for (const auto& [Tol, Ig] : {std::pair{size_t(1), Hatar}, std::pair{Hatar, Szelesseg.size()}}) {
        if (Tol == Ig) continue;
        if (!Ki.empty()) Ki += '\n';
        for (const auto& Sor : Tabla) {
            Ki.append(Szelesseg[0] - Sor[0].size(), ' ');
            Ki += Sor[0];
            for (size_t K = Tol; K < Ig; ++K) {
                Ki += "  ";
                Ki.append(Szelesseg[K] - Sor[K].size(), ' ');
                Ki += Sor[K];
            }
            Ki.erase(Ki.find_last_not_of(' ') + 1);  // the first row has no test
            Ki += '\n';
        }
    }
    if (Tabla.size() > 2) {
        Ki += "p: log-rank próba az első sorral szemben"_t;
        Ki += '\n';
        if (!std::isnan(Tesztek.Mind.P))
            Ki += Kitolt("Minden sor együtt: khi-négyzet = %1, szf = %2, p %3"_t,
                         {std::string_view(ValosStr(Tesztek.Mind.Chi2, 0, 1)), std::to_string(Tesztek.Mind.Szf),
                          Tesztek.Mind.P < 0.0001 ? "< 0.0001" : "= " + PErtek(Tesztek.Mind.P)}) +
                  '\n';
    }
    return Ki;
}
