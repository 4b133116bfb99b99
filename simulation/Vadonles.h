// The main program: its constants, its module state, and its operations; the run itself is the model's.
#pragma once
#include <cstdint>

#include "AblakokBio.h"
#include "Modell.h"
#include "nyelv.h"
#include "szoveg.h"

inline constexpr auto FEJLEC = " Vadonles "_cp;
inline constexpr auto TAJEKOZTATOFAJL = "vadonles.hlp"_cp;
inline constexpr auto KONKLUZIOFAJL = "vadonles.sum"_cp;

extern TAblak TerAblak;
extern TKarAblak KarAblak;
extern THisztAblak Graf1, Graf2;
extern TXYAblak XYDiag;
extern TSzoveg<255> FN;  // the run log's name, without ".csv"

// The whole run: help pages, initialisation, start screen, the main loop, closing and summary.
void Futtatas();
void Inicializalas();
void KezdoKepernyo();
// T one time unit on.
void IdoTelik();
void EredmenyMegjelenites();
// The part of EredmenyMegjelenites that every step has; the period's end (T a multiple of IDODIAGVALT) is not in it.
void LepesMegjelenites();
bool Vegee();
// Draws the redraws of the display cycle that are only marked due: before the screen is seen, saved or left.
void KijelzesPotlasa();
// Tests: every step draws as the display cycle is written, nothing is left due.
extern bool MindenLepesRajzolas;
void Zaras();
// The end of the run that Ctrl+C and SIGTERM also get: the log's closing lines, then the picture of the screen.
void FutasLezaras();
void OsszefoglaloMegjelenites();

// Parts of the initialisation: the eight entries, and the five windows of the main screen (the surface open).
void ParameterBekeres();
void AblakokLetrehozasa();

// Between two steps: a frame for the window when it asks, and normal mode's pace while a window shows the run.
// The pace starts again after a mode change; the keys + and - double and halve the speed, told in a console line.
void Bemutatas();
// How many of the next calls only count the step while no frame is due; they may be counted at once.
int64_t UtemezesNelkuliBemutatas();
void BemutatasSzamolt(int64_t Db);
void UtemUjrakezdes();
void SebessegValtas(char C);

// The graphics screen as a PNG picture beside the run log (FN + ".png"), while the screen is shown; a failure
// is told in one console line and changes nothing else.
void KepMentes();

// The run log FN + ".csv": created with its header; a period line with the averages; the closing lines. A log that
// cannot be reopened stops the program.
void NaploKeszites();
void NaploIdoszakSor(double RaAtlag, double ZsAtlag);
void NaploZaroSorok();
