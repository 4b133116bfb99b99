// The deferred display: whenever the screen can be seen it is, pixel for pixel, what drawing every step gives;
// fixed runs keep the screens they always had; normal mode keeps its pace while a window shows the run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "Vadonles.h"
#include "bemenet.h"
#include "futas_kezdete.h"
#include "grafika.h"
#include "konzol.h"
#include "megjelenito_nincs.h"
#include "munkakonyvtar.h"
#include "rajz.h"
#include "ora.h"
#include "veletlen.h"

namespace {

struct TBillentyuk {
    TIdo T;  // typed after the display of this time unit
    const char* Kulcsok;
};

struct TFutas {
    const char* Nev;
    const char* Bejegyzesek;  // the dialog's entries, then the keys typed at once
    std::vector<TBillentyuk> Kesobb;
    std::vector<TIdo> Pillanatok;  // the screen is looked at after the display of these time units
};

struct TEredmeny {
    std::vector<uint64_t> Kepek;  // the frames handed over, then the looks, then the last screen
    TIdo T;
};

uint64_t Kepernyo() { return KepkockaHash(Kepkocka(), size_t(GetMaxX() + 1) * (GetMaxY() + 1)); }

// A whole run on the stream console, its help pages left out; keys typed later come at the next poll.
TEredmeny Futas(const TFutas& F, bool MindenLepes, int KeresKoz)
{
    TMunkakonyvtar Munka;
    TFolyamKonzol Konzol(F.Bejegyzesek, true);
    auto Bezaras = [&] { close(Konzol.Iro), Konzol.Iro = -1; };
    if (F.Kesobb.empty()) Bezaras();
    MindenLepesRajzolas = MindenLepes;
    ProbaKeres(KeresKoz);
    FutasKezdete();
    std::vector<uint64_t> Nezesek;
    size_t K = 0, P = 0;
    // Besides its hash, each screen looked at is checked against what it must show, worked out from the model and
    // the font: the time, and outside quiet mode the territory as it stands.
    const auto Nezes = [&] {
        if (P < F.Pillanatok.size() && F.Pillanatok[P] == T) {
            KijelzesPotlasa();
            Nezesek.push_back(Kepernyo());
            EXPECT_TRUE(FoIdoAKepen(T)) << F.Nev << ": T = " << T;
            if (UzemMod != CSENDES) {
                EXPECT_TRUE(TerVanAKepen()) << F.Nev << ": the territory of T = " << T;
            }
            ++P;
        }
    };
    Nezes();
    while (!Vegee()) {
        ++T;
        SzimulaciosLepes();
        EredmenyMegjelenites();
        Nezes();
        if (K < F.Kesobb.size() && F.Kesobb[K].T == T) {
            const std::string Kulcsok = F.Kesobb[K++].Kulcsok;
            EXPECT_EQ(write(Konzol.Iro, Kulcsok.data(), Kulcsok.size()), ssize_t(Kulcsok.size()));
            if (K == F.Kesobb.size()) Bezaras();
            Delay(1);  // the next poll looks
        }
    }
    Zaras();
    OsszefoglaloMegjelenites();
    TEredmeny E{ProbaKepkockak(), T};
    E.Kepek.insert(E.Kepek.end(), Nezesek.begin(), Nezesek.end());
    E.Kepek.push_back(Kepernyo());
    MindenLepesRajzolas = false;
    ProbaKeres(0);
    return E;
}

const char* const DIALOG_250 = "250\n250\n5000\n20000\n0.5\n0.1\n0.3\n0.05\n";

TEST(Kijelzes, FixedRunsShowTheScreensTheyAlwaysShowed)
{
    struct TArany {
        TFutas Futas;
        TIdo VegT;
        std::vector<uint64_t> Kepek;  // at the looks, then the last screen
    };
    const TArany Esetek[] = {
        {{"250 x 250: step, normal, quiet past a full redraw, normal, end key",
          "250\n250\n5000\n20000\n0.5\n0.1\n0.3\n0.05\nxxxn",
          {{2000, "c"}, {100100, "n"}, {100500, "V"}},
          {0, 1000, 2500, 100000, 100300, 100500}},
         100500,
         {0x30b698261625d9e0, 0x3d3c91ed2fb33b53, 0xeef176e8e3b24aa0, 0xbce3bfaf66ff81f2, 0xae3162dffb35bdc4,
          0xbfed8873ee7da3c7, 0x33000fe55e186750}},
        {{"10 x 12: normal mode until the predators die out", "10\n12\n15\n40\n0.5\n0.1\n0.5\n0.05\nn", {}, {0, 1000, 3000}},
         3489,
         {0x6803dffd7665d896, 0xcfd9c34e35a7e3ee, 0xfa935af00d38d941, 0x5f55f457c36d26b4}},
        {{"1 x 250: quiet, then step by step and the end key", "1\n250\n30\n100\n0.5\n0.1\n0.5\n0.05\nxxc", {{700, "lV"}},
          {0, 500, 700}},
         701,
         {0x4fa3e824d8eb7014, 0xb7b66548d1b52d43, 0xfe6493aa671ed372, 0x7dfbe005ccee626e}},
    };
    for (const TArany& E : Esetek) {
        const TEredmeny Eredmeny = Futas(E.Futas, false, 0);
        EXPECT_EQ(Eredmeny.T, E.VegT) << E.Futas.Nev;
        EXPECT_EQ(Eredmeny.Kepek, E.Kepek) << E.Futas.Nev;
    }
}

TEST(Kijelzes, DeferredDrawingShowsWhatDrawingEveryStepShows)
{
    const TFutas Esetek[] = {
        {"1 x 2: two steps, then normal mode to the end state", "1\n2\n1\n1\n0.5\n0.1\n0.5\n0.05\nxxn", {}, {}},
        {"1 x 250: quiet mode, then step by step", "1\n250\n30\n100\n0.5\n0.1\n0.5\n0.05\nxxc", {{700, "lxV"}}, {350}},
        {"40 x 50: normal, quiet, normal, the speed keys, the end key", "40\n50\n50\n400\n0.5\n0.1\n0.3\n0.05\nn",
         {{1500, "c"}, {2600, "n"}, {3000, "+"}, {3001, "-"}, {3100, "V"}},
         {1000, 1999, 3050}},
        {"250 x 250: normal, quiet, normal, then step by step", "250\n250\n5000\n20000\n0.5\n0.1\n0.3\n0.05\nxn",
         {{900, "c"}, {1200, "n"}, {1400, "lxxV"}},
         {800}},
    };
    for (const TFutas& E : Esetek) {
        const TEredmeny Halasztva = Futas(E, false, 97);
        const TEredmeny Mindig = Futas(E, true, 97);
        EXPECT_EQ(Halasztva.T, Mindig.T) << E.Nev;
        EXPECT_GT(Halasztva.Kepek.size(), 3u) << E.Nev;
        EXPECT_EQ(Halasztva.Kepek, Mindig.Kepek) << E.Nev;
    }
}

// Time units per second of the running program over the given seconds.
double Sebesseg(double Mp)
{
    const TIdo T0 = T;
    const int64_t Kezdet = MonotonIdo(), Veg = Kezdet + int64_t(Mp * 1e9);
    while (MonotonIdo() < Veg) {
        if (Vegee()) break;
        ++T;
        SzimulaciosLepes();
        EredmenyMegjelenites();
    }
    return (T - T0) / ((MonotonIdo() - Kezdet) / 1e9);
}

void Gepeles(int Iro, const std::string& Kulcsok)
{
    EXPECT_EQ(write(Iro, Kulcsok.data(), Kulcsok.size()), ssize_t(Kulcsok.size()));
    Delay(1);  // the next poll looks
}

TEST(Utem, NormalModeKeepsItsPaceWhileAWindowShowsTheRun)
{
    TMunkakonyvtar Munka;
    TFolyamKonzol Konzol(std::string(DIALOG_250) + "n", true);
    FutasKezdete();
    ProbaLatszik(true);
    // Never faster than the pace; slower only by what a busy machine takes, as a stall is not made up.
    const auto Utemben = [](double Mert, double Cel) {
        EXPECT_LT(Mert, 1.1 * Cel);
        EXPECT_GT(Mert, 0.5 * Cel);
    };
    Sebesseg(0.3);
    Utemben(Sebesseg(2), 60000);
    Gepeles(Konzol.Iro, "+");
    Sebesseg(0.2);
    Utemben(Sebesseg(1.5), 120000);
    Gepeles(Konzol.Iro, "--");
    Sebesseg(0.2);
    Utemben(Sebesseg(2), 30000);
    Gepeles(Konzol.Iro, std::string(10, '-'));  // down to the slowest, and one more that changes nothing
    Sebesseg(0.2);
    EXPECT_LT(Sebesseg(0.5), 66);
    Gepeles(Konzol.Iro, "c");
    EXPECT_GT(Sebesseg(0.3), 6000) << "quiet mode is never paced";
    Gepeles(Konzol.Iro, "n");
    ProbaLatszik(false);
    EXPECT_GT(Sebesseg(0.3), 6000) << "without a window nothing is paced";
    const std::string Kimenet = Konzol.Kimenet();
    EXPECT_EQ(Elofordulas(Kimenet, "Sebességváltás: "), 12);
    for (const char* Sor : {"Sebességváltás: 120000 időegység/mp (", "Sebességváltás: 30000 időegység/mp (",
                            "Sebességváltás: 117 időegység/mp (", "Sebességváltás: 60 időegység/mp ("})
        EXPECT_EQ(Elofordulas(Kimenet, Sor), 1) << Sor;
    EXPECT_NE(Kimenet.find(",+)\n"), std::string::npos);
}

}  // namespace
