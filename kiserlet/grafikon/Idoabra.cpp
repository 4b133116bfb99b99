// The parts of the charts of shares over time: axes and ticks that fit their labels, step curves and bands as SVG paths, the key.
#include "Idoabra.h"

#include <algorithm>
#include <cmath>

#include "Szinskala.h"
#include "nyelv.h"
#include "szamiras.h"
#include "szoveg.h"

namespace {

constexpr double BELSO = 8;         // 100 % and 0 % stand this far inside the frame, so that no curve lies on it
constexpr double VONAL = 3;         // a curve's thickness (1.2 pt)
constexpr int JEL_HOSSZ = 8;        // a tick's length
constexpr double KULCS_VONAL = 60;  // a line's sample in the key

std::string Szam(int64_t V) { return std::string(std::string_view(EgeszStr(V))); }

// Where time T stands on the axis, 0 at its start and 1 at MaxT; a logarithmic axis starts at Kezdo.
double Hely(const TIdotengely& I, double T)
{
    if (!I.Log) return T / double(I.MaxT);
    return std::log(std::max(T, double(I.Kezdo)) / double(I.Kezdo)) / std::log(double(I.MaxT) / double(I.Kezdo));
}

// The points of a step curve's edge to MaxT: flat from each step's time to the next, then straight up or down.
std::vector<std::pair<double, double>> Lepcsopontok(const TAbra& A, const TLepcsok& L, int64_t SorMaxT,
                                                    double TTulelesLepes::*Ertek)
{
    std::vector<std::pair<double, double>> P;
    for (size_t K = 0; K < L.size() && L[K].T <= SorMaxT; ++K) {
        const double X = AbraX(A, double(L[K].T)), Y = AbraY(A, L[K].*Ertek);
        if (!P.empty()) P.emplace_back(X, P.back().second);
        P.emplace_back(X, Y);
    }
    P.emplace_back(AbraX(A, double(SorMaxT)), P.back().second);
    return P;
}

// The round step after L: 1, 2, 5, 10, 20 ... times a power of ten.
int64_t KovetkezoLepes(int64_t L)
{
    int64_t Hatvany = 1;
    while (Hatvany * 10 <= L) Hatvany *= 10;
    return L / Hatvany == 2 ? 5 * Hatvany : 2 * L;
}

std::string Pontok(const std::vector<std::pair<double, double>>& P)
{
    std::string Ki;
    for (const auto& [X, Y] : P) Ki += (Ki.empty() ? "" : " ") + SvgSzam(X) + "," + SvgSzam(Y);
    return Ki;
}

}  // namespace

TIdotengely Idotengely(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok, bool Log)
{
    TIdotengely I;
    I.Log = Log, I.Kezdo = INT64_MAX;
    for (const TSorFutasai& F : Futasok) {
        I.MaxT = std::max(I.MaxT, Sorok[size_t(F.Sor - 1)].MaxT);
        for (const TEredmeny& E : F.Eredmenyek) I.Kezdo = std::min(I.Kezdo, E.T);
    }
    // A logarithmic axis starts where the first run ended, at a round time: 1, 2 or 5 times a power of ten.
    I.Kezdo = std::max<int64_t>(1, std::min(I.Kezdo, I.MaxT / 10));
    int64_t Kerek = 1;
    for (int64_t Hatvany = 1; Hatvany <= I.Kezdo; Hatvany *= 10)
        for (const int64_t Szorzo : {1, 2, 5})
            if (Szorzo * Hatvany <= I.Kezdo) Kerek = Szorzo * Hatvany;
    I.Kezdo = Kerek;
    return I;
}

double JobbMargo(const TIdotengely& I) { return std::max(40.0, Szelesseg(Szam(I.MaxT)) / 2.0 + 8); }

double AbraX(const TAbra& A, double T) { return A.Bal + (A.Jobb - A.Bal) * Hely(A.Ido, T); }
double AbraY(const TAbra& A, double Arany) { return A.Also - BELSO - Arany * (A.Also - A.Felso - 2 * BELSO); }

std::vector<int64_t> IdoJelek(const TAbra& A)
{
    const TIdotengely& I = A.Ido;
    // Labels at least this far apart: the widest with a gap.
    const double Tav = Szelesseg(Szam(I.MaxT)) + 24;
    std::vector<int64_t> Jelek;
    const auto Fer = [&](const std::vector<int64_t>& J) {
        for (size_t K = 1; K < J.size(); ++K)
            if (AbraX(A, double(J[K])) - AbraX(A, double(J[K - 1])) < Tav) return false;
        return true;
    };
    if (I.Log) {
        // Powers of ten, and twice and five times them where they fit.
        for (const bool Suru : {true, false}) {
            Jelek.clear();
            for (int64_t Hatvany = 1; Hatvany <= I.MaxT; Hatvany *= 10) {
                for (const int64_t Szorzo : {1, 2, 5})
                    if ((Szorzo == 1 || Suru) && Szorzo * Hatvany >= I.Kezdo && Szorzo * Hatvany <= I.MaxT)
                        Jelek.push_back(Szorzo * Hatvany);
                if (Hatvany > I.MaxT / 10) break;
            }
            if (Fer(Jelek)) break;
        }
        return Jelek;
    }
    // Steps of 1, 2 and 5 times a power of ten, from the finest that cuts the axis into at most 8 pieces.
    for (int64_t Lepes = Lepeskoz(I.MaxT);; Lepes = KovetkezoLepes(Lepes)) {
        Jelek.clear();
        for (int64_t T = 0; T <= I.MaxT; T += Lepes) Jelek.push_back(T);
        if (Fer(Jelek) || Jelek.size() <= 2) return Jelek;
    }
}

double AbraTengelyek(const TAbra& A, std::string_view YCim)
{
    Keret(A.Bal, A.Felso, A.Jobb, A.Also);
    for (int Szazalek = 0; Szazalek <= 100; Szazalek += 25) {
        const double Y = AbraY(A, Szazalek / 100.0);
        Egyenes(A.Bal - JEL_HOSSZ, Y, A.Bal, Y, Tinta(), 1.5);
        Felirat(A.Bal - JEL_HOSSZ - 4, Y - BETUMERET / 2.0, Szam(Szazalek) + " %", JOBBRA);
    }
    for (const int64_t T : IdoJelek(A)) {
        const double X = AbraX(A, double(T));
        Egyenes(X, A.Also, X, A.Also + JEL_HOSSZ, Tinta(), 1.5);
        Felirat(X, A.Also + 12, Szam(T), KOZEPRE);
    }
    Felirat(A.Bal, A.Felso - ABRA_FOLOTT, YCim, BALRA, TENGELY_BETU);
    Felirat((A.Bal + A.Jobb) / 2, A.Also + 12 + SORMAG,
            A.Ido.Log ? std::string_view("T: idő (időegység, logaritmikus skála)"_t) : std::string_view("T: idő (időegység)"_t),
            KOZEPRE, TENGELY_BETU);
    return A.Also + ABRA_ALATT;
}

std::vector<TStilus> SorStilusok(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                                 const std::vector<TBejegyzes>& Eltero, bool Vilagos, std::vector<double>& Skala)
{
    const size_t Kulon = std::size(KULON_SZINEK) + 1, Szaggatasok = std::size(SZAGGATASOK);
    Skala.clear();
    if (Eltero.size() == 1) {
        for (const TSorFutasai& F : Futasok) {
            double V = 0;
            ValosErtelmezes(Eltero[0].Ertek(Sorok[size_t(F.Sor - 1)]), V);
            Skala.push_back(V);
        }
        const auto [Min, Max] = std::minmax_element(Skala.begin(), Skala.end());
        const double Also = *Min, Terjedelem = *Max - *Min;
        for (double& V : Skala) V = Terjedelem > 0 ? (V - Also) / Terjedelem : 0.5;
    } else if (Futasok.size() > Kulon * Szaggatasok) {
        for (size_t K = 0; K < Futasok.size(); ++K) Skala.push_back(double(K) / double(Futasok.size() - 1));
    }
    std::vector<TStilus> Ki;
    for (size_t K = 0; K < Futasok.size(); ++K) {
        const uint32_t Szin = !Skala.empty() ? HatterenSkalaSzin(Skala[K], Vilagos)
                              : K % Kulon < Kulon - 1 ? KULON_SZINEK[K % Kulon]
                                                      : Vilagos ? 0x000000u : 0xFFFFFFu;
        // A colour and style taken already (a value repeated on the scale) gets the next style not taken with it.
        int Szaggatas = int(K % Szaggatasok);
        while (std::any_of(Ki.begin(), Ki.end(), [&](const TStilus& S) { return S.Szin == Szin && S.Szaggatas == Szaggatas; }) &&
               Szaggatas != int((K + Szaggatasok - 1) % Szaggatasok))
            Szaggatas = int((size_t(Szaggatas) + 1) % Szaggatasok);
        Ki.push_back({Szin, Szaggatas});
    }
    return Ki;
}

void SavRajz(const TAbra& A, const TLepcsok& L, int64_t SorMaxT, uint32_t Szin, double Fedes, const std::string& Nev)
{
    auto Felso = Lepcsopontok(A, L, SorMaxT, &TTulelesLepes::Felso);
    const auto Also = Lepcsopontok(A, L, SorMaxT, &TTulelesLepes::Also);
    // The upper edge left to right, the lower right to left: one outline.
    Felso.insert(Felso.end(), Also.rbegin(), Also.rend());
    SvgElem("<polygon data-sav=\"" + Nev + "\" points=\"" + Pontok(Felso) + "\" fill=\"" + SzinKod(Szin) +
            "\" fill-opacity=\"" + SvgSzam(Fedes) + "\" stroke=\"none\"/>\n");
}

void GorbeRajz(const TAbra& A, const TLepcsok& L, int64_t SorMaxT, const TStilus& S, const std::string& Nev,
               const std::vector<int64_t>& Cenzurak)
{
    const std::string_view Minta = SZAGGATASOK[size_t(S.Szaggatas)];
    SvgElem("<polyline data-sor=\"" + Nev + "\" points=\"" + Pontok(Lepcsopontok(A, L, SorMaxT, &TTulelesLepes::S)) +
            "\" fill=\"none\" stroke=\"" + SzinKod(S.Szin) + "\" stroke-width=\"" + SvgSzam(VONAL) + "\"" +
            (Minta.empty() ? "" : " stroke-dasharray=\"" + std::string(Minta) + "\"") + "/>\n");
    for (const int64_t T : Cenzurak) {
        const double X = AbraX(A, double(T)), Y = AbraY(A, TulelesIdoben(L, double(T)).S);
        SvgElem("<line data-cenzura=\"" + Nev + "\" x1=\"" + SvgSzam(X) + "\" y1=\"" + SvgSzam(Y - 9) + "\" x2=\"" +
                SvgSzam(X) + "\" y2=\"" + SvgSzam(Y + 9) + "\" stroke=\"" + SzinKod(S.Szin) + "\" stroke-width=\"" +
                SvgSzam(VONAL) + "\"/>\n");
    }
}

double SavFedes(size_t Sorok) { return std::min(0.2, 0.6 / double(std::max<size_t>(Sorok, 1))); }

void VonalMinta(double X1, double X2, double Y, const TStilus& S)
{
    Egyenes(X1, Y, X2, Y, S.Szin, VONAL, SZAGGATASOK[size_t(S.Szaggatas)]);
}

TKulcs Kulcs(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok, bool Vilagos,
             std::string_view Magyarazat)
{
    TKulcs K;
    K.Eltero = ElteroBejegyzesek(Sorok, Futasok);
    K.Stilus = SorStilusok(Sorok, Futasok, K.Eltero, Vilagos, K.Skala);
    K.Magyarazat = Tordeles(Magyarazat, LAP_SZEL - 80);
    K.Soronkent = K.Skala.empty() || Futasok.size() <= KULCS_SOROK;
    if (K.Soronkent)
        for (const TSorFutasai& F : Futasok)
            K.Sorok.push_back(Tordeles(SorCimke(Sorok, F.Sor, F.Eredmenyek.size(), K.Eltero), LAP_SZEL - 80 - int(KULCS_VONAL) - 20));
    return K;
}

int KulcsMagassag(const TKulcs& K)
{
    size_t Sorok = K.Magyarazat.size() + 1;
    if (!K.Soronkent) Sorok += 2;
    for (const auto& S : K.Sorok) Sorok += S.size();
    return int(Sorok) * SORMAG;
}

void KulcsRajz(const TKulcs& K, const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok, double Y)
{
    constexpr double BAL = 40;
    for (const std::string& Sor : K.Magyarazat) Felirat(BAL, Y, Sor), Y += SORMAG;
    if (K.Soronkent) {
        Felirat(BAL, Y, "Sor, az eltérő bejegyzések (futások):"_t);
        Y += SORMAG;
        for (size_t R = 0; R < K.Sorok.size(); ++R) {
            VonalMinta(BAL, BAL + KULCS_VONAL, Y + SORMAG / 2.0 - 2, K.Stilus[R]);
            for (const std::string& Sor : K.Sorok[R]) Felirat(BAL + KULCS_VONAL + 20, Y, Sor), Y += SORMAG;
        }
        return;
    }
    // The ordered scale: a bar from the smallest to the largest value of the swept entry (or of the row number), a
    // tick under it at each row's value.
    const auto Ertek = [&](size_t R) {
        return K.Eltero.size() == 1 ? K.Eltero[0].Ertek(Sorok[size_t(Futasok[R].Sor - 1)]) : std::to_string(Futasok[R].Sor);
    };
    const auto [Min, Max] = std::minmax_element(K.Skala.begin(), K.Skala.end());
    Felirat(BAL, Y, Kitolt("%1 sor, a színük szerint:"_tn(Futasok.size()), {std::to_string(Futasok.size())}));
    Y += SORMAG;
    const std::string Nev(K.Eltero.size() == 1 ? K.Eltero[0].Nev : std::string_view("Sor"_t));
    const std::string Also = Ertek(size_t(Min - K.Skala.begin())), Felso = Ertek(size_t(Max - K.Skala.begin()));
    constexpr double SAV = 600;
    const double X0 = BAL + Szelesseg(Nev) + 20 + Szelesseg(Also);
    Felirat(BAL, Y, Nev);
    Felirat(X0 - 10, Y, Also, JOBBRA);
    Felirat(X0 + SAV + 10, Y, Felso);
    SvgElem("<defs><linearGradient id=\"skala\">");
    for (int R = 0; R <= 10; ++R)
        SvgElem("<stop offset=\"" + SvgSzam(R / 10.0) + "\" stop-color=\"" + SzinKod(HatterenSkalaSzin(R / 10.0, VilagosLap())) +
                "\"/>");
    SvgElem("</linearGradient></defs>\n<rect x=\"" + SvgSzam(X0) + "\" y=\"" + SvgSzam(Y + 2) + "\" width=\"" +
            SvgSzam(SAV) + "\" height=\"16\" fill=\"url(#skala)\"/>\n");
    for (const double T : K.Skala) Egyenes(X0 + T * SAV, Y + 18, X0 + T * SAV, Y + 26, Tinta(), 1.5);
}
