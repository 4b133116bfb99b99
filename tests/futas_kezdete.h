// Test help: a run started headless on an 800 x 600 surface up to its first display, and the ways its log is lost.
#pragma once
#include <filesystem>

#include "Vadonles.h"
#include "grafika.h"
#include "veletlen.h"

// As the program starts it after its help pages: the entries read from the console.
inline void FutasKezdete()
{
    VeletlenUjrakezdes();
    GrafikaMeret(800, 600);
    AblakokBioInicializalas();
    Inicializalas();
    T = 0;
    KezdoKepernyo();
    EredmenyMegjelenites();
}

// The entries already set by the test, the run starting at time T0 in step-by-step mode.
inline void BeallitottFutasKezdete(TIdo T0)
{
    GrafikaMeret(800, 600);
    KepMod = SZOVEGES, UzemMod = LEPESENKENTI;
    int GD = AUTOMATIKUS_FELISMERES, GM = 0;
    InitGraph(GD, GM, "");
    AblakokLetrehozasa();
    ReaterFelallitas();
    NaploKeszites();
    T = T0;
    KezdoKepernyo();
    EredmenyMegjelenites();
}

// What can become of the run log between two period lines: a folder in its place, deleted, replaced by a copy.
struct TNaploValtozas {
    const char* Eset;
    void (*Valtoztatas)(const std::filesystem::path& Naplo);
};
inline const TNaploValtozas NAPLO_VALTOZASOK[] = {
    {"folder", [](const std::filesystem::path& Naplo) {
         std::filesystem::remove(Naplo);
         std::filesystem::create_directory(Naplo);
     }},
    {"deleted", [](const std::filesystem::path& Naplo) { std::filesystem::remove(Naplo); }},
    {"replaced", [](const std::filesystem::path& Naplo) {
         std::filesystem::copy_file(Naplo, "uj.csv");
         std::filesystem::rename("uj.csv", Naplo);
     }},
};
