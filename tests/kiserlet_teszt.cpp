// The experiment program's parts: the table reader on good and bad tables, seeded runs, the summary, the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Futas.h"
#include "Grafikon.h"
#include "Osszegzes.h"
#include "Tabla.h"
#include "grafika.h"
#include "kodlap.h"
#include "munkakonyvtar.h"
#include "png_olvasas.h"

namespace {

constexpr const char* FEJ = "N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH\n";

std::vector<TKiserletSor> Olvasas(const std::string& Szoveg)
{
    std::vector<TKiserletSor> Sorok;
    std::string Hiba;
    EXPECT_TRUE(TablaErtelmezes(Szoveg, "t.csv", Sorok, Hiba)) << Cp852BolUtf8(Hiba);
    return Sorok;
}

TEST(Tabla, CommentsLineEndsEncodingsDecimalCommaAndDefaults)
{
    // A byte order mark, CR LF, a CP852 comment (0xA0 is "á"), a UTF-8 comment, blank lines, a closing ";",
    // the columns in another order.
    const auto Sorok = Olvasas("\xEF\xBB\xBF# \xA0llatok\r\n\r\nZsH;ZsSz;RaH;RaSz;Zs0;Ra0;M;N;\r\n"
                               "# második sor\r\n0,05;0.50;0,1;1;40;15;12;10;\r\n");
    ASSERT_EQ(Sorok.size(), 1u);
    const TKiserletSor& S = Sorok[0];
    EXPECT_EQ(S.N, 10);
    EXPECT_EQ(S.M, 12);
    EXPECT_EQ(S.Ra0, 15);
    EXPECT_EQ(S.Zs0, 40);
    EXPECT_EQ(S.RaSz, 1.0);
    EXPECT_EQ(S.RaH, 0.1);
    EXPECT_EQ(S.ZsSz, 0.5);
    EXPECT_EQ(S.ZsH, 0.05);
    EXPECT_EQ(S.RaSzSzoveg, "1");
    EXPECT_EQ(S.ZsSzSzoveg, "0.5");
    EXPECT_EQ(S.ZsHSzoveg, "0.05");
    EXPECT_EQ(S.Ismetles, 1);
    EXPECT_EQ(S.Mag, 5489u);
    EXPECT_EQ(S.MaxT, 10000000);
    EXPECT_EQ(S.FajlSor, 5);
    // What spreadsheets save as UTF-8: the mark before valid UTF-8 text, which the code page conversion would
    // turn into "?" in the first column's name.
    EXPECT_EQ(Olvasas("\xEF\xBB\xBFN;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH\r\n# állatok\r\n10;12;15;40;1;0.1;0.5;0.05\r\n").size(), 1u);
}

TEST(Tabla, ListsAndRangesGiveEveryCombinationRightmostFastest)
{
    const auto Sorok = Olvasas(std::string(FEJ) + "10..30:10;10;1;1;0.1..0.3:0.1;0|1;0.5;0.5\n5;5;2..3;1;0;0;0;0\n");
    ASSERT_EQ(Sorok.size(), 3u * 3u * 2u + 2u);
    EXPECT_EQ(Sorok[0].N, 10);
    EXPECT_EQ(Sorok[0].RaSzSzoveg, "0.1");
    EXPECT_EQ(Sorok[0].RaH, 0);
    EXPECT_EQ(Sorok[1].RaH, 1);
    // 0.1 + 2 * 0.1 is not 0.3 in binary: the values of a range are the decimals typed.
    EXPECT_EQ(Sorok[4].RaSz, 0.3);
    EXPECT_EQ(Sorok[4].RaSzSzoveg, "0.3");
    EXPECT_EQ(Sorok[6].N, 20);
    EXPECT_EQ(Sorok[17].N, 30);
    EXPECT_EQ(Sorok[17].RaSzSzoveg, "0.3");
    EXPECT_EQ(Sorok[17].RaH, 1);
    EXPECT_EQ(Sorok[18].Ra0, 2);  // a range without a step goes by 1
    EXPECT_EQ(Sorok[19].Ra0, 3);
    EXPECT_EQ(Sorok[19].FajlSor, 3);
    // Hundreds of decimals typed: still rounded to them, to the value typed.
    const auto Hosszu = Olvasas(std::string(FEJ) + "10;10;1;1;0.1" + std::string(420, '0') + "..0.1;0;0;0\n");
    ASSERT_EQ(Hosszu.size(), 1u);
    EXPECT_EQ(Hosszu[0].RaSz, 0.1);
}

TEST(Tabla, BadTablesNameTheLineTheColumnAndTheRange)
{
    const struct {
        std::string Szoveg;
        std::string Uzenet;  // UTF-8
    } ESETEK[] = {
        {"N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Szin\n", "t.csv:1: ismeretlen oszlop: \"Szin\""},
        {"N;M;Ra0;Zs0;RaSz;RaH;ZsSz\n", "t.csv:1: hiányzik az oszlop: ZsH"},
        {"N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;n\n", "t.csv:1: kétszer szerepel az oszlop: N"},
        {std::string(FEJ) + "# megjegyzés\n10;10;1;1;0.5;0.5;0.5\n", "t.csv:3: 7 cella van a fejléc 8 oszlopa helyett"},
        {std::string(FEJ) + "10;10;1;1;0.5;0.5;0.5;0.5;9\n", "t.csv:2: 9 cella van a fejléc 8 oszlopa helyett"},
        {std::string(FEJ) + "10;10;1;1;fél;0.5;0.5;0.5\n", "t.csv:2: RaSz: nem szám: \"fél\""},
        {std::string(FEJ) + "10;10;1;1;1e-1;0.5;0.5;0.5\n", "t.csv:2: RaSz: nem szám: \"1e-1\""},
        {std::string(FEJ) + "10.5;10;1;1;0.5;0.5;0.5;0.5\n", "t.csv:2: N: nem egész szám: \"10.5\""},
        {std::string(FEJ) + "10;10;1;1;0.5;;0.5;0.5\n", "t.csv:2: RaH: üres cella"},
        {std::string(FEJ) + "10;10;1;1;0.5..0.1:0.1;0.5;0.5;0.5\n", "t.csv:2: RaSz: üres tartomány: 0.5..0.1:0.1"},
        {std::string(FEJ) + "10;10;1;1;0.1..0.5:0;0.5;0.5;0.5\n", "t.csv:2: RaSz: a tartomány lépésköze nem pozitív"},
        {std::string(FEJ) + "251;10;1;1;0.5;0.5;0.5;0.5\n", "t.csv:2: N: 251: a megengedett tartomány 1..250"},
        {std::string(FEJ) + "10;0;1;1;0.5;0.5;0.5;0.5\n", "t.csv:2: M: 0: a megengedett tartomány 1..250"},
        {std::string(FEJ) + "10;10;0;1;0.5;0.5;0.5;0.5\n", "t.csv:2: Ra0: 0: a megengedett tartomány 1..100 (N*M)"},
        {std::string(FEJ) + "10;10;1;99|100;0.5;0.5;0.5;0.5\n",
         "t.csv:2: Zs0: 100: a megengedett tartomány 1..99 (N*M - Ra0)"},
        {std::string(FEJ) + "10;10;1;1;1.01;0.5;0.5;0.5\n", "t.csv:2: RaSz: 1.01: a megengedett tartomány 0..1"},
        {std::string(FEJ) + "10;10;1;1;0.5;0.5;0.5;-0.1\n", "t.csv:2: ZsH: -0.1: a megengedett tartomány 0..1"},
        {std::string(FEJ) + "10;10;1;1;1" + std::string(300, '0') + ";0.5;0.5;0.5\n",
         "t.csv:2: RaSz: 10000000000000000"},
        {"N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles\n10;10;1;1;0.5;0.5;0.5;0.5;0\n", "t.csv:2: Ismetles: 0: a megengedett"},
        {"N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n10;10;1;1;0.5;0.5;0.5;0.5;0\n", "t.csv:2: MaxT: 0: a megengedett"},
        {"N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n10;10;1;1;0.5;0.5;0.5;0.5;9223372036854775807\n",
         "t.csv:2: MaxT: 9223372036854775808: a megengedett tartomány 1..1000000000000000000"},
        {"N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Mag\n10;10;1;1;0.5;0.5;0.5;0.5;4294967296\n",
         "t.csv:2: Mag: 4294967296: a megengedett tartomány 0..4294967295"},
        {"N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles\n10;10;1;1;0.5;0.5;0.5;0.5;600000\n10;10;1;1;0.5;0.5;0.5;0.5;400001\n",
         "t.csv:3: a táblázat több mint 1000000 futást adna"},
        {std::string(FEJ) + "10;10;1;1;0..1:0.000001;0.5;0.5;0.5\n", "t.csv:2: a táblázat több mint 1000000 futást adna"},
        {std::string(FEJ) + "10;10;1;1;0..1:0.01;0..1:0.01;0..1:0.01;0.5\n", "t.csv:2: a táblázat több mint 1000000"},
        // Text echoed from the table is cut to its start, however long the cell or the name.
        {std::string(FEJ) + "10;10;1;1;" + std::string(1000000, 'x') + ";0.5;0.5;0.5\n",
         "t.csv:2: RaSz: nem szám: \"" + std::string(40, 'x') + "...\""},
        {std::string(FEJ) + "10;10;1;1;0.5..0.1:0.1" + std::string(100, '0') + ";0.5;0.5;0.5\n",
         "t.csv:2: RaSz: üres tartomány: 0.5..0.1:0.1" + std::string(28, '0') + "..."},
        {"N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;" + std::string(1000000, 'y') + "\n",
         "t.csv:1: ismeretlen oszlop: \"" + std::string(40, 'y') + "...\" (lehet:"},
        {std::string(FEJ), "t.csv: nincs egy futás sem a táblázatban"},
        {"", "t.csv: nincs egy futás sem a táblázatban"},
    };
    for (const auto& E : ESETEK) {
        std::vector<TKiserletSor> Sorok;
        std::string Hiba;
        EXPECT_FALSE(TablaErtelmezes(E.Szoveg, "t.csv", Sorok, Hiba)) << E.Szoveg;
        EXPECT_TRUE(Sorok.empty());
        EXPECT_EQ(Hiba.find('\n'), std::string::npos);
        EXPECT_LT(Hiba.size(), 200u);
        EXPECT_EQ(Cp852BolUtf8(Hiba).find(E.Uzenet), 0u) << Cp852BolUtf8(Hiba) << "\n  expected: " << E.Uzenet;
    }
    std::vector<TKiserletSor> Sorok;
    std::string Hiba;
    EXPECT_FALSE(TablaOlvasas("/nincs/ilyen.csv", Sorok, Hiba));
    EXPECT_EQ(Cp852BolUtf8(Hiba), "/nincs/ilyen.csv: a táblázat nem olvasható");
    EXPECT_FALSE(TablaOlvasas("/", Sorok, Hiba));  // a folder opens but cannot be read
    EXPECT_EQ(Cp852BolUtf8(Hiba), "/: a táblázat nem olvasható");
}

TEST(Futas, ReplicateKUsesTheSeedPlusKMinusOne)
{
    auto Sorok = Olvasas(std::string("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Mag\n") + "10;12;15;40;0.5;0.1;0.5;0.05;5489|5491\n");
    TEredmeny Elso, Harmadik, Masik;
    ASSERT_TRUE(KiserletFutas(Sorok[0], 1, 1, false, nullptr, Elso));
    ASSERT_TRUE(KiserletFutas(Sorok[0], 1, 3, false, nullptr, Harmadik));
    ASSERT_TRUE(KiserletFutas(Sorok[1], 2, 1, false, nullptr, Masik));
    // The run vadonles makes with these entries ends when the predators die out at T = 3489.
    EXPECT_EQ(Elso.T, 3489);
    EXPECT_EQ(Elso.Vege, VEGE_RAGADOZOK);
    EXPECT_EQ(Elso.RaDb, 0);
    EXPECT_EQ(Elso.ZsDb, 1);
    EXPECT_EQ(FutasMagja(Sorok[0], 3), 5491u);
    EXPECT_EQ(Harmadik.T, Masik.T);
    EXPECT_EQ(Harmadik.RaDb, Masik.RaDb);
    EXPECT_EQ(Harmadik.ZsAtl, Masik.ZsAtl);
    EXPECT_NE(Harmadik.T, Elso.T);
    Sorok[0].Mag = 4294967295u;  // the seeds wrap around
    EXPECT_EQ(FutasMagja(Sorok[0], 2), 0u);
    // Seeds of their own: every run the row's seed plus its number over the table; the 3 replicates of row 1 go first.
    Sorok[0].Mag = Sorok[1].Mag = 5489;
    Sorok[0].Ismetles = 3;
    TablaFuggetlenMagok(Sorok);
    EXPECT_EQ(FutasMagja(Sorok[0], 3), 5491u);
    EXPECT_EQ(FutasMagja(Sorok[1], 1), 5492u);
}

TEST(Futas, MaxTEndsTheRunAndTheMeansCoverEveryTimeUnit)
{
    auto Sorok = Olvasas(std::string(FEJ) + "20;20;40;150;0.3;0.05;0.5;0.0625\n");
    Sorok[0].MaxT = 1;
    TEredmeny E;
    ASSERT_TRUE(KiserletFutas(Sorok[0], 1, 1, false, nullptr, E));
    EXPECT_EQ(E.T, 1);
    EXPECT_EQ(E.Vege, VEGE_MAXT);
    EXPECT_EQ(E.RaAtl, E.RaDb);  // one time unit: its counts are the means
    EXPECT_EQ(E.ZsAtl, E.ZsDb);
    Sorok[0].MaxT = 1000;
    int64_t Jelentett = 0;
    static int64_t* Osszeg;
    Osszeg = &Jelentett;
    ASSERT_TRUE(KiserletFutas(Sorok[0], 1, 1, false, [](int64_t Db) { *Osszeg += Db; }, E));
    EXPECT_EQ(E.T, 1000);
    EXPECT_EQ(Jelentett, 1000);  // every time unit is told as progress, once
}

TEST(Osszegzes, QuartilesLowerBoundsAndTheEntriesThatDiffer)
{
    EXPECT_EQ(Kvantilis({1, 2, 3, 4}, 0.25), 1.75);
    EXPECT_EQ(Kvantilis({1, 2, 3, 4}, 0.5), 2.5);
    EXPECT_EQ(Kvantilis({7}, 0.75), 7);
    // Rows 1 and 12 differ only in Zs0. Two of row 1's four runs reached MaxT = 300 alive: a quantile that takes
    // their end time is only a lower bound, the lower quartile (between 100 and 200) is not.
    const auto Sorok = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n10;10;1;1..12;0.5;0.5;0.5;0.5;300\n");
    const std::vector<TSorFutasai> Futasok = {
        {1, {{100, VEGE_RAGADOZOK, 0, 5, 1, 1}, {300, VEGE_MAXT, 1, 1, 1, 1}, {200, VEGE_ZSAKMANY, 5, 0, 1, 1},
             {300, VEGE_MAXT, 1, 1, 1, 1}}},
        {12, {{300, VEGE_MAXT, 1, 1, 1, 1}}},
    };
    EXPECT_EQ(Cp852BolUtf8(OsszegzoTabla(Sorok, Futasok)),
              "Sor  Zs0  Futás  Ragadozók kihaltak  Zsákmány kihalt  MaxT-ig  T medián  T alsó kvartilis  T felső kvartilis\n"
              "  1    1      4                   1                1        2    >= 250               175             >= 300\n"
              " 12   12      1                   0                0        1    >= 300            >= 300             >= 300\n");
}

TEST(Grafikon, SurvivalCurvesAxesAndKey)
{
    const auto Sorok = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n20;20;40;150;0.3|0.5;0.05;0.5;0.0625;1000|600\n");
    // Row 1 (MaxT 1000): one run dies out at 250, three reach the end; row 4 (MaxT 600): all die out by 500.
    std::vector<TSorFutasai> Futasok = {
        {1, {{250, VEGE_RAGADOZOK, 0, 9, 1, 1}, {1000, VEGE_MAXT, 3, 9, 1, 1}, {1000, VEGE_MAXT, 3, 9, 1, 1},
             {1000, VEGE_MAXT, 3, 9, 1, 1}}},
        {4, {{100, VEGE_ZSAKMANY, 3, 0, 1, 1}, {500, VEGE_RAGADOZOK, 0, 9, 1, 1}}},
    };
    // The plot's frame is x 64..1160, y 48..608: time t of the 1094 columns inside stands at 65 + t / MaxT * 1094
    // (log10 t / log10 MaxT on a logarithmic axis), a share p at 607 - p * 558. Below it the key, a line per row.
    GrafikonRajzolas(Sorok, Futasok, {});
    ASSERT_EQ(GetMaxX(), 1199);
    ASSERT_EQ(GetMaxY(), 759);
    EXPECT_EQ(KepPont(0, 0), 0);  // black
    EXPECT_EQ(KepPont(65 + 985, 607 - 419), 14);  // row 1 at 75 % at t = 900: yellow, the first colour on black
    EXPECT_TRUE(AttekintettKep(VADONLES_TESZT_KEPEK "/grafikon.png", Kepkocka(), 1200, 760));
    // On white, with a logarithmic axis: row 4 at 50 % at t = 300, in dark red, the second colour on white.
    GrafikonRajzolas(Sorok, Futasok, {.Vilagos = true, .LogIdo = true});
    EXPECT_EQ(KepPont(0, 0), 15);
    EXPECT_EQ(KepPont(65 + 903, 607 - 279), 4);
    EXPECT_EQ(KepPont(65 + 903, 607 - 419), 1);  // row 1 at 75 % (one run ended at 250), in dark blue
    // The SVG of the same chart: its size, the curves as lines in their colours, the texts in UTF-8.
    const TMunkakonyvtar Munka;
    ASSERT_TRUE(GrafikonMentes("tuleles.SVG"));
    const std::string Svg = Munka.Tartalom("tuleles.SVG");
    EXPECT_TRUE(Svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"760\""));
    EXPECT_NE(Svg.find("<polyline points=\"65,49 940,49 940,188 "), std::string::npos) << Svg.substr(0, 2000);
    EXPECT_NE(Svg.find("stroke=\"#AA0000\""), std::string::npos);
    EXPECT_NE(Svg.find(">Mindkét faj él: a futások aránya az idő függvényében</text>"), std::string::npos);
    EXPECT_TRUE(Svg.ends_with("</svg>\n"));
    EXPECT_FALSE(GrafikonMentes("nincs/ilyen.svg"));
}

}  // namespace
