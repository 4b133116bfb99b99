// Test help: a run started headless on an 800 x 600 surface up to its first display, whether the screen shows its
// territory, and the ways its log is lost.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// Whether the territory as it stands, wall ring included, is somewhere on the surface cell for pixel.
inline bool TerVanAKepen()
{
    constexpr uint8_t SZINEK[4] = {FSZIN, RASZIN, ZSSZIN, USZIN};
    const int Szel = GetMaxX() + 1, Mag = GetMaxY() + 1;
    const uint8_t* Kep = Kepkocka();
    for (int Y0 = 0; Y0 + N + 2 <= Mag; ++Y0)
        for (int X0 = 0; X0 + M + 2 <= Szel; ++X0) {
            bool Egyezik = true;
            for (int I = 0; Egyezik && I <= N + 1; ++I)
                for (int J = 0; Egyezik && J <= M + 1; ++J)
                    Egyezik = Kep[(Y0 + I) * Szel + X0 + J] == SZINEK[Reater[I][J]];
            if (Egyezik) return true;
        }
    return false;
}

// Waits until the file system's clock has passed the log's change time, so that a change made now shows in it.
inline void OraLepes(const std::filesystem::path& Naplo)
{
    struct stat Regi, Most;
    if (stat(Naplo.c_str(), &Regi) != 0) {
        ADD_FAILURE() << Naplo << " is not there to be changed";
        return;
    }
    do {
        std::ofstream("ora.tmp") << "";
        if (stat("ora.tmp", &Most) != 0) {
            ADD_FAILURE() << "no clock file";
            return;
        }
    } while (Most.st_ctim.tv_sec == Regi.st_ctim.tv_sec && Most.st_ctim.tv_nsec == Regi.st_ctim.tv_nsec);
    std::filesystem::remove("ora.tmp");
}

// What can become of the run log between two period lines: a folder in its place, deleted, replaced by a copy,
// written again or edited with its size kept (the new file may even get the old inode number), a FIFO, on which
// an open for writing would wait for ever.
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
    {"written again with the same size", [](const std::filesystem::path& Naplo) {
         OraLepes(Naplo);
         std::ifstream Be(Naplo, std::ios::binary);
         const std::string Regi{std::istreambuf_iterator<char>(Be), {}};
         std::filesystem::remove(Naplo);
         std::ofstream(Naplo, std::ios::binary) << Regi;
     }},
    {"edited in place with the same size", [](const std::filesystem::path& Naplo) {
         OraLepes(Naplo);
         std::fstream(Naplo, std::ios::binary | std::ios::in | std::ios::out) << 'X';
     }},
    {"FIFO", [](const std::filesystem::path& Naplo) {
         std::filesystem::remove(Naplo);
         if (mkfifo(Naplo.c_str(), 0666) != 0) ADD_FAILURE() << "no FIFO made";
     }},
};
