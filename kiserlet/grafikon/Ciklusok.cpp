// The cycle chart: time series gathered row by row as runs come in, drawn as runs under their medians, and phase plots.
#include "Ciklusok.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "Bejegyzesek.h"
#include "Idosor.h"
#include "Osszegzes.h"
#include "Periodus.h"
#include "Rajzlap.h"
#include "Szinskala.h"
#include "nyelv.h"
#include "szoveg.h"

namespace {

constexpr int64_t LEGTOBB_PONT = 400;  // times kept of a row: about two units of the sheet apart
constexpr int SZEL = LAP_SZEL, PANEL = 210, PANEL_MAG = 140;  // a row's panel, and the plots within it
constexpr int BAL = 80, IDO_JOBB = 780, FAZIS_BAL = 880, FAZIS_JOBB = SZEL - 30;
// Told apart in grey (about 163 and 94 of 255) as well as by the colour-blind; the predators dashed besides. On
// black the prey's blue is the light one, which stands out there.
constexpr uint32_t RAGADOZO = 0xE69F00, ZSAKMANY = 0x0072B2, ZSAKMANY_SOTETEN = 0x56B4E9;
constexpr std::string_view RAGADOZO_SZAGGATAS = SZAGGATASOK[1];

using TPontok = std::vector<std::pair<int32_t, int32_t>>;  // predators and prey

struct TSorCiklusai {
    int64_t Lepes = 1;  // time series periods between two times kept
    std::vector<std::vector<int32_t>> Ra, Zs;  // by time kept: the counts of the runs with both species alive
    int64_t Futasok = 0, Vege = 0;  // runs, and the latest end of any
    std::map<int64_t, TPontok> Vekonyak;  // by replicate, the first CIKLUS_VEKONY: the counts at the times kept
    int64_t FazisIsmetles = 0, FazisVege = -1;  // the phase plot's run and its end
    TPontok Fazis;  // its counts at each line
    std::vector<int64_t> Periodusok;  // of the runs where measured, whole time units
};

std::map<int, TSorCiklusai> Sorai;  // by row, from 1
int64_t FazisFutas = 0;

// A species' colour on the sheet: predators (0) or prey (1).
uint32_t Szine(int Faj) { return Faj == 0 ? RAGADOZO : VilagosLap() ? ZSAKMANY : ZSAKMANY_SOTETEN; }

// The value at share P of the counts, sorted in place.
double Negyed(std::vector<int32_t>& Ertekek, double P)
{
    std::sort(Ertekek.begin(), Ertekek.end());
    return Kvantilis(std::vector<int64_t>(Ertekek.begin(), Ertekek.end()), P);
}

// A polyline through the points (whole units), its data attribute Adat, its stroke and dashes.
void Vonal(const std::vector<std::pair<int, int>>& P, const std::string& Adat, uint32_t Szin, double Vastagsag,
           std::string_view Szaggatas)
{
    if (P.size() < 2) return;
    std::string Ki = "<polyline " + Adat + " points=\"";
    for (size_t K = 0; K < P.size(); ++K) Ki += (K ? " " : "") + std::to_string(P[K].first) + "," + std::to_string(P[K].second);
    Ki += "\" fill=\"none\" stroke=\"" + SzinKod(Szin) + "\" stroke-width=\"" + SvgSzam(Vastagsag) + "\"";
    if (!Szaggatas.empty()) Ki += " stroke-dasharray=\"" + std::string(Szaggatas) + "\"";
    SvgElem(Ki + " stroke-linejoin=\"round\"/>\n");
}

// The axes of a plot: its frame and the ticks of 0..MaxX (at most XDb pieces) and 0..MaxY.
void Tengelyek(int X1, int Y1, int X2, int Y2, int64_t MaxX, int64_t XDb, int64_t MaxY)
{
    Keret(X1, Y1, X2, Y2);
    for (int64_t V = 0, L = Lepeskoz(MaxX, XDb); V <= MaxX; V += L) {
        const int X = X1 + int(std::lround(double(X2 - X1) * double(V) / double(MaxX)));
        Egyenes(X, Y2, X, Y2 + 5, Tinta(), 1.5);
        Felirat(X, Y2 + 6, std::to_string(V), KOZEPRE);
    }
    for (int64_t V = 0, L = Lepeskoz(MaxY, 4); V <= MaxY; V += L) {
        const int Y = Y2 - int(std::lround(double(Y2 - Y1) * double(V) / double(MaxY)));
        Egyenes(X1 - 5, Y, X1, Y, Tinta(), 1.5);
        Felirat(X1 - 7, Y - BETUMERET / 2.0, std::to_string(V), JOBBRA);
    }
}

// The times kept of a row while one of its runs still had both species.
int64_t Megtartott(const TSorCiklusai& C)
{
    int64_t Db = 0;
    while (size_t(Db) < C.Ra.size() && !C.Ra[size_t(Db)].empty()) ++Db;
    return Db;
}

// The first time kept at which fewer than half the row's runs still went on (Db when none).
int64_t FeleElott(const TSorCiklusai& C, int64_t Db)
{
    int64_t K = 0;
    while (K < Db && 2 * int64_t(C.Ra[size_t(K)].size()) >= C.Futasok) ++K;
    return K;
}

// A row's name over its panel, with the median of its runs' cycle period.
std::string PanelCim(const std::string& Cimke, TSorCiklusai& C)
{
    if (C.Periodusok.empty()) return Cimke + "; " + std::string("ciklusperiódus: nem mérhető"_t);
    std::sort(C.Periodusok.begin(), C.Periodusok.end());
    return Cimke + "; " + Kitolt("ciklusperiódus: medián %1 időegység, %2 futáson mérve"_tn(C.Periodusok.size()),
                                 {std::to_string(std::llround(Kvantilis(C.Periodusok, 0.5))), std::to_string(C.Periodusok.size())});
}

// A row's panel from Y0 under its title's lines: the counts against time up to MaxT, the one time axis of every
// row, and the phase plot.
void Panel(int Y0, int Sor, TSorCiklusai& C, const std::vector<std::string>& Cim, int64_t MaxT)
{
    for (const std::string& S : Cim) Felirat(BAL, Y0, S), Y0 += SORMAG;
    const int Y1 = Y0 + 4, Y2 = Y1 + PANEL_MAG;
    const int64_t Db = Megtartott(C), Fele = FeleElott(C, Db);
    std::vector<double> Median[2];
    double Legtobb = 1;
    for (size_t K = 0; K < size_t(Db); ++K)
        for (int Faj = 0; Faj < 2; ++Faj) Median[Faj].push_back(Negyed(Faj == 0 ? C.Ra[K] : C.Zs[K], 0.5));
    for (const auto& [Ismetles, P] : C.Vekonyak)
        for (const auto& [Ra, Zs] : P) Legtobb = std::max({Legtobb, double(Ra), double(Zs)});
    for (const auto& M : Median)
        for (const double V : M) Legtobb = std::max(Legtobb, V);
    const int64_t Lepes = C.Lepes * IDOSOR_IDOSZAK;
    const auto MaxY = int64_t(std::ceil(Legtobb));
    Tengelyek(BAL, Y1, IDO_JOBB, Y2, MaxT, 6, MaxY);
    const auto X = [&](int64_t K) { return BAL + int(std::lround(double(IDO_JOBB - BAL) * double(K * Lepes) / double(MaxT))); };
    const auto Y = [&](double V) { return Y2 - int(std::lround(double(Y2 - Y1) * V / double(MaxY))); };
    const std::string Nev[2] = {std::to_string(Sor) + "-ra", std::to_string(Sor) + "-zs"};
    // The runs first, thin and pale, the prey under the predators; then the medians over them.
    for (int Faj = 1; Faj >= 0; --Faj)
        for (const auto& [Ismetles, P] : C.Vekonyak) {
            std::vector<std::pair<int, int>> Pontok;
            for (size_t K = 0; K < P.size(); ++K) Pontok.emplace_back(X(int64_t(K)), Y(Faj == 0 ? P[K].first : P[K].second));
            Vonal(Pontok, "data-futas=\"" + Nev[Faj] + "-" + std::to_string(Ismetles) + "\"",
                  Halvany(Szine(Faj), 0.35), 1, Faj == 0 ? RAGADOZO_SZAGGATAS : "");
        }
    for (int Faj = 1; Faj >= 0; --Faj) {
        const uint32_t Szin = Szine(Faj);
        const std::string_view Szaggatas = Faj == 0 ? RAGADOZO_SZAGGATAS : "";
        std::vector<std::pair<int, int>> Eleje, Vege;  // before and from the time kept Fele, which both hold
        for (int64_t K = 0; K < Db; ++K) {
            const std::pair<int, int> P(X(K), Y(Median[Faj][size_t(K)]));
            if (K <= Fele) Eleje.push_back(P);
            if (K >= Fele) Vege.push_back(P);
        }
        // Each on a solid band of the background, so that it stands out of the runs under it, in grey too.
        Vonal(Eleje, "data-szegely=\"" + Nev[Faj] + "\"", Hatter(), 7, "");
        Vonal(Vege, "data-szegely=\"" + Nev[Faj] + "\"", Hatter(), 6, "");
        Vonal(Eleje, "data-median=\"" + Nev[Faj] + "\"", Szin, 3, Szaggatas);
        Vonal(Vege, "data-median-fele=\"" + Nev[Faj] + "\"", Halvany(Szin, 0.6), 2, Szaggatas);
    }
    // The mark: from here fewer than half the runs go on, the medians rest on a few of them.
    if (Fele < Db) {
        const int Xf = X(Fele);
        SvgElem("<g data-fele=\"" + std::to_string(Sor) + "\">\n");
        Egyenes(Xf, Y1, Xf, Y2, Tinta(), 1.5, "4,4");
        const std::string Felirata = "< 50 %";
        const bool Jobbra = Xf + 6 + Szelesseg(Felirata) <= IDO_JOBB;
        Felirat(Jobbra ? Xf + 6 : Xf - 6, Y1 + 4, Felirata, Jobbra ? BALRA : JOBBRA);
        SvgElem("</g>\n");
    }
    // The phase plot: prey across, predators up, every line of its run; in 20 pieces of colour, dark to light.
    int32_t MaxZs = 1, MaxRa = 1;
    for (const auto& [Ra, Zs] : C.Fazis) MaxZs = std::max(MaxZs, Zs), MaxRa = std::max(MaxRa, Ra);
    Tengelyek(FAZIS_BAL, Y1, FAZIS_JOBB, Y2, MaxZs, 5, MaxRa);
    const auto FX = [&](int32_t V) { return FAZIS_BAL + int(std::lround(double(FAZIS_JOBB - FAZIS_BAL) * V / MaxZs)); };
    const auto FY = [&](int32_t V) { return Y2 - int(std::lround(double(Y2 - Y1) * V / MaxRa)); };
    constexpr int DARABOK = 20;
    const size_t N = C.Fazis.size();
    for (int D = 0; D < DARABOK && N > 1; ++D) {
        const size_t Tol = N * size_t(D) / DARABOK, Ig = std::min(N, N * size_t(D + 1) / DARABOK + 1);
        if (Tol + 1 >= Ig) continue;
        std::vector<std::pair<int, int>> P;
        const size_t Ritkitas = std::max<size_t>(1, (Ig - Tol) / 100);  // at most about 100 points a piece
        for (size_t K = Tol; K < Ig; ++K)
            if ((K - Tol) % Ritkitas == 0 || K + 1 == Ig) P.emplace_back(FX(C.Fazis[K].second), FY(C.Fazis[K].first));
        Vonal(P, "data-fazis=\"" + std::to_string(Sor) + "-" + std::to_string(C.FazisIsmetles) + "\"",
              HatterenSkalaSzin(double(D) / (DARABOK - 1), VilagosLap()), 1.5, "");
    }
}

// A sample of a line in the key at X, its text after it; the X after the text.
int Kulcs(int X, int Y, uint32_t Szin, double Vastagsag, std::string_view Szaggatas, std::string_view Szoveg)
{
    Egyenes(X, Y + BETUMERET / 2.0, X + 50, Y + BETUMERET / 2.0, Szin, Vastagsag, Szaggatas);
    Felirat(X + 58, Y, Szoveg);
    return X + 58 + Szelesseg(Szoveg) + 24;
}

// Text broken into lines that fit the sheet from X.
std::vector<std::string> Sorokra(std::string_view Szoveg, int X) { return Tordeles(Szoveg, SZEL - 30 - X); }

// Lines of text from X at Y on; the Y under them.
int Bekezdes(int X, int Y, const std::vector<std::string>& Sorok)
{
    for (const std::string& S : Sorok) Felirat(X, Y, S), Y += SORMAG;
    return Y;
}

}  // namespace

void CiklusFazisFutas(int64_t Ismetles) { FazisFutas = Ismetles; }

void CiklusFelvetel(const std::vector<TKiserletSor>& Sorok, std::string_view Idosorai)
{
    TSorCiklusai* C = nullptr;
    TIdosorSor L{};
    TPontok Minden;
    for (size_t Eleje = 0; Eleje < Idosorai.size();) {
        const size_t Vege = Idosorai.find("\r\n", Eleje);
        if (!IdosorSorOlvasas(Idosorai.substr(Eleje, Vege - Eleje), L)) return;  // written by this program: never
        Eleje = Vege + 2;
        if (!C) {  // the run's first line
            C = &Sorai[int(L.Sor)];
            ++C->Futasok;
            C->Lepes = std::max<int64_t>(1, (Sorok[size_t(L.Sor - 1)].MaxT / IDOSOR_IDOSZAK + LEGTOBB_PONT - 1) / LEGTOBB_PONT);
        }
        Minden.emplace_back(int32_t(L.RaDb), int32_t(L.ZsDb));
        if (L.T % (IDOSOR_IDOSZAK * C->Lepes) != 0 || L.RaDb == 0 || L.ZsDb == 0) continue;
        const auto K = size_t(L.T / (IDOSOR_IDOSZAK * C->Lepes));
        if (C->Ra.size() <= K) C->Ra.resize(K + 1), C->Zs.resize(K + 1);
        C->Ra[K].push_back(int32_t(L.RaDb)), C->Zs[K].push_back(int32_t(L.ZsDb));
        if (L.Ismetles <= CIKLUS_VEKONY) C->Vekonyak[L.Ismetles].emplace_back(int32_t(L.RaDb), int32_t(L.ZsDb));
    }
    if (!C) return;
    C->Vege = std::max(C->Vege, L.T);
    // The phase plot's run: the one named where the row has it, else the longest, of equal ones the first; so
    // that the order the runs come in does not matter.
    const bool Nevezett = FazisFutas > 0 && FazisFutas <= Sorok[size_t(L.Sor - 1)].Ismetles;
    if (Nevezett ? L.Ismetles == FazisFutas
                 : L.T > C->FazisVege || (L.T == C->FazisVege && L.Ismetles < C->FazisIsmetles))
        C->FazisIsmetles = L.Ismetles, C->FazisVege = L.T, C->Fazis = std::move(Minden);
    if (const TPeriodus P = PeriodusMeres(Idosorai); P.Mert) C->Periodusok.push_back(std::llround(P.Periodus));
}

void CiklusRajzolas(const std::vector<TKiserletSor>& Sorok, bool Vilagos)
{
    std::vector<TSorFutasai> Sorszamok;
    bool Ritkitott = false, Nevezett = FazisFutas > 0;
    for (const auto& [Sor, C] : Sorai) {
        Sorszamok.push_back({Sor, {}});
        Ritkitott |= C.Futasok > CIKLUS_VEKONY;
        Nevezett &= C.FazisIsmetles == FazisFutas;
    }
    const std::string Alcim = AzonosakSzovege(Sorok, Sorszamok);
    // The key: the two species' lines, the runs and the medians, the mark, the phase plot.
    const std::string Kulcsok[] = {
        Ritkitott ? Kitolt("vékony vonal: a sor első %1 futása; vastag: a még futó futások mediánja"_tn(CIKLUS_VEKONY),
                           {std::to_string(CIKLUS_VEKONY)})
                  : std::string("vékony vonal: a sor egy-egy futása; vastag: a még futó futások mediánja"_t),
        std::string("innen a sor futásainak kevesebb mint fele fut még: a medián halvány"_t),
        Nevezett ? Kitolt("jobbra soronként a(z) %1. futás, a ragadozók a zsákmány függvényében, sötéttől világosig "
                          "az időben"_t, {std::to_string(FazisFutas)})
                 : std::string("jobbra soronként a leghosszabb futás, a ragadozók a zsákmány függvényében, sötéttől "
                               "világosig az időben"_t),
    };
    const std::vector<std::string> Kulcssorok[] = {Sorokra(Kulcsok[0], BAL), Sorokra(Kulcsok[1], BAL + 58),
                                                   Sorokra(Kulcsok[2], BAL)};
    const std::vector<TBejegyzes> Eltero = ElteroBejegyzesek(Sorok, Sorszamok);
    std::map<int, std::vector<std::string>> Cimek;
    for (auto& [Sor, C] : Sorai) Cimek[Sor] = Sorokra(PanelCim(SorCimke(Sorok, Sor, size_t(C.Futasok), Eltero), C), BAL);
    // The height: the header, the key and the axes' titles, the panels, the titles under them.
    int Mag = FejlecMagassag(Alcim) + 4;
    Mag += SORMAG * int(1 + Kulcssorok[0].size() + Kulcssorok[1].size() + Kulcssorok[2].size()) + SORMAG + 18;
    for (const auto& [Sor, Cim] : Cimek) Mag += PANEL + SORMAG * int(Cim.size() - 1);
    RajzlapNyitas(SZEL, Mag + 2 * SORMAG, Vilagos);
    int Y = Fejlec("Ragadozók és zsákmány az idő függvényében"_t, Alcim) + 4;
    Kulcs(Kulcs(BAL, Y, Szine(1), 3, "", "zsákmány"_t), Y, Szine(0), 3, RAGADOZO_SZAGGATAS, "ragadozók"_t);
    Y = Bekezdes(BAL, Y + SORMAG, Kulcssorok[0]);
    Egyenes(BAL, Y + BETUMERET / 2.0, BAL + 50, Y + BETUMERET / 2.0, Tinta(), 1.5, "4,4");
    Y = Bekezdes(BAL, Bekezdes(BAL + 58, Y, Kulcssorok[1]), Kulcssorok[2]);
    // The axes' titles once for the column of plots under them.
    Y += 8;
    Felirat(BAL, Y, "Egyedek száma"_t, BALRA, TENGELY_BETU);
    Felirat(FAZIS_BAL, Y, "Ragadozók"_t, BALRA, TENGELY_BETU);
    Y += SORMAG + 10;
    // One time axis for every row, so that the rows' cycles compare at a glance: to the latest end of any run.
    int64_t MaxT = 1;
    for (const auto& [Sor, C] : Sorai) MaxT = std::max(MaxT, C.Vege);
    for (auto& [Sor, C] : Sorai) {
        Panel(Y, Sor, C, Cimek[Sor], MaxT);
        Y += PANEL + SORMAG * int(Cimek[Sor].size() - 1);
    }
    Felirat((BAL + IDO_JOBB) / 2.0, Y, "T: idő (időegység)"_t, KOZEPRE, TENGELY_BETU);
    Felirat((FAZIS_BAL + FAZIS_JOBB) / 2.0, Y, "Zsákmány"_t, KOZEPRE, TENGELY_BETU);
    RajzlapZaras();
    Sorai.clear();
}
