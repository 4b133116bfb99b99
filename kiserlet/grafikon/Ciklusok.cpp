// The cycle chart: time series gathered row by row as runs come in, drawn as medians over bands and phase plots.
#include "Ciklusok.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "Bejegyzesek.h"
#include "Idosor.h"
#include "Osszegzes.h"
#include "Rajzlap.h"
#include "Szinskala.h"
#include "nyelv.h"
#include "szoveg.h"

namespace {

constexpr int64_t LEGTOBB_PONT = 600;  // times kept of a row
constexpr int SZEL = LAP_SZEL, FEJ = 6 * SORMAG, PANEL = 300;
constexpr int BAL = 80, IDO_JOBB = 780, FAZIS_BAL = 880, FAZIS_JOBB = SZEL - 30;
constexpr int PANEL_FELSO = 2 * SORMAG, PANEL_MAG = 200;  // the plots within a panel
constexpr uint32_t RAGADOZO = 0xD55E00, ZSAKMANY = 0x009E73;

struct TSorCiklusai {
    int64_t Lepes = 1;  // time series periods between two times kept
    std::vector<std::vector<int32_t>> Ra, Zs;  // by time kept: the counts of the runs with both species alive
    int64_t Futasok = 0;
    std::vector<std::pair<int32_t, int32_t>> Fazis;  // the first run's prey and predators at each line
};

std::map<int, TSorCiklusai> Sorai;  // by row, from 1

// The value at share P of the counts, sorted in place.
double Negyed(std::vector<int32_t>& Ertekek, double P)
{
    std::sort(Ertekek.begin(), Ertekek.end());
    std::vector<int64_t> Rendezett(Ertekek.begin(), Ertekek.end());
    return Kvantilis(Rendezett, P);
}

// The SVG points of a line through the pixel points.
std::string Pontok(const std::vector<std::pair<int, int>>& P)
{
    std::string Ki;
    for (const auto& [X, Y] : P) Ki += (Ki.empty() ? "" : " ") + std::to_string(X) + "," + std::to_string(Y);
    return Ki;
}

// A stepped line two pixels thick through the points, in pixels and in the SVG.
void Vonal(const std::vector<std::pair<int, int>>& P, uint32_t Szin, const std::string& Nev)
{
    std::vector<std::pair<int, int>> Lepcsok;
    for (size_t K = 0; K < P.size(); ++K) {
        if (K > 0) Lepcsok.emplace_back(P[K].first, P[K - 1].second);
        Lepcsok.push_back(P[K]);
    }
    SvgElem("<polyline data-median=\"" + Nev + "\" points=\"" + Pontok(Lepcsok) + "\" fill=\"none\" stroke=\"" +
            SzinKod(Szin) + "\" stroke-width=\"2\"/>\n");
}

// The axes of a plot: its frame, the ticks of 0..MaxX and 0..MaxY, their titles.
void Tengelyek(int X1, int Y1, int X2, int Y2, int64_t MaxX, int64_t MaxY, std::string_view XCim, std::string_view YCim)
{
    Keret(X1, Y1, X2, Y2);
    for (int64_t V = 0, L = Lepeskoz(MaxX); V <= MaxX; V += L) {
        const int X = X1 + int(std::lround(double(X2 - X1) * double(V) / double(MaxX)));
        Egyenes(X, Y2, X, Y2 + 4, Tinta(), 1.5);
        Felirat(X, Y2 + 6, std::to_string(V), KOZEPRE);
    }
    for (int64_t V = 0, L = Lepeskoz(MaxY); V <= MaxY; V += L) {
        const int Y = Y2 - int(std::lround(double(Y2 - Y1) * double(V) / double(MaxY)));
        Egyenes(X1 - 4, Y, X1, Y, Tinta(), 1.5);
        Felirat(X1 - 6, Y - SORMAG / 2, std::to_string(V), JOBBRA);
    }
    Felirat((X1 + X2) / 2, Y2 + 6 + SORMAG, XCim, KOZEPRE);
    Felirat(X1, Y1 - SORMAG - 2, YCim);
}

// The times kept of a row while one of its runs still had both species.
int64_t Megtartott(const TSorCiklusai& C)
{
    int64_t Db = 0;
    while (size_t(Db) < C.Ra.size() && !C.Ra[size_t(Db)].empty()) ++Db;
    return Db;
}

// The time of a row's last time kept.
int64_t Utolso(const TSorCiklusai& C) { return (Megtartott(C) - 1) * C.Lepes * IDOSOR_IDOSZAK; }

// A row's panel from Y0: the counts against time up to MaxT, the one time axis of every row, and the phase plot.
void Panel(int Y0, int Sor, TSorCiklusai& C, const std::string& Cim, int64_t MaxT)
{
    Felirat(BAL - 60, Y0, Cim);
    const int Y1 = Y0 + PANEL_FELSO + SORMAG, Y2 = Y1 + PANEL_MAG;
    // The times kept in which a run still had both species, and the highest upper quartile.
    std::vector<double> Also[2], Median[2], Felso[2];
    const int64_t Db = Megtartott(C);
    double Legtobb = 1;
    for (size_t K = 0; K < size_t(Db); ++K)
        for (int Faj = 0; Faj < 2; ++Faj) {
            std::vector<int32_t>& Ertekek = Faj == 0 ? C.Ra[K] : C.Zs[K];
            Also[Faj].push_back(Negyed(Ertekek, 0.25));
            Median[Faj].push_back(Negyed(Ertekek, 0.5));
            Felso[Faj].push_back(Negyed(Ertekek, 0.75));
            Legtobb = std::max(Legtobb, Felso[Faj].back());
        }
    const int64_t Lepes = C.Lepes * IDOSOR_IDOSZAK;
    const auto MaxY = int64_t(std::ceil(Legtobb));
    Tengelyek(BAL, Y1, IDO_JOBB, Y2, MaxT, MaxY, "T: idő (időegység)"_t, "Egyedek száma"_t);
    const auto X = [&](int64_t K) { return BAL + 1 + int(std::lround(double(IDO_JOBB - BAL - 2) * double(K * Lepes) / double(MaxT))); };
    const auto Y = [&](double V) { return Y2 - 1 - int(std::lround(double(Y2 - Y1 - 2) * V / double(MaxY))); };
    for (int Faj = 0; Faj < 2; ++Faj) {
        const uint32_t Szin = Faj == 0 ? RAGADOZO : ZSAKMANY;
        std::string Sav, Vissza;
        for (int64_t K = 0; K < Db; ++K) {
            const int Xk = X(K), Xv = K + 1 < Db ? X(K + 1) : Xk + 1;
            Sav += " " + std::to_string(Xk) + "," + std::to_string(Y(Felso[Faj][size_t(K)])) + " " + std::to_string(Xv) +
                   "," + std::to_string(Y(Felso[Faj][size_t(K)]));
            Vissza = " " + std::to_string(Xv) + "," + std::to_string(Y(Also[Faj][size_t(K)])) + " " + std::to_string(Xk) +
                     "," + std::to_string(Y(Also[Faj][size_t(K)])) + Vissza;
        }
        if (Db > 0)
            SvgElem("<polygon data-sav=\"" + std::to_string(Sor) + (Faj == 0 ? "-ra" : "-zs") + "\" points=\"" +
                    Sav.substr(1) + Vissza + "\" fill=\"" + SzinKod(Szin) + "\" fill-opacity=\"0.30\" stroke=\"none\"/>\n");
    }
    for (int Faj = 0; Faj < 2; ++Faj) {
        std::vector<std::pair<int, int>> P;
        for (int64_t K = 0; K < Db; ++K) P.emplace_back(X(K), Y(Median[Faj][size_t(K)]));
        if (!P.empty()) Vonal(P, Faj == 0 ? RAGADOZO : ZSAKMANY, std::to_string(Sor) + (Faj == 0 ? "-ra" : "-zs"));
    }
    // The phase plot: prey across, predators up, every line of the first run; the SVG in 20 pieces of colour.
    int32_t MaxZs = 1, MaxRa = 1;
    for (const auto& [Zs, Ra] : C.Fazis) MaxZs = std::max(MaxZs, Zs), MaxRa = std::max(MaxRa, Ra);
    Tengelyek(FAZIS_BAL, Y1, FAZIS_JOBB, Y2, MaxZs, MaxRa, "Zsákmány"_t, "Ragadozók (az első futás)"_t);
    const auto FX = [&](int32_t V) { return FAZIS_BAL + 1 + int(std::lround(double(FAZIS_JOBB - FAZIS_BAL - 2) * V / MaxZs)); };
    const auto FY = [&](int32_t V) { return Y2 - 1 - int(std::lround(double(Y2 - Y1 - 2) * V / MaxRa)); };
    constexpr int DARABOK = 20;
    const size_t N = C.Fazis.size();
    for (int D = 0; D < DARABOK && N > 0; ++D) {
        const size_t Tol = N * size_t(D) / DARABOK, Ig = std::min(N, N * size_t(D + 1) / DARABOK + 1);
        if (Tol >= Ig) continue;
        const uint32_t Szin = HatterenSkalaSzin(double(D) / (DARABOK - 1), VilagosLap());
        std::vector<std::pair<int, int>> P;
        const size_t Ritkitas = std::max<size_t>(1, (Ig - Tol) / 100);  // at most about 100 points a piece in the SVG
        for (size_t K = Tol; K < Ig; ++K) {
            const int Xp = FX(C.Fazis[K].first), Yp = FY(C.Fazis[K].second);
            if ((K - Tol) % Ritkitas == 0 || K + 1 == Ig) P.emplace_back(Xp, Yp);
        }
        SvgElem("<polyline data-fazis=\"" + std::to_string(Sor) + "\" points=\"" + Pontok(P) + "\" fill=\"none\" stroke=\"" +
                SzinKod(Szin) + "\" stroke-width=\"1.5\"/>\n");
    }
}

}  // namespace

void CiklusFelvetel(const std::vector<TKiserletSor>& Sorok, std::string_view Idosorai)
{
    bool ElsoSor = true;
    for (size_t Eleje = 0; Eleje < Idosorai.size();) {
        const size_t Vege = Idosorai.find("\r\n", Eleje);
        TIdosorSor L;
        if (!IdosorSorOlvasas(Idosorai.substr(Eleje, Vege - Eleje), L)) return;  // written by this program: never
        Eleje = Vege + 2;
        TSorCiklusai& C = Sorai[int(L.Sor)];
        if (ElsoSor) {  // the run's first line
            ElsoSor = false;
            ++C.Futasok;
            C.Lepes = std::max<int64_t>(1, (Sorok[size_t(L.Sor - 1)].MaxT / IDOSOR_IDOSZAK + LEGTOBB_PONT - 1) / LEGTOBB_PONT);
        }
        if (C.Futasok == 1) C.Fazis.emplace_back(int32_t(L.ZsDb), int32_t(L.RaDb));
        if (L.T % (IDOSOR_IDOSZAK * C.Lepes) != 0 || L.RaDb == 0 || L.ZsDb == 0) continue;
        const auto K = size_t(L.T / (IDOSOR_IDOSZAK * C.Lepes));
        if (C.Ra.size() <= K) C.Ra.resize(K + 1), C.Zs.resize(K + 1);
        C.Ra[K].push_back(int32_t(L.RaDb)), C.Zs[K].push_back(int32_t(L.ZsDb));
    }
}

void CiklusRajzolas(const std::vector<TKiserletSor>& Sorok, bool Vilagos)
{
    std::vector<TSorFutasai> Sorszamok;
    for (const auto& [Sor, C] : Sorai) Sorszamok.push_back({Sor, {}});
    RajzlapNyitas(SZEL, FEJ + int(Sorai.size()) * PANEL, Vilagos);
    // The key: the two species' colours, what the band is, how the phase plot runs.
    const int Yk = Fejlec("Ragadozók és zsákmány az idő függvényében"_t, AzonosakSzovege(Sorok, Sorszamok));
    Egyenes(BAL, Yk + 10, BAL + 30, Yk + 10, RAGADOZO);
    Felirat(BAL + 40, Yk, "ragadozók,"_t);
    Egyenes(BAL + 150, Yk + 10, BAL + 180, Yk + 10, ZSAKMANY);
    Felirat(BAL + 190, Yk, "zsákmány: medián és kvartilisközi sáv, a még futó futásokon;"
                                 " jobbra az első futás, sötéttől világosig az időben"_t);
    const std::vector<TBejegyzes> Eltero = ElteroBejegyzesek(Sorok, Sorszamok);
    // One time axis for every row, so that the rows' cycles compare at a glance: to the latest time kept of any.
    int64_t MaxT = 1;
    for (const auto& [Sor, C] : Sorai) MaxT = std::max(MaxT, Utolso(C));
    int Y0 = FEJ;
    for (auto& [Sor, C] : Sorai) {
        Panel(Y0, Sor, C, SorCimke(Sorok, Sor, size_t(C.Futasok), Eltero), MaxT);
        Y0 += PANEL;
    }
    RajzlapZaras();
    Sorai.clear();
}
