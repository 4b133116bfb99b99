// What the charts of shares over time share: the time axis, a plot's axes, the rows' styles, step curves with bands, the key.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Bejegyzesek.h"
#include "Osszegzes.h"
#include "Rajzlap.h"
#include "Tabla.h"
#include "Tuleles.h"

// The time axis: to MaxT; a logarithmic one from Kezdo.
struct TIdotengely {
    int64_t Kezdo = 1, MaxT = 1;
    bool Log = false;
};

// The axis of some rows' runs: to their largest MaxT; a logarithmic one from the first end, at a round time below it.
TIdotengely Idotengely(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok, bool Log);

// A plot: its frame in units of the sheet, its time axis across and the shares 0..1 up.
struct TAbra {
    double Bal, Felso, Jobb, Also;
    TIdotengely Ido;
};

// The room right of a plot that ends at the sheet's right edge: for the label of its last tick, MaxT.
double JobbMargo(const TIdotengely& I);
double AbraX(const TAbra& A, double T);
double AbraY(const TAbra& A, double Arany);
// The time axis's ticks: round times, as many as their labels have room for.
std::vector<int64_t> IdoJelek(const TAbra& A);
// The plot's frame, the shares 0..100 % up its left with YCim above, the time ticks with their labels and the axis's
// title below. The y under the title.
double AbraTengelyek(const TAbra& A, std::string_view YCim);
// The height AbraTengelyek takes above the frame and below it.
inline constexpr int ABRA_FOLOTT = TENGELY_BETU + 12, ABRA_ALATT = 12 + SORMAG + TENGELY_BETU + 12;

// How a row looks on white (Vilagos) or black: its colour and its line style (in SZAGGATASOK).
struct TStilus {
    uint32_t Szin;
    int Szaggatas;
};

// How the rows look, and the share on the ordered scale of each where one is used (else empty): with one entry
// swept, the scale follows its value; with others differing, distinct colours, then the scale by the row's place
// where the rows are more than colours and line styles make pairs. Every row takes the next line style, so that
// rows whose colours print as near greys still differ.
std::vector<TStilus> SorStilusok(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok,
                                 const std::vector<TBejegyzes>& Eltero, bool Vilagos, std::vector<double>& Skala);

// A curve's steps (TTulelesLepes: from T on, the share S and its band) as the charts draw them.
using TLepcsok = std::vector<TTulelesLepes>;
// A row's band to its MaxT, its colour at opacity Fedes; Nev marks it in the SVG (data-sav).
void SavRajz(const TAbra& A, const TLepcsok& L, int64_t SorMaxT, uint32_t Szin, double Fedes, const std::string& Nev);
// A row's curve to its MaxT in its style (data-sor), and a cross line at each censor time (data-cenzura).
void GorbeRajz(const TAbra& A, const TLepcsok& L, int64_t SorMaxT, const TStilus& S, const std::string& Nev,
               const std::vector<int64_t>& Cenzurak);
// The bands' opacity: the more rows, the fainter, so that overlapping bands stay apart and the curves readable.
double SavFedes(size_t Sorok);
// A piece of a row's line, as the key shows it.
void VonalMinta(double X1, double X2, double Y, const TStilus& S);

// The key below the plots: a line per row (up to KULCS_SOROK rows on a scale, any number in distinct colours) with
// the entries in which the rows differ, or the scale itself.
inline constexpr size_t KULCS_SOROK = 12;
struct TKulcs {
    std::vector<TBejegyzes> Eltero;
    std::vector<TStilus> Stilus;
    std::vector<double> Skala;
    bool Soronkent;                               // a line per row, else the scale
    std::vector<std::vector<std::string>> Sorok;  // each row's name broken into lines
    std::vector<std::string> Magyarazat;         // the bands' and marks' explanation in lines
};
TKulcs Kulcs(const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok, bool Vilagos,
             std::string_view Magyarazat);
int KulcsMagassag(const TKulcs& K);
void KulcsRajz(const TKulcs& K, const std::vector<TKiserletSor>& Sorok, const std::vector<TSorFutasai>& Futasok, double Y);
