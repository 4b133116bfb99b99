// The survival chart drawn on the program's own graphics surface: axes with ticks, stepped curves, and a key.
#include "Grafikon.h"

#include <algorithm>
#include <cmath>

#include "Bejegyzesek.h"
#include "grafika.h"
#include "png_iras.h"
#include "szamiras.h"
#include "szoveg.h"

namespace {

constexpr int SZEL = 800, MAG = 600;
constexpr int BAL = 64, JOBB = 540, FELSO = 40, ALSO = 548;  // the plot area's frame
constexpr int JELMAGYARAZAT_X = 556;
constexpr int SORKOZ = 11;
// Bright colours first; black is the background and white the axes and texts.
constexpr int SZINEK[] = {14, 12, 10, 11, 13, 9, 6, 4, 2, 3, 5, 1, 7, 8};

int Szin(size_t K) { return SZINEK[K % std::size(SZINEK)]; }

// A step of 1, 2 or 5 times a power of ten that cuts 0..Max into at most 8 pieces.
int64_t Lepeskoz(int64_t Max)
{
    int64_t Hatvany = 1;
    for (;;) {
        for (const int64_t Szorzo : {1, 2, 5})
            if (Max / (Szorzo * Hatvany) <= 8) return Szorzo * Hatvany;
        Hatvany *= 10;
    }
}

// The share of the runs in which both species live at time Ido: those that ended later, or reached MaxT.
double Arany(const std::vector<TEredmeny>& Eredmenyek, int64_t Ido)
{
    size_t Elnek = 0;
    for (const TEredmeny& E : Eredmenyek) Elnek += Ido < E.T || (E.Vege == VEGE_MAXT && Ido <= E.T);
    return double(Elnek) / double(Eredmenyek.size());
}

void Tengelyek(int64_t MaxT)
{
    SetViewPort(0, 0, SZEL - 1, MAG - 1, true);
    SetLineStyle(FOLYTONOS_VONAL, 0, NORMAL_VASTAGSAG);
    Rectangle(BAL, FELSO, JOBB, ALSO);
    SetFillStyle(TELI_KITOLTES, 15);
    SetTextJustify(BALRA_IGAZIT, FELULRE_IGAZIT);
    for (int Szazalek = 0; Szazalek <= 100; Szazalek += 25) {
        const int Y = ALSO - (ALSO - FELSO) * Szazalek / 100;
        Bar(BAL - 4, Y, BAL - 1, Y);
        const TSzoveg<255> Felirat = EgeszStr(Szazalek);
        OutTextXY(BAL - 8 - TextWidth(Felirat) - TextWidth("%"), Y - 4, Felirat);
        OutTextXY(BAL - 8 - TextWidth("%"), Y - 4, "%");
    }
    SetTextJustify(KOZEPRE_IGAZIT, FELULRE_IGAZIT);
    const int64_t Lepes = Lepeskoz(MaxT);
    for (int64_t Ido = 0; Ido <= MaxT; Ido += Lepes) {
        const int X = BAL + int((JOBB - BAL) * double(Ido) / double(MaxT));
        Bar(X, ALSO + 1, X, ALSO + 4);
        OutTextXY(X, ALSO + 8, EgeszStr(Ido));
    }
    OutTextXY((BAL + JOBB) / 2, ALSO + 24, "T (időegység)"_cp);
    OutTextXY(SZEL / 2, 12, "Mindkét faj él: a futások aránya az idő függvényében"_cp);
    SetTextJustify(BALRA_IGAZIT, FELULRE_IGAZIT);
}

// One row's curve, pixel column by pixel column, joined by vertical steps.
void Gorbe(const std::vector<TEredmeny>& Eredmenyek, int64_t SorMaxT, int64_t MaxT, int SzinIndex)
{
    SetViewPort(BAL + 1, FELSO, JOBB - 1, ALSO, true);
    const int Szeles = JOBB - BAL - 2, Magas = ALSO - FELSO;
    int Elozo = 0;  // the top: at T = 0 both species live in every run
    for (int X = 0; X <= Szeles; ++X) {
        const auto Ido = static_cast<int64_t>(double(X) * double(MaxT) / double(Szeles));
        if (Ido > SorMaxT) break;
        const int Y = Magas - static_cast<int>(std::lround(Arany(Eredmenyek, Ido) * Magas));
        for (int K = std::min(Elozo, Y); K <= std::max(Elozo, Y); ++K) PutPixel(X, K, SzinIndex);
        Elozo = Y;
    }
    SetViewPort(0, 0, SZEL - 1, MAG - 1, true);
}

// "Sor r" and the entries in which the chart's rows differ, so that the key tells the curves apart.
std::string Cimke(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok, size_t K)
{
    const TKiserletSor& Ez = Sorok[size_t(Futasok[K].Sor - 1)];
    std::string Szoveg = std::to_string(Futasok[K].Sor) + ".";
    for (const TBejegyzes& B : ElteroBejegyzesek(Sorok, Futasok)) Szoveg += " " + std::string(B.Nev) + "=" + B.Ertek(Ez);
    return Szoveg + " (" + std::to_string(Futasok[K].Eredmenyek.size()) + ")";
}

void Jelmagyarazat(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok)
{
    SetViewPort(JELMAGYARAZAT_X, FELSO, SZEL - 1, MAG - 1, true);
    OutTextXY(0, 0, "Sor (futás)"_cp);
    const size_t Fer = size_t((ALSO - FELSO - 2 * SORKOZ) / SORKOZ);
    for (size_t K = 0; K < Futasok.size() && K < Fer; ++K) {
        const int Y = int(K + 2) * SORKOZ;
        SetFillStyle(TELI_KITOLTES, Szin(K));
        Bar(0, Y + 1, 13, Y + 6);
        OutTextXY(18, Y, Cimke(Sorok, Futasok, K));
    }
    if (Futasok.size() > Fer)
        OutTextXY(0, int(Fer + 2) * SORKOZ, std::string("... és még "_cp) + std::to_string(Futasok.size() - Fer));
    SetViewPort(0, 0, SZEL - 1, MAG - 1, true);
}

}  // namespace

void GrafikonRajzolas(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok)
{
    GrafikaMeret(SZEL, MAG);
    int GD = AUTOMATIKUS_FELISMERES, GM = 0;
    InitGraph(GD, GM, "");
    int64_t MaxT = 1;
    for (const TSorFutasai& F : Futasok) MaxT = std::max(MaxT, Sorok[size_t(F.Sor - 1)].MaxT);
    Tengelyek(MaxT);
    for (size_t K = 0; K < Futasok.size(); ++K)
        if (!Futasok[K].Eredmenyek.empty())
            Gorbe(Futasok[K].Eredmenyek, Sorok[size_t(Futasok[K].Sor - 1)].MaxT, MaxT, Szin(K));
    Jelmagyarazat(Sorok, Futasok);
}

bool GrafikonMentes(const std::string& FajlNev) { return PngIras(FajlNev, Kepkocka(), GetMaxX() + 1, GetMaxY() + 1); }
