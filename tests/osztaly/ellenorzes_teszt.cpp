// The checks through the replaying child: a true log and forged ones, an experiment, and children that fail.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "Ellenorzes.h"
#include "Eredmenyfajl.h"
#include "Kivitel.h"
#include "Tar.h"
#include "osztaly_tar.h"

namespace {

// The states the pool reports, by run number.
struct TJelentesek {
    // Zar guards Allapot; Jel wakes Var after each report.
    std::mutex Zar;
    std::condition_variable Jel;
    std::map<int64_t, std::string> Allapot;

    // The returned callback ignores the kind and stores the latest state under the run number. A
    // second report for the same number overwrites the first and does not add to the count Var
    // waits for.
    TEllenorzesKesz Figyelo()
    {
        return [this](TFajta, int64_t Szam, const std::string& A) {
            std::lock_guard Lakat(Zar);
            Allapot[Szam] = A;
            Jel.notify_all();
        };
    }
    // This waits at most 120 seconds for Db distinct run numbers. On a timeout the ASSERT fails
    // the test but returns only from Var, so the caller goes on.
    void Var(size_t Db)
    {
        std::unique_lock Lakat(Zar);
        ASSERT_TRUE(Jel.wait_for(Lakat, std::chrono::seconds(120), [&] { return Allapot.size() >= Db; }));
    }
};

// A run of these entries to MaxT as a student's page has it: the log its run wrote, its end.
TKuldes IgaziKuldes(const TTarMappa& Mappa, const std::string& Id, const TBejegyzesek& B, int64_t MaxT, TEredmeny& E)
{
    // Runs the entry row as row 1, repetition 1, and reads back the log it wrote into the working
    // directory under NaploNeve's name. An end at MaxT is sent as "V", and every other end by its
    // VEGE_NEVEK name.
    const TKiserletSor S = KiserletSora(B, MaxT);
    EXPECT_TRUE(KiserletFutas(S, 1, 1, true, nullptr, E));
    TKuldes K;
    K.Id = Id, K.Becenev = "Anna", K.B = B, K.T = E.T, K.Vege = E.Vege == VEGE_MAXT ? "V" : VEGE_NEVEK[E.Vege];
    K.Naplo = Mappa.Munka.Tartalom(NaploNeve(S, 1, 1));
    return K;
}

// Line K (from 0) of a text's lines.
size_t SorKezdete(const std::string& S, int K)
{
    size_t Hol = 0;
    // Each step moves Hol just past one more newline, so the text must hold at least K newlines.
    for (int I = 0; I < K; ++I) Hol = S.find('\n', Hol) + 1;
    return Hol;
}

// N and M are 15, Ra0 is 10 and Zs0 is 60, followed by the four rates.
constexpr TBejegyzesek BEJEGYZESEK{15, 15, 10, 60, 0.5, 0.1, 0.5, 0.1};

TEST(Ellenorzes, ATrueLogIsCheckedAndEachForgeryDiffers)
{
    TTarMappa Mappa;
    const TOsztaly O = UjOsztaly("7.A");
    TEredmeny E{};
    const TKuldes Igazi = IgaziKuldes(Mappa, "igazi-00", BEJEGYZESEK, 1000, E);
    // A run that lasted past 600 has at least four period lines, so the third one, at T=400,
    // exists to be forged.
    ASSERT_GT(E.T, 600);  // room for the forgeries' period lines
    // The log's period lines start on line 7 (from 0), the first at T = 0.
    const size_t Harmadik = SorKezdete(Igazi.Naplo, 9);
    ASSERT_EQ(Igazi.Naplo.substr(Harmadik, 4), "400;");
    struct TEset {
        std::string Mi;
        void (*Hamisitas)(TKuldes&, size_t);
        std::string Allapot;
    };
    // The first case is unchanged, and each other case changes exactly one thing. Inserting at H+4
    // puts a "1" just after "400;", in front of the next field's digits. The erase removes the
    // whole line together with its newline.
    const TEset Esetek[] = {
        {"true", [](TKuldes&, size_t) {}, ALLAPOT_ELLENORZOTT},
        {"a predator more at T=400", [](TKuldes& K, size_t H) { K.Naplo.insert(H + 4, "1"); }, ALLAPOT_ELTER},
        {"a period line left out", [](TKuldes& K, size_t H) { K.Naplo.erase(H, K.Naplo.find('\n', H) + 1 - H); },
         ALLAPOT_ELTER},
        {"a longer run", [](TKuldes& K, size_t) { ++K.T; }, ALLAPOT_ELTER},
        {"another ending", [](TKuldes& K, size_t) { K.Vege = K.Vege == "V" ? "zsakmany" : "V"; }, ALLAPOT_ELTER},
        {"another entry", [](TKuldes& K, size_t) { K.B.ZsSz = 0.55; }, ALLAPOT_ELTER},
    };
    std::vector<int64_t> Szamok;
    for (const TEset& Eset : Esetek) {
        TKuldes K = Igazi;
        // Each send gets its own Id. Its store number is written into a fresh slot made by
        // emplace_back, so Szamok[I] matches Esetek[I].
        K.Id = "kuldes-" + std::to_string(Szamok.size());
        Eset.Hamisitas(K, Harmadik);
        ASSERT_EQ(FutasBeiras(O.Kod, K, Szamok.emplace_back()), UJ);
    }
    TJelentesek J;
    EllenorzesInditas(2, J.Figyelo(), VISSZAJATSZO);
    for (const int64_t Szam : Szamok) EllenorzesSorba(FUTAS, Szam);
    // The pool is stopped only after every run has reported, so no replay is cut off.
    J.Var(Szamok.size());
    EllenorzesLeallitas();
    for (size_t I = 0; I < Szamok.size(); ++I) {
        const auto F = FutasKeres(O.Kod, Szamok[I]);
        EXPECT_EQ(F->Allapot, Esetek[I].Allapot) << Esetek[I].Mi << ": " << F->Ok;
        EXPECT_EQ(J.Allapot[Szamok[I]], Esetek[I].Allapot) << Esetek[I].Mi;
        // A reason is given exactly when the run fails to check out.
        EXPECT_EQ(F->Ok.empty(), Esetek[I].Allapot == ALLAPOT_ELLENORZOTT) << Esetek[I].Mi << ": " << F->Ok;
    }
    // The replay's result is kept for the exports: the same as the run's.
    const TEredmeny Kapott = FutasKeres(O.Kod, Szamok[0])->Eredmeny;
    const TKiserletSor S = KiserletSora(BEJEGYZESEK, E.T);
    EXPECT_EQ(EredmenySor(1, S, 1, Kapott), EredmenySor(1, S, 1, E));
    // The inserted digit sits in the third period line, and the reason counts period lines from 1.
    EXPECT_NE(FutasKeres(O.Kod, Szamok[1])->Ok.find("period line 3"), std::string::npos);
    EXPECT_TRUE(Varakozok(FUTAS).empty());
}

TEST(Ellenorzes, AnExperimentsResultsAreReplayedLineByLine)
{
    TTarMappa Mappa;
    const TOsztaly O = UjOsztaly("7.A");
    const std::string Tabla = "N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n15;15;10;60;0.5;0.1;0.5|0.6;0.1;2;800\n";
    std::vector<TKiserletSor> Sorok;
    std::string Hiba;
    ASSERT_TRUE(TablaErtelmezes(Tabla, "t.csv", Sorok, Hiba));
    std::string Eredmenyek(EREDMENY_FEJLEC);
    for (size_t S = 0; S < Sorok.size(); ++S)
        for (int64_t I = 1; I <= 2; ++I) {
            TEredmeny E{};
            KiserletFutas(Sorok[S], int(S) + 1, I, false, nullptr, E);
            Eredmenyek += EredmenySor(int(S) + 1, Sorok[S], I, E);
        }
    // The last line's mean prey count one hundredth more.
    std::string Hamis = Eredmenyek;
    // Per the comment above, the byte three from the end is the last digit of that line's mean
    // prey count. Turning a 9 into an 8 still changes the value without a carry.
    const size_t Vege = Hamis.size() - 3;
    Hamis[Vege] = Hamis[Vege] == '9' ? '8' : char(Hamis[Vege] + 1);
    int64_t Igazi = 0, Hamisitott = 0;
    ASSERT_EQ(KiserletBeiras(O.Kod, {"kiserlet-01", "Anna", Tabla, Eredmenyek}, Igazi), UJ);
    ASSERT_EQ(KiserletBeiras(O.Kod, {"kiserlet-02", "Anna", Tabla, Hamis}, Hamisitott), UJ);
    TJelentesek J;
    EllenorzesInditas(1, J.Figyelo(), VISSZAJATSZO);
    EllenorzesSorba(KISERLET, Igazi);
    EllenorzesSorba(KISERLET, Hamisitott);
    J.Var(2);
    EllenorzesLeallitas();
    EXPECT_EQ(KiserletKeres(O.Kod, Igazi)->Allapot, ALLAPOT_ELLENORZOTT) << KiserletKeres(O.Kod, Igazi)->Ok;
    EXPECT_EQ(KiserletKeres(O.Kod, Hamisitott)->Allapot, ALLAPOT_ELTER);
    EXPECT_EQ(KiserletKeres(O.Kod, Hamisitott)->Ok, "line 5 differs from its replay");
    EXPECT_EQ(KiserletKeres(O.Kod, Igazi)->Sorok, 4);
}

// Each case starts and stops its own pool with a different program. The run longer than
// VISSZAJATSZAS_KORLAT is refused before any program starts, so its path does not matter.
TEST(Ellenorzes, RunsNotReplayedAreUncheckedWithTheirReason)
{
    TTarMappa Mappa;
    const TOsztaly O = UjOsztaly("7.A");
    TKuldes K = Kuldes("hosszu-01");
    K.T = VISSZAJATSZAS_KORLAT + 1;
    int64_t Hosszu = 0, Osszeomlo = 0, Nincs = 0;
    ASSERT_EQ(FutasBeiras(O.Kod, K, Hosszu), UJ);
    ASSERT_EQ(FutasBeiras(O.Kod, Kuldes("osszeomlo-01"), Osszeomlo), UJ);
    ASSERT_EQ(FutasBeiras(O.Kod, Kuldes("nincs-01"), Nincs), UJ);
    struct TEset {
        int64_t Szam;
        const char* Program;
        std::string Ok;
    };
    const TEset Esetek[] = {
        {Hosszu, "/nincs/ilyen/program", "longer than 10^8 time units: not replayed"},
        {Osszeomlo, OSSZEOMLO, "the replay crashed (signal 6)"},
        {Nincs, "/nincs/ilyen/program", "the replay could not start"},
    };
    for (const TEset& E : Esetek) {
        TJelentesek J;
        EllenorzesInditas(1, J.Figyelo(), E.Program);
        EllenorzesSorba(FUTAS, E.Szam);
        J.Var(1);
        EllenorzesLeallitas();
        const auto F = FutasKeres(O.Kod, E.Szam);
        EXPECT_EQ(F->Allapot, ALLAPOT_ELLENORIZETLEN) << E.Ok;
        EXPECT_EQ(F->Ok, E.Ok);
    }
}

TEST(Ellenorzes, AStopKillsTheReplayAndLeavesItWaiting)
{
    TTarMappa Mappa;
    const TOsztaly O = UjOsztaly("7.A");
    TKuldes K = Kuldes("hosszu-01");
    // A large territory whose species live long: its replay runs for minutes.
    K.B = {250, 250, 1000, 30000, 0.5, 0.05, 0.6, 0.05}, K.T = VISSZAJATSZAS_KORLAT;
    int64_t Szam = 0;
    ASSERT_EQ(FutasBeiras(O.Kod, K, Szam), UJ);
    TJelentesek J;
    EllenorzesInditas(1, J.Figyelo(), VISSZAJATSZO);
    EllenorzesSorba(FUTAS, Szam);
    // Right after queueing, the replay counts as in progress.
    EXPECT_EQ(EllenorzesFolyamatban(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto Kezdet = std::chrono::steady_clock::now();
    EllenorzesLeallitas();
    // The stop must kill the child within 10 seconds. It sends no report, and the run is left in
    // the waiting queue.
    EXPECT_LT(std::chrono::steady_clock::now() - Kezdet, std::chrono::seconds(10));
    EXPECT_TRUE(J.Allapot.empty());
    EXPECT_EQ(Varakozok(FUTAS), std::vector<int64_t>{Szam});
}

}  // namespace
