// Test help: a fresh store in a scratch folder, and a send to put in it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Tar.h"
#include "munkakonyvtar.h"

struct TTarMappa {
    TMunkakonyvtar Munka;
    TTarMappa() { Nyitas(); }
    ~TTarMappa() { TarZaras(); }
    void Nyitas()
    {
        std::string Hiba;
        ASSERT_TRUE(TarNyitas((Munka.Ut / "osztaly.sqlite").string(), Hiba)) << Hiba;
    }
    void Ujranyitas()
    {
        TarZaras();
        Nyitas();
    }
};

inline TKuldes Kuldes(const std::string& Id)
{
    TKuldes K;
    K.Id = Id, K.Becenev = "Anna", K.B = {20, 30, 10, 100, 0.3, 0.05, 0.5, 0.1};
    K.T = 500, K.Vege = "V", K.Naplo = "Okologia - Ragadozas;\r\nT;RaDb;ZsDb;RaAtl;ZsAtl;\r\n0;10;100;0;0;\r\n";
    return K;
}
