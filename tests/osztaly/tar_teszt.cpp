// The store: sends stored once, closed and unknown classes, what survives a reopen, the upgrade, the deletion.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Kulcsok.h"
#include "Tar.h"
#include "munkakonyvtar.h"
#include "osztaly_tar.h"

namespace {

// A send is known by its class and its client id: sending "kuldes-01" to A again gives ISMETELT
// and the first run's number, not a second run. Once A is closed, only ids it already acknowledged
// are answered, with ISMETELT, and a new id gets ZARVA. An unknown class code gets NINCS_OSZTALY,
// and opening it fails.
TEST(Tar, ARetryIsStoredOnceAndAClosedClassTakesNoNewRuns)
{
    TTarMappa Mappa;
    const TOsztaly A = UjOsztaly("7.A"), B = UjOsztaly("7.B");
    EXPECT_TRUE(OsztalyKodAlaku(A.Kod));
    // The current class is the one made last, so B, not A.
    EXPECT_EQ(AktualisOsztaly()->Kod, B.Kod);
    int64_t Elso = 0, Masodik = 0, Masik = 0;
    EXPECT_EQ(FutasBeiras(A.Kod, Kuldes("kuldes-01"), Elso), UJ);
    EXPECT_EQ(FutasBeiras(A.Kod, Kuldes("kuldes-01"), Masodik), ISMETELT);
    EXPECT_EQ(Masodik, Elso);
    // The same client id in another class is another run.
    EXPECT_EQ(FutasBeiras(B.Kod, Kuldes("kuldes-01"), Masik), UJ);
    EXPECT_NE(Masik, Elso);
    // The second send to A was not counted, so A still has one run, hidden runs included.
    EXPECT_EQ(Futasok(A.Kod, true).size(), 1u);

    ASSERT_TRUE(Nyitas(A.Kod, false));
    EXPECT_FALSE(OsztalyKeres(A.Kod)->Nyitva);
    EXPECT_EQ(FutasBeiras(A.Kod, Kuldes("kuldes-02"), Masodik), ZARVA);
    EXPECT_EQ(FutasBeiras(A.Kod, Kuldes("kuldes-01"), Masodik), ISMETELT);  // acknowledged before it closed
    EXPECT_EQ(FutasBeiras("ZZZZZZ", Kuldes("kuldes-01"), Masodik), NINCS_OSZTALY);
    EXPECT_FALSE(Nyitas("ZZZZZZ", true));
    EXPECT_EQ(Futasok(A.Kod, true).size(), 1u);
}

// Four threads send the same ten ids at once, so every id races four ways. The UJ answers must add
// up to exactly ten, one store per id, and every thread must get back the same run number for a
// given id.
TEST(Tar, RetriesRacingFromManyThreadsStoreEachRunOnce)
{
    TTarMappa Mappa;
    const TOsztaly O = UjOsztaly("7.A");
    constexpr int SZALAK = 4, KULDESEK = 10;
    int64_t Szamok[SZALAK][KULDESEK];
    // Each thread counts into its own slot and writes only its own row of Szamok, so the threads
    // share no counter that would need a lock.
    int Ujak[SZALAK] = {};
    std::vector<std::thread> Szalak;
    for (int Sz = 0; Sz < SZALAK; ++Sz)
        Szalak.emplace_back([&, Sz] {
            for (int K = 0; K < KULDESEK; ++K)
                Ujak[Sz] += FutasBeiras(O.Kod, Kuldes("kuldes-" + std::to_string(K)), Szamok[Sz][K]) == UJ;
        });
    // Ujak and Szamok are read only after every thread has been joined.
    for (std::thread& Sz : Szalak) Sz.join();
    // The sum names its four slots by hand, so it holds only while SZALAK is 4.
    EXPECT_EQ(Ujak[0] + Ujak[1] + Ujak[2] + Ujak[3], KULDESEK);
    for (int K = 0; K < KULDESEK; ++K)
        for (int Sz = 1; Sz < SZALAK; ++Sz) EXPECT_EQ(Szamok[Sz][K], Szamok[0][K]);
    EXPECT_EQ(Futasok(O.Kod, true).size(), size_t(KULDESEK));
}

// Three runs are stored. Only the first carries a picture, because Kep is cleared after the first
// send. The second is checked with a result, the third is hidden, and all of this must read back
// the same after the store is closed and reopened.
TEST(Tar, RunsTheirPicturesHidingAndChecksAreKeptAcrossAReopen)
{
    TTarMappa Mappa;
    const TOsztaly O = UjOsztaly("8.C");
    const std::string Kulcs = TanarKulcs();
    EXPECT_EQ(Kulcs.size(), TANAR_KULCS_HOSSZ);
    int64_t Szam[3];
    TKuldes K = Kuldes("kuldes-01");
    // The length of 12 keeps the bytes after the embedded NUL, which a plain C string would cut
    // off, so the check shows that pictures are stored byte for byte.
    K.Kep = std::string("\x89PNG\r\n\x1a\n\0kep", 12);
    for (int I = 0; I < 3; ++I) {
        K.Id = "kuldes-0" + std::to_string(I + 1);
        ASSERT_EQ(FutasBeiras(O.Kod, K, Szam[I]), UJ);
        K.Kep.clear();
    }
    const TEredmeny E{500, VEGE_MAXT, 7, 40, 6.25, 38.125};
    AllapotBeiras(FUTAS, Szam[1], ALLAPOT_ELLENORZOTT, "", &E);
    ASSERT_TRUE(Rejtes(FUTAS, O.Kod, Szam[2], true));
    EXPECT_FALSE(Rejtes(FUTAS, "ZZZZZZ", Szam[2], false));  // a run is hidden only through its own class

    Mappa.Ujranyitas();
    EXPECT_EQ(TanarKulcs(), Kulcs);
    EXPECT_EQ(AktualisOsztaly()->Kod, O.Kod);
    // The waiting runs are the unchecked ones, Szam[0] and the hidden Szam[2], in number order;
    // the checked Szam[1] is gone from the list.
    EXPECT_EQ(Varakozok(FUTAS), (std::vector<int64_t>{Szam[0], Szam[2]}));
    EXPECT_EQ(Tartalom(FUTAS_KEP, Szam[0]), std::string("\x89PNG\r\n\x1a\n\0kep", 12));
    EXPECT_EQ(Tartalom(FUTAS_KEP, Szam[1]), std::nullopt);
    EXPECT_EQ(Tartalom(FUTAS_NAPLO, Szam[1]), Kuldes("").Naplo);
    const auto F = FutasKeres(O.Kod, Szam[1]);
    ASSERT_TRUE(F);
    EXPECT_EQ(F->Becenev, "Anna");
    EXPECT_EQ(F->B.RaSz, 0.3);
    EXPECT_EQ(F->Allapot, ALLAPOT_ELLENORZOTT);
    EXPECT_EQ(F->Eredmeny.ZsAtl, 38.125);
    EXPECT_EQ(F->Eredmeny.Vege, VEGE_MAXT);
    EXPECT_TRUE(FutasKeres(O.Kod, Szam[0])->VanKep);
    // Without hidden runs the class shows 2 runs; with them it shows all 3.
    EXPECT_EQ(Futasok(O.Kod, false).size(), 2u);
    EXPECT_EQ(Futasok(O.Kod, true).size(), 3u);
    EXPECT_EQ(Osztalya(FUTAS, Szam[2]), O.Kod);
}

// The old file is copied into the scratch folder first, so the upgrade rewrites the copy and never
// the test data itself.
TEST(Tar, AFileOfTheFirstSchemaIsUpgradedAndItsChecksRedone)
{
    TMunkakonyvtar Munka;
    std::filesystem::copy_file(OSZTALY_TESZT_ADATOK "/regi_v1.sqlite", "regi.sqlite");
    std::string Hiba;
    ASSERT_TRUE(TarNyitas("regi.sqlite", Hiba)) << Hiba;
    EXPECT_EQ(TanarKulcs(), "0123456789abcdef0123456789abcdef");
    const std::vector<TFutasRekord> F = Futasok("ABCDEF", true);
    ASSERT_EQ(F.size(), 2u);
    // A run checked then has no result for the exports: it waits for its replay again; a differing one stays so.
    EXPECT_EQ(F[0].Allapot, ALLAPOT_VAR);
    EXPECT_EQ(F[1].Allapot, ALLAPOT_ELTER);
    EXPECT_TRUE(F[1].Rejtett && F[1].VanKep);
    EXPECT_EQ(Varakozok(FUTAS), std::vector<int64_t>{F[0].Szam});
    int64_t Szam = 0;
    // The table is a header and two CRLF-ended lines, and the stored row count is 2, so the header
    // is not counted.
    EXPECT_EQ(KiserletBeiras("ABCDEF", {"kiserlet-01", "Anna", "N;M\n", "fej\r\n1\r\n2\r\n"}, Szam), UJ);
    EXPECT_EQ(KiserletKeres("ABCDEF", Szam)->Sorok, 2);
    TarZaras();
    // Read only, as the replay reads it, it is a file of this version now.
    EXPECT_TRUE(TarNyitas("regi.sqlite", Hiba, true)) << Hiba;
    TarZaras();
}

// Both classes get the same send, with the same client id and picture, so only the class tells
// their runs apart when one of them is deleted.
TEST(Tar, DeletingAClassDeletesItsRunsAndExperimentsOnly)
{
    TTarMappa Mappa;
    const TOsztaly A = UjOsztaly("A"), B = UjOsztaly("B");
    int64_t Fa = 0, Fb = 0, Ka = 0;
    TKuldes K = Kuldes("kuldes-01");
    K.Kep = "\x89PNG\r\n\x1a\n";
    ASSERT_EQ(FutasBeiras(A.Kod, K, Fa), UJ);
    ASSERT_EQ(FutasBeiras(B.Kod, K, Fb), UJ);
    ASSERT_EQ(KiserletBeiras(A.Kod, {"kiserlet-01", "Anna", "N;M\n", "fej\n"}, Ka), UJ);
    ASSERT_TRUE(OsztalyTorles(A.Kod));
    // A second deletion of the same class reports false.
    EXPECT_FALSE(OsztalyTorles(A.Kod));
    EXPECT_EQ(OsztalyKeres(A.Kod), std::nullopt);
    EXPECT_EQ(FutasKeres(A.Kod, Fa), std::nullopt);
    EXPECT_EQ(Tartalom(FUTAS_NAPLO, Fa), std::nullopt);
    EXPECT_EQ(Tartalom(FUTAS_KEP, Fa), std::nullopt);
    EXPECT_EQ(Tartalom(KISERLET_TABLA, Ka), std::nullopt);
    // B's run is still waiting and keeps its picture, so the deletion touched nothing outside A.
    EXPECT_EQ(Varakozok(FUTAS), std::vector<int64_t>{Fb});
    EXPECT_TRUE(FutasKeres(B.Kod, Fb)->VanKep);
    // The current class is the one made last of those left.
    EXPECT_EQ(AktualisOsztaly()->Kod, B.Kod);
}

// A new class code must pass the code form check, and two new codes must differ. A teacher key is
// 32 lowercase hex digits, and it compares equal only to a whole identical key.
TEST(Kulcsok, CodesAndKeysHaveTheirFormAndKeysCompareWhole)
{
    const std::string Kod = UjOsztalyKod(), Kulcs = UjTanarKulcs();
    EXPECT_TRUE(OsztalyKodAlaku(Kod));
    EXPECT_NE(Kod, UjOsztalyKod());
    EXPECT_EQ(Kulcs.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Kulcs.size(), 32u);
    EXPECT_TRUE(AzonosKulcs(Kulcs, Kulcs));
    std::string Masik = Kulcs;
    // The last character becomes 'a', or 'b' when it already was 'a', so the copy always differs
    // in exactly one place.
    Masik.back() = Masik.back() == 'a' ? 'b' : 'a';
    EXPECT_FALSE(AzonosKulcs(Kulcs, Masik));
    EXPECT_FALSE(AzonosKulcs(Kulcs, Kulcs.substr(0, 31)));
    EXPECT_FALSE(AzonosKulcs(Kulcs, ""));
    EXPECT_FALSE(OsztalyKodAlaku("ABCDE1"));  // 1 and 0, I and O are left out of the codes
    // Lowercase letters are not part of the code form.
    EXPECT_FALSE(OsztalyKodAlaku("abcdef"));
}

}  // namespace
