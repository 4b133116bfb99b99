// The toolkit's shared ground: constants and colours, mode types, and the module state of screen and run mode.
#pragma once
#include <cstdint>
#include <string_view>

#include "Reater.h"
#include "nyelv.h"
#include "szoveg.h"

inline constexpr int MAXDB = 300;
inline constexpr int MAXMDB = 15;
inline constexpr int MAXCIMHOSSZ = 64;
inline constexpr auto HELPSOR = " V/v: vége , L/l: lépésenként , N/n: normál , C/c: csendes "_t;
inline constexpr auto PATH = "c:\\langs\\tp\\bgi\\"_cp;
inline constexpr uint8_t RASZIN = 4;   // predator: red
inline constexpr uint8_t ZSSZIN = 14;  // prey: yellow
inline constexpr uint8_t USZIN = 0;    // empty: black
inline constexpr uint8_t FSZIN = 1;    // wall: blue
inline constexpr int32_t PUFMERET = 550000;

enum TKepModok : uint8_t { GRAFIKUS = 0, SZOVEGES = 1 };
enum TUzemmodok : uint8_t { NORMAL = 0, LEPESENKENTI = 1, CSENDES = 2, VEGE = 3 };
inline constexpr std::string_view SUzemmodok[4] = {"Normal"_tj, "Lepesenkenti"_tj, "Csendes"_tj, "Vege"_tj};

using TCim = TSzoveg<MAXCIMHOSSZ>;

extern TKepModok KepMod;
extern TUzemmodok UzemMod;

// Runs once, before the main program: text screen, step-by-step mode, the start time (the model's Ora, Perc, ...).
void AblakokBioInicializalas();
