// The experiment program's parts: table, runs, summary, survival curve, charts, hash and provenance record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Ciklusok.h"
#include "Eredet.h"
#include "Futas.h"
#include "Grafikon.h"
#include "Idosor.h"
#include "Kimenetek.h"
#include "Okok.h"
#include "Osszegzes.h"
#include "Periodus.h"
#include "Rajzlap.h"
#include "Sha256.h"
#include "Szinskala.h"
#include "Tabla.h"
#include "Tuleles.h"
#include "kodlap.h"
#include "munkakonyvtar.h"
#include "png_olvasas.h"
#include "verzio.h"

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
    std::string Hiba, Tartalom;
    EXPECT_FALSE(TablaOlvasas("/nincs/ilyen.csv", Tartalom, Sorok, Hiba));
    EXPECT_EQ(Cp852BolUtf8(Hiba), "/nincs/ilyen.csv: a táblázat nem olvasható");
    EXPECT_FALSE(TablaOlvasas("/", Tartalom, Sorok, Hiba));  // a folder opens but cannot be read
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

TEST(Osszegzes, TheTableWithTheMedianItsIntervalAndTheTests)
{
    EXPECT_EQ(Kvantilis({1, 2, 3, 4}, 0.25), 1.75);
    EXPECT_EQ(Kvantilis({1, 2, 3, 4}, 0.5), 2.5);
    EXPECT_EQ(Kvantilis({7}, 0.75), 7);
    EXPECT_TRUE(AlsoKorlat(4, 2, 0.5));
    EXPECT_FALSE(AlsoKorlat(4, 2, 0.25));
    // Rows 1 and 12 differ only in Zs0. Two of row 1's four runs reached MaxT = 300 alive: its Kaplan-Meier median
    // is the middle of the stretch at 1/2, from 200 to the last end time, and its interval's upper bound not reached;
    // row 12's one run reached nothing. Row 12 is tested against row 1; the test across all rows is the same here.
    const auto Sorok = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n10;10;1;1..12;0.5;0.5;0.5;0.5;300\n");
    const std::vector<TSorFutasai> Futasok = {
        {1, {{100, VEGE_RAGADOZOK, 0, 5, 1, 1}, {300, VEGE_MAXT, 1, 1, 1, 1}, {200, VEGE_ZSAKMANY, 5, 0, 1, 1},
             {300, VEGE_MAXT, 1, 1, 1, 1}}},
        {12, {{300, VEGE_MAXT, 1, 1, 1, 1}}},
    };
    EXPECT_EQ(Cp852BolUtf8(OsszegzoTabla(Sorok, Futasok)),
              "Sor  Zs0  Futás  Ra kihalt  Zs kihalt  MaxT-ig  T medián (95 %)       p\n"
              "  1    1      4          1          1        2   250 (100->300)\n"
              " 12   12      1          0          0        1            > 300  0.4452\n"
              "p: log-rank próba az első sorral szemben\n"
              "Minden sor együtt: khi-négyzet = 0.6, szf = 1, p = 0.4452\n");
    // One row: no tests.
    EXPECT_EQ(Cp852BolUtf8(OsszegzoTabla(Sorok, {Futasok[0]})),
              "Sor  Futás  Ra kihalt  Zs kihalt  MaxT-ig  T medián (95 %)  p\n"
              "  1      4          1          1        2   250 (100->300)\n");
    // Rows 1 and 384 differ in six entries: too wide for a terminal, the entries and the results stand apart.
    const auto Szeles = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n"
                                "10;10|12;1;1..12;0.5|0.25;0.5|0.125;0.5|0.0625;0.5|0.03125;300|100000\n");
    const std::vector<TSorFutasai> KetSor = {{1, Futasok[0].Eredmenyek}, {384, Futasok[0].Eredmenyek}};
    EXPECT_EQ(Cp852BolUtf8(OsszegzoTabla(Szeles, KetSor)),
              "Sor  Zs0  RaSz    RaH    ZsSz      ZsH    MaxT\n"
              "  1    1   0.5    0.5     0.5      0.5     300\n"
              "384   12  0.25  0.125  0.0625  0.03125  100000\n"
              "\n"
              "Sor  Futás  Ra kihalt  Zs kihalt  MaxT-ig  T medián (95 %)       p\n"
              "  1      4          1          1        2   250 (100->300)\n"
              "384      4          1          1        2   250 (100->300)  1.0000\n"
              "p: log-rank próba az első sorral szemben\n"
              "Minden sor együtt: khi-négyzet = 0.0, szf = 1, p = 1.0000\n");
}

TEST(Osszegzes, TheFileHoldsTheSameFiguresAsALongTable)
{
    // Row 1 has two runs censored at MaxT = 300 and two that ended before; row 12 one censored run. The figures
    // themselves are checked against R (tuleles_teszt.cpp); here the lines: their order, the row's entries before
    // them, an empty figure with AlsoKorlat 1 where a quantile was not reached, the tests on the first row
    // (across all rows) and on the others (against the first), and the times of the curves.
    const auto Sorok = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n10;10;1;1..12;0.5;0.5;0.5;0.5;300\n");
    const std::vector<TSorFutasai> Futasok = {
        {1, {{100, VEGE_RAGADOZOK, 0, 5, 1, 1}, {300, VEGE_MAXT, 1, 1, 1, 1}, {200, VEGE_ZSAKMANY, 5, 0, 1, 1},
             {300, VEGE_MAXT, 1, 1, 1, 1}}},
        {12, {{300, VEGE_MAXT, 1, 1, 1, 1}}},
    };
    const std::string Fajl = OsszegzoFajl(Sorok, Futasok);
    const std::string Fejlec = "Sor;N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT;Statisztika;Ertek;AlsoKorlat\r\n";
    ASSERT_EQ(Fajl.substr(0, Fejlec.size()), Fejlec);
    std::map<std::string, std::vector<std::string>> Soronkent;  // the lines after the row's entries, by the entries
    for (size_t Hol = Fejlec.size(); Hol < Fajl.size();) {
        const size_t Vege = Fajl.find("\r\n", Hol);
        ASSERT_NE(Vege, std::string::npos);
        const std::string Sor = Fajl.substr(Hol, Vege - Hol);
        const size_t Nev = Sor.find(";300;") + 5;
        Soronkent[Sor.substr(0, Nev)].push_back(Sor.substr(Nev));
        Hol = Vege + 2;
    }
    const std::vector<std::string>& Elso = Soronkent["1;10;10;1;1;0.5;0.5;0.5;0.5;300;"];
    const std::vector<std::string>& Masik = Soronkent["12;10;10;1;12;0.5;0.5;0.5;0.5;300;"];
    ASSERT_EQ(Soronkent.size(), 2u);
    const std::vector<std::string> ELEJE = {
        "Futasok;4;0", "RagadozokKihaltak;1;0", "ZsakmanyKihalt;1;0", "MaxTig;2;0", "RagadozokKihaltakArany;0.25;0",
        "RagadozokKihaltakAranyAlso;0.006309463209709865;0", "RagadozokKihaltakAranyFelso;0.8058795503167564;0",
        "ZsakmanyKihaltArany;0.25;0", "ZsakmanyKihaltAranyAlso;0.006309463209709865;0",
        "ZsakmanyKihaltAranyFelso;0.8058795503167564;0", "TMedian;250;1", "TAlsoKvartilis;175;0", "TFelsoKvartilis;300;1",
        "TMedianKM;250;0", "TMedianKMAlso;100;0", "TMedianKMFelso;;1", "TAlsoKvartilisKM;150;0",
        "TAlsoKvartilisKMAlso;100;0", "TAlsoKvartilisKMFelso;;1", "TFelsoKvartilisKM;;1", "TFelsoKvartilisKMAlso;100;0",
        "TFelsoKvartilisKMFelso;;1", "LogRangMindChi2;0.5827338129496403;0", "LogRangMindSzf;1;0",
        "LogRangMindP;0.4452427442174438;0"};
    // At 10, 100 and MaxT: the survival with its band, then each way's cumulative incidence with its band.
    const std::vector<std::string> IDOBEN = {"Tuleles", "TulelesAlso", "TulelesFelso", "RagadozokCIF",
                                              "RagadozokCIFAlso", "RagadozokCIFFelso", "ZsakmanyCIF",
                                              "ZsakmanyCIFAlso", "ZsakmanyCIFFelso"};
    ASSERT_EQ(Elso.size(), ELEJE.size() + 3 * IDOBEN.size());
    EXPECT_EQ(std::vector<std::string>(Elso.begin(), Elso.begin() + long(ELEJE.size())), ELEJE);
    size_t K = ELEJE.size();
    for (const char* Ido : {"@10;", "@100;", "@300;"})
        for (const std::string& Nev : IDOBEN) EXPECT_EQ(Elso[K++].substr(0, Nev.size() + std::strlen(Ido)), Nev + Ido);
    EXPECT_EQ(Elso[ELEJE.size() + 9], "Tuleles@100;0.75;0");
    EXPECT_EQ(Elso[ELEJE.size() + 18], "Tuleles@300;0.5;0");
    // Row 12's one run alive throughout: nothing reached, the exact bands of 1 run of 1, the test against row 1.
    for (const char* Sor : {"TMedianKM;;1", "TMedianKMAlso;;1", "TFelsoKvartilisKMFelso;;1", "LogRangChi2;0.5827338129496403;0",
                            "LogRangP;0.4452427442174438;0", "TulelesAlso@300;0.025;0", "ZsakmanyCIFFelso@300;0.975;0",
                            "RagadozokKihaltakAranyFelso;0.9749999999999999;0"})
        EXPECT_NE(std::find(Masik.begin(), Masik.end(), Sor), Masik.end()) << Sor;
    EXPECT_EQ(std::count_if(Masik.begin(), Masik.end(), [](const std::string& S) { return S.starts_with("LogRangMind"); }), 0);
}

TEST(Osszegzes, CyclesQuartilesOverTheRunsMeasured)
{
    // Row 1: three runs measured (periods 300, 500, 400), one not; row 2: series seen, none measured; row 3: no
    // series, no cycle lines.
    const auto Sorok = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n10;10;1;1..3;0.5;0.5;0.5;0.5;300\n");
    const TEredmeny E = {300, VEGE_MAXT, 1, 1, 1, 1};
    const std::vector<TSorFutasai> Futasok = {
        {1, {E, E, E, E}, {{300, 10, true}, {0, 0, false}, {500, 30, true}, {400, 20, true}}},
        {2, {E}, {{0, 0, false}}},
        {3, {E}},
    };
    std::string Ciklus[4];
    const std::string Fajl = OsszegzoFajl(Sorok, Futasok);
    for (size_t Hol = Fajl.find(";Ciklus"); Hol != std::string::npos; Hol = Fajl.find(";Ciklus", Hol + 1))
        Ciklus[Fajl[Fajl.rfind("\n", Hol) + 1] - '0'] += Fajl.substr(Hol + 1, Fajl.find('\r', Hol) - Hol - 1) + " ";
    EXPECT_EQ(Ciklus[1], "CiklusMert;3;0 CiklusPeriodus;400;0 CiklusPeriodusAlsoKvartilis;350;0 "
                         "CiklusPeriodusFelsoKvartilis;450;0 CiklusAmplitudo;20;0 CiklusAmplitudoAlsoKvartilis;15;0 "
                         "CiklusAmplitudoFelsoKvartilis;25;0 ");
    EXPECT_EQ(Ciklus[2], "CiklusMert;0;0 CiklusPeriodus;;0 CiklusPeriodusAlsoKvartilis;;0 CiklusPeriodusFelsoKvartilis;;0 "
                         "CiklusAmplitudo;;0 CiklusAmplitudoAlsoKvartilis;;0 CiklusAmplitudoFelsoKvartilis;;0 ");
    EXPECT_EQ(Ciklus[3], "");
}

TEST(Tuleles, KaplanMeierWithGreenwoodsBandWorkedByHand)
{
    // Six runs: deaths at 10, 20, 20 and 30, censored at 25 and 40. At 10: 1 of 6 at risk dies, S = 5/6; at 20:
    // 2 of 5, S = 5/6 * 3/5 = 1/2; at 30: 1 of 2, S = 1/4. Greenwood's sum: 1/(6*5) = 1/30, + 2/(5*3) = 1/6,
    // + 1/(2*1) = 2/3. The band at 20: se = sqrt(1/6) / -ln(1/2) = 0.588982, S^exp(+-1.959964 * se): 0.5^3.171985
    // = 0.110948 and 0.5^(1 / 3.171985) = 0.803709.
    const std::vector<TEredmeny> Futasok = {{20, VEGE_RAGADOZOK, 0, 1, 1, 1}, {25, VEGE_MAXT, 1, 1, 1, 1},
                                            {10, VEGE_ZSAKMANY, 1, 0, 1, 1},  {40, VEGE_MAXT, 1, 1, 1, 1},
                                            {30, VEGE_RAGADOZOK, 0, 1, 1, 1}, {20, VEGE_ZSAKMANY, 1, 0, 1, 1}};
    const auto Gorbe = KaplanMeier(Futasok);
    ASSERT_EQ(Gorbe.size(), 4u);
    const struct {
        int64_t T;
        double S, Also, Felso;
    } VART[] = {{0, 1, 0.540742, 1}, {10, 5.0 / 6, 0.273123, 0.974712}, {20, 0.5, 0.110948, 0.803709},
                {30, 0.25, 0.012310, 0.645949}};
    for (size_t K = 0; K < Gorbe.size(); ++K) {
        EXPECT_EQ(Gorbe[K].T, VART[K].T);
        EXPECT_NEAR(Gorbe[K].S, VART[K].S, 1e-12);
        EXPECT_NEAR(Gorbe[K].Also, VART[K].Also, 1e-6) << K;
        EXPECT_NEAR(Gorbe[K].Felso, VART[K].Felso, 1e-6) << K;
    }
    EXPECT_EQ(TulelesIdoben(Gorbe, 9.9).S, 1);
    EXPECT_EQ(TulelesIdoben(Gorbe, 29).S, 0.5);
    EXPECT_EQ(TulelesIdoben(Gorbe, 1e9).S, 0.25);  // the last run was censored: the curve stays
    // Every run died out: 0 from the last death, with the exact bound of 0 runs of 2 alive, 1 - 0.025^(1/2).
    const auto Mind = KaplanMeier({{5, VEGE_RAGADOZOK, 0, 1, 1, 1}, {7, VEGE_RAGADOZOK, 0, 1, 1, 1}});
    const TTulelesLepes Vege = TulelesIdoben(Mind, 7);
    EXPECT_EQ(Vege.S, 0);
    EXPECT_EQ(Vege.Also, 0);
    EXPECT_NEAR(Vege.Felso, 0.841886, 1e-6);
}

TEST(Szinskala, ALightnessThatOnlyGrowsAndEndsThatHold)
{
    EXPECT_EQ(SkalaSzin(-1), SkalaSzin(0));
    EXPECT_EQ(SkalaSzin(2), SkalaSzin(1));
    const auto Luma = [](uint32_t Sz) { return 0.299 * (Sz >> 16) + 0.587 * ((Sz >> 8) & 0xFF) + 0.114 * (Sz & 0xFF); };
    // Printed in grey the order stays: the luma rises all along.
    double Elozo = -1;
    for (int K = 0; K <= 200; ++K) {
        EXPECT_GT(Luma(SkalaSzin(K / 200.0)), Elozo) << K;
        Elozo = Luma(SkalaSzin(K / 200.0));
    }
    // On white its light end still stands out as a line; on black its dark end.
    EXPECT_LT(Luma(HatterenSkalaSzin(1, true)), 155);
    EXPECT_GT(Luma(HatterenSkalaSzin(0, false)), 50);
}

// The elements of an SVG with attribute Jel="Ertek": each one's text up to its closing ">".
std::vector<std::string> SvgElemek(const std::string& Svg, const std::string& Jel)
{
    std::vector<std::string> Elemek;
    for (size_t Hol = Svg.find(" " + Jel + "=\""); Hol != std::string::npos; Hol = Svg.find(" " + Jel + "=\"", Hol + 1))
        Elemek.push_back(Svg.substr(Svg.rfind('<', Hol), Svg.find('>', Hol) + 1 - Svg.rfind('<', Hol)));
    return Elemek;
}

// An attribute's value in an element.
std::string Tulajdonsag(const std::string& Elem, const std::string& Nev)
{
    const size_t Hol = Elem.find(" " + Nev + "=\"");
    if (Hol == std::string::npos) return "";
    const size_t Eleje = Hol + Nev.size() + 3;
    return Elem.substr(Eleje, Elem.find('"', Eleje) - Eleje);
}

// The points of a polyline or polygon.
std::vector<std::pair<double, double>> SvgPontok(const std::string& Elem)
{
    std::vector<std::pair<double, double>> P;
    std::istringstream Be(Tulajdonsag(Elem, "points"));
    for (std::string Pont; Be >> Pont;) P.emplace_back(std::stod(Pont), std::stod(Pont.substr(Pont.find(',') + 1)));
    return P;
}

// The texts of an SVG in order.
std::vector<std::string> SvgSzovegek(const std::string& Svg)
{
    std::vector<std::string> Szovegek;
    for (size_t Hol = Svg.find("<text"); Hol != std::string::npos; Hol = Svg.find("<text", Hol + 1)) {
        const size_t Eleje = Svg.find('>', Hol) + 1;
        Szovegek.push_back(Svg.substr(Eleje, Svg.find("</text>", Eleje) - Eleje));
    }
    return Szovegek;
}

// The chart's SVG checked for print by the script beside the tests (it parses, has a viewBox and its size in pt,
// every text at least 8 pt; with Szurke every two rows' curves differ in grey or dash).
::testing::AssertionResult NyomtathatoSvg(const std::string& Fajl, bool Szurke)
{
    const std::string Parancs = std::string("python3 " VADONLES_TESZT_KEPEK "/../svg_ellenorzes.py ") + (Szurke ? "--szurke " : "") +
                                Fajl + " 2>&1";
    std::FILE* Cso = popen(Parancs.c_str(), "r");
    std::string Ki;
    for (char Puffer[4096]; const size_t Db = std::fread(Puffer, 1, sizeof Puffer, Cso);) Ki.append(Puffer, Db);
    if (pclose(Cso) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Ki;
}

// Whether the SVG is the reviewed one kept in the tree; where not, it is saved beside the test as <name>_most.svg,
// so that a look shows what changed (and, once reviewed, it can take the old one's place).
::testing::AssertionResult AttekintettSvg(const std::string& Nev, const std::string& Svg)
{
    std::ifstream Be(std::string(VADONLES_TESZT_KEPEK "/") + Nev, std::ios::binary);
    const std::string Attekintett((std::istreambuf_iterator<char>(Be)), std::istreambuf_iterator<char>());
    if (Attekintett == Svg) return ::testing::AssertionSuccess();
    const std::string Most = Nev.substr(0, Nev.rfind('.')) + "_most.svg";
    std::ofstream(Most, std::ios::binary) << Svg;
    return ::testing::AssertionFailure() << Nev << " differs; the chart as it is now: " << std::filesystem::absolute(Most);
}

// The survival chart's fixture: row 1 (MaxT 1000): one run dies out at 250, three reach the end; row 4 (MaxT 600):
// both die out, by 500.
const std::vector<TSorFutasai> TULELES_FUTASOK = {
    {1, {{250, VEGE_RAGADOZOK, 0, 9, 1, 1}, {1000, VEGE_MAXT, 3, 9, 1, 1}, {1000, VEGE_MAXT, 3, 9, 1, 1},
         {1000, VEGE_MAXT, 3, 9, 1, 1}}},
    {4, {{100, VEGE_ZSAKMANY, 3, 0, 1, 1}, {500, VEGE_RAGADOZOK, 0, 9, 1, 1}}},
};
constexpr const char* TULELES_TABLA = "N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n20;20;40;150;0.3|0.5;0.05;0.5;0.0625;1000|600\n";

TEST(Grafikon, SurvivalCurvesBandsMarksAtRiskTableAndKeyForPrint)
{
    const auto Sorok = Olvasas(TULELES_TABLA);
    GrafikonRajzolas(Sorok, TULELES_FUTASOK, {});
    const std::string Svg = RajzlapSvg();
    EXPECT_TRUE(AttekintettSvg("tuleles.svg", Svg));
    const TMunkakonyvtar Munka;
    ASSERT_TRUE(RajzlapMentes("tuleles.SVG"));
    EXPECT_EQ(Munka.Tartalom("tuleles.SVG"), Svg);
    EXPECT_TRUE(NyomtathatoSvg("tuleles.SVG", true));
    // White by default, 480 pt wide; two entries differ: distinct colours, each its own dash.
    EXPECT_TRUE(Svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"480pt\" height=\"")) << Svg.substr(0, 300);
    EXPECT_NE(Svg.find(" viewBox=\"0 0 1200 "), std::string::npos);
    EXPECT_NE(Svg.find("<rect x=\"0\" y=\"0\" width=\"1200\" height=\""), std::string::npos);
    EXPECT_NE(Svg.find(" fill=\"#FFFFFF\"/>"), std::string::npos);
    const auto Gorbek = SvgElemek(Svg, "data-sor");
    ASSERT_EQ(Gorbek.size(), 2u);
    EXPECT_EQ(Tulajdonsag(Gorbek[0], "data-sor"), "1");
    EXPECT_NE(Tulajdonsag(Gorbek[0], "stroke") + Tulajdonsag(Gorbek[0], "stroke-dasharray"),
              Tulajdonsag(Gorbek[1], "stroke") + Tulajdonsag(Gorbek[1], "stroke-dasharray"));
    // Row 1 from 100 % steps down to 75 % at 250 and runs on to 1000; row 4 ends at 0 % at 600, two thirds across.
    const auto Egy = SvgPontok(Gorbek[0]), Negy = SvgPontok(Gorbek[1]);
    ASSERT_EQ(Egy.size(), 4u);
    const double Y100 = Egy[0].second, Y0 = Negy.back().second, X0 = Egy[0].first, X1000 = Egy.back().first;
    EXPECT_NEAR((Y0 - Egy.back().second) / (Y0 - Y100), 0.75, 0.01);
    EXPECT_NEAR((Egy[1].first - X0) / (X1000 - X0), 0.25, 0.01);
    EXPECT_NEAR((Negy.back().first - X0) / (X1000 - X0), 0.6, 0.01);
    // Row 4's band at 0 % has the width the summary gives it: the exact binomial bound of 0 runs alive of 2.
    double Teteje = Y0;
    for (const auto& [X, Y] : SvgPontok(SvgElemek(Svg, "data-sav")[1]))
        if (X == Negy.back().first) Teteje = std::min(Teteje, Y);
    EXPECT_NEAR((Y0 - Teteje) / (Y0 - Y100), 1 - std::sqrt(0.025), 0.01);
    // A mark where row 1's runs reached MaxT alive, none on row 4.
    const auto Jelek = SvgElemek(Svg, "data-cenzura");
    ASSERT_EQ(Jelek.size(), 1u);
    EXPECT_EQ(Tulajdonsag(Jelek[0], "data-cenzura"), "1");
    EXPECT_EQ(std::stod(Tulajdonsag(Jelek[0], "x1")), X1000);
    // The runs at risk at the ticks 0, 200 .. 1000: row 4's end at 600.
    const auto Szovegek = SvgSzovegek(Svg);
    const auto Tabla = std::find(Szovegek.begin(), Szovegek.end(), "Futások kockázatban (T-kor még tartanak):");
    ASSERT_NE(Tabla, Szovegek.end());
    EXPECT_EQ(std::vector<std::string>(Tabla + 1, Tabla + 13),
              (std::vector<std::string>{"1.", "4", "4", "3", "3", "3", "3", "4.", "2", "1", "1", "0"}));
    for (const std::string Szoveg : {"N=20  M=20  Ra0=40  Zs0=150  RaH=0.05  ZsSz=0.5  ZsH=0.0625",
                                      "4. RaSz=0.5 MaxT=600 (2 futás)", "Mindkét faj él: a futások aránya az idő függvényében"})
        EXPECT_NE(std::find(Szovegek.begin(), Szovegek.end(), Szoveg), Szovegek.end()) << Szoveg;
    EXPECT_TRUE(Svg.ends_with("</svg>\n"));
    // Dark where asked, with a logarithmic axis from the first end, 100: its first tick.
    GrafikonRajzolas(Sorok, TULELES_FUTASOK, {.Vilagos = false, .LogIdo = true});
    EXPECT_NE(RajzlapSvg().find("<rect x=\"0\" y=\"0\" width=\"1200\" height=\"") , std::string::npos);
    EXPECT_NE(RajzlapSvg().find(" fill=\"#000000\"/>"), std::string::npos);
    const auto LogSzovegek = SvgSzovegek(RajzlapSvg());
    EXPECT_EQ(*(std::find(LogSzovegek.begin(), LogSzovegek.end(), "100 %") + 1), "100");
}

TEST(Grafikon, SavedAsSvgPdfAndPngAt300Dpi)
{
    GrafikonRajzolas(Olvasas(TULELES_TABLA), TULELES_FUTASOK, {});
    const std::string& Svg = RajzlapSvg();
    const int Mag = std::stoi(Svg.substr(Svg.find("viewBox=\"0 0 1200 ") + 18));
    ASSERT_EQ(Mag % 3, 0);
    const TMunkakonyvtar Munka;
    ASSERT_TRUE(RajzlapMentes("t.png"));
    TPngKep Kep;
    PngOlvasas("t.png", Kep);
    ASSERT_TRUE(Kep.Olvashato);
    EXPECT_EQ(Kep.Szel, 2000u);
    EXPECT_EQ(Kep.Mag, png_uint_32(Mag * 5 / 3));
    // 300 dpi recorded: 11811 pixels a metre both ways.
    const std::string Png = Munka.Tartalom("t.png");
    EXPECT_EQ(Png.substr(Png.find("pHYs"), 13), std::string("pHYs\0\0\x2E\x23\0\0\x2E\x23\x01", 13));
    ASSERT_TRUE(RajzlapMentes("t.pdf"));
    EXPECT_TRUE(Munka.Tartalom("t.pdf").starts_with("%PDF-"));
    for (const std::string Nev : {"nincs/ilyen.svg", "nincs/ilyen.png", "nincs/ilyen.pdf"}) EXPECT_FALSE(RajzlapMentes(Nev)) << Nev;
}

TEST(Grafikon, EveryRowACurveThatNoOtherLooksLike)
{
    // 61 values of one swept entry: on the ordered scale, keyed by the scale. Two entries over 61 rows: the scale
    // by row. Values that repeat, and more rows than distinct colours: told apart by their line style. Few rows
    // print apart in grey too.
    const struct {
        std::string Tabla;
        size_t Gorbek;
        std::string Kulcs;  // UTF-8
    } ESETEK[] = {
        {"10;10;1;1;0..0.6:0.01;0.5;0.5;0.5", 61, "RaSz"},
        {"10;10;1;1;0..0.6:0.01;0.5|0.6;0.5;0.5\n10;10;1;1;0.5;0.5;0.5;0.5", 123, "Sor"},
        {"10..13;10..16;1;1;0.5;0.5;0.5;0.5", 28, "28. N=13 M=16 (1 futás)"},
        {"10;10;1;1;0.5|0.6|0.5|0.5;0.5;0.5;0.5", 4, "3. RaSz=0.5 (1 futás)"},
        {"10;10;1;1;0.2..0.8:0.1;0.5;0.5;0.5", 7, "7. RaSz=0.8 (1 futás)"},
        {"10..11;10..13;1;1;0.5;0.5;0.5;0.5", 8, "8. N=11 M=13 (1 futás)"},
    };
    const TMunkakonyvtar Munka;
    for (const auto& E : ESETEK) {
        const auto Sorok = Olvasas(FEJ + E.Tabla + "\n");
        std::vector<TSorFutasai> Futasok;
        for (size_t K = 0; K < Sorok.size(); ++K)
            Futasok.push_back({int(K + 1), {{int64_t(100 + K), VEGE_RAGADOZOK, 0, 1, 1, 1}}});
        GrafikonRajzolas(Sorok, Futasok, {});
        ASSERT_TRUE(RajzlapMentes("sok.svg"));
        if (E.Gorbek <= 8) {
            EXPECT_TRUE(NyomtathatoSvg("sok.svg", true)) << E.Tabla;
        }
        const std::string Svg = Munka.Tartalom("sok.svg");
        const auto Gorbek = SvgElemek(Svg, "data-sor");
        ASSERT_EQ(Gorbek.size(), E.Gorbek) << E.Tabla;
        std::vector<std::string> Kulsok;
        for (size_t K = 0; K < Gorbek.size(); ++K) {
            EXPECT_EQ(Tulajdonsag(Gorbek[K], "data-sor"), std::to_string(K + 1));
            Kulsok.push_back(Tulajdonsag(Gorbek[K], "stroke") + Tulajdonsag(Gorbek[K], "stroke-dasharray"));
        }
        std::sort(Kulsok.begin(), Kulsok.end());
        EXPECT_EQ(std::adjacent_find(Kulsok.begin(), Kulsok.end()), Kulsok.end()) << E.Tabla;
        const auto Szovegek = SvgSzovegek(Svg);
        EXPECT_NE(std::find(Szovegek.begin(), Szovegek.end(), E.Kulcs), Szovegek.end()) << E.Tabla;
    }
    // The fourth: rows 1 and 3 of the same value have its colour, in two line styles.
    GrafikonRajzolas(Olvasas(FEJ + ESETEK[3].Tabla + "\n"), {{1, {}}, {2, {}}, {3, {}}, {4, {}}}, {});
    const auto Gorbek = SvgElemek(RajzlapSvg(), "data-sor");
    EXPECT_EQ(Tulajdonsag(Gorbek[0], "stroke"), Tulajdonsag(Gorbek[2], "stroke"));
    EXPECT_NE(Tulajdonsag(Gorbek[0], "stroke-dasharray"), Tulajdonsag(Gorbek[2], "stroke-dasharray"));
}

TEST(Okok, EachWayOfDyingOutItsPlotWithBands)
{
    // Four runs: the predators die out at 100 and 200, the prey at 300, one reaches MaxT 1000 alive.
    const auto Sorok = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n20;20;40;150;0.3;0.05;0.5;0.0625;1000\n");
    const std::vector<TSorFutasai> Futasok = {{1,
                                               {{100, VEGE_RAGADOZOK, 0, 9, 1, 1}, {200, VEGE_RAGADOZOK, 0, 9, 1, 1},
                                                {300, VEGE_ZSAKMANY, 3, 0, 1, 1}, {1000, VEGE_MAXT, 3, 9, 1, 1}}}};
    OkokRajzolas(Sorok, Futasok, {});
    const TMunkakonyvtar Munka;
    ASSERT_TRUE(RajzlapMentes("okok.svg"));
    EXPECT_TRUE(NyomtathatoSvg("okok.svg", true));
    const std::string& Svg = RajzlapSvg();
    const auto Gorbek = SvgElemek(Svg, "data-sor");
    ASSERT_EQ(Gorbek.size(), 2u);
    EXPECT_EQ(Tulajdonsag(Gorbek[0], "data-sor"), "1-ra");
    EXPECT_EQ(Tulajdonsag(Gorbek[1], "data-sor"), "1-zs");
    // From 0 the predators' curve rises to a half, the prey's to a quarter, each in its own plot.
    const auto Ra = SvgPontok(Gorbek[0]), Zs = SvgPontok(Gorbek[1]);
    EXPECT_EQ(Ra[0].second, Zs[0].second);
    EXPECT_NEAR((Ra[0].second - Ra.back().second) / (Zs[0].second - Zs.back().second), 2, 1e-2);
    EXPECT_LT(Ra.back().first, Zs[0].first);
    EXPECT_EQ(SvgElemek(Svg, "data-sav").size(), 2u);
    EXPECT_EQ(SvgElemek(Svg, "data-cenzura").size(), 2u);
    const auto Szovegek = SvgSzovegek(Svg);
    for (const std::string Szoveg : {"Ragadozók kihaltak", "Zsákmány kihalt", "1. (4 futás)"})
        EXPECT_NE(std::find(Szovegek.begin(), Szovegek.end(), Szoveg), Szovegek.end()) << Szoveg;
    // No rows at all (the class board's chart before any run): the charts still whole.
    OkokRajzolas(Sorok, {}, {});
    EXPECT_TRUE(RajzlapSvg().ends_with("</svg>\n"));
    GrafikonRajzolas(Sorok, {}, {});
    EXPECT_TRUE(RajzlapSvg().ends_with("</svg>\n"));
}

// A run's time series lines: Sor 1, its replicate, and {T, predators, prey} at each line.
std::string CiklusFutas(int64_t Ismetles, const std::vector<std::array<int64_t, 3>>& Sorai)
{
    std::string Ki;
    for (const auto& [T, Ra, Zs] : Sorai) IdosorSor(Ki, 1, Ismetles, uint32_t(5488 + Ismetles), T, Ra, Zs, double(Ra), double(Zs));
    return Ki;
}

// The element of an SVG whose attribute Jel is Ertek.
std::string SvgElem(const std::string& Svg, const std::string& Jel, const std::string& Ertek)
{
    for (const std::string& E : SvgElemek(Svg, Jel))
        if (Tulajdonsag(E, Jel) == Ertek) return E;
    return "";
}

TEST(Ciklusok, EveryRunUnderTheMedianPaleAndMarkedWhereFewerThanHalfGoOn)
{
    // Five runs, a line every 200 up to MaxT 800: two live throughout, one dies out at 300, two at 500. At 200 the
    // predators of the five are 10, 20, 60, 30 and 40 (median 30), the prey always 100, the top of the axis. At 600
    // only two of five go on: the mark, and the medians pale from there.
    const auto Sorok = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n20;20;40;100;0.5;0.05;0.5;0.0625;5;800\n");
    const int64_t RA[] = {10, 20, 60, 30, 40};
    for (int64_t I = 1; I <= 5; ++I) {
        std::vector<std::array<int64_t, 3>> Sorai = {{0, 40, 100}, {200, RA[I - 1], 100}};
        if (I == 3) Sorai.push_back({300, 0, 100});
        for (int64_t T = 400; I != 3 && T <= (I <= 2 ? 800 : 400); T += 200) Sorai.push_back({T, 5, 100});
        if (I >= 4) Sorai.push_back({500, 5, 0});
        CiklusFelvetel(Sorok, CiklusFutas(I, Sorai));
    }
    CiklusRajzolas(Sorok, true);
    const TMunkakonyvtar Munka;
    ASSERT_TRUE(RajzlapMentes("ciklus.svg"));
    EXPECT_TRUE(NyomtathatoSvg("ciklus.svg", false));
    const std::string& Svg = RajzlapSvg();
    // The time plot runs from x 80 to 780 over 0..800: the times at 80, 255, 430, 605 and 780.
    const auto Median = SvgPontok(SvgElem(Svg, "data-median", "1-ra")), Fele = SvgPontok(SvgElem(Svg, "data-median-fele", "1-ra"));
    ASSERT_EQ(Median.size(), 4u) << Svg.substr(0, 3000);
    EXPECT_EQ(Median[3].first, 605);
    ASSERT_EQ(Fele.size(), 2u);
    EXPECT_EQ(Fele[0], Median[3]);
    EXPECT_EQ(Fele[1].first, 780);
    EXPECT_NE(Svg.find("<g data-fele=\"1\">\n<line x1=\"605\""), std::string::npos);
    // The prey's median at the axis's top, 140 units over its foot; the predators' at 200 at 30 of 100.
    const auto Zsakmany = SvgPontok(SvgElem(Svg, "data-median", "1-zs"));
    ASSERT_FALSE(Zsakmany.empty());
    EXPECT_EQ(Median[1].second, Zsakmany[0].second + 140 - 42);
    // Every run a thin line as far as both its species lived; the predators dashed, the prey not, in greys apart.
    for (int64_t I = 1; I <= 5; ++I)
        EXPECT_EQ(SvgPontok(SvgElem(Svg, "data-futas", "1-ra-" + std::to_string(I))).size(), size_t(I <= 2 ? 5 : I == 3 ? 2 : 3));
    const auto Szurke = [](const std::string& Kod) {
        const uint32_t C = uint32_t(std::stoul(Kod.substr(1), nullptr, 16));
        return 0.299 * (C >> 16) + 0.587 * ((C >> 8) & 0xFF) + 0.114 * (C & 0xFF);
    };
    for (const auto& [Jel, Ra, Zs] : {std::array<std::string, 3>{"data-median", "1-ra", "1-zs"}, {"data-futas", "1-ra-1", "1-zs-1"}}) {
        const std::string R = SvgElem(Svg, Jel, Ra), Z = SvgElem(Svg, Jel, Zs);
        EXPECT_NE(Tulajdonsag(R, "stroke-dasharray"), "") << Jel;
        EXPECT_EQ(Tulajdonsag(Z, "stroke-dasharray"), "") << Jel;
        EXPECT_GT(std::abs(Szurke(Tulajdonsag(R, "stroke")) - Szurke(Tulajdonsag(Z, "stroke"))), 16) << Jel;
    }
    const auto Szovegek = SvgSzovegek(Svg);
    EXPECT_NE(std::find(Szovegek.begin(), Szovegek.end(), "1. (5 futás); ciklusperiódus: nem mérhető"), Szovegek.end());
}

TEST(Ciklusok, ThePhasePlotTakesTheLongestRunOrTheOneNamedInAnyOrder)
{
    // Replicates 3 and 4 reach MaxT, 2 dies out at 600, 1 at 300; they come in out of order. The longest, of the
    // two equal the first: 3. Named: 2; a replicate the row has not: the longest again.
    const auto Sorok = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;Ismetles;MaxT\n20;20;40;100;0.5;0.05;0.5;0.0625;4;800\n");
    const std::vector<std::pair<int64_t, int64_t>> FUTASOK = {{4, 800}, {1, 300}, {3, 800}, {2, 600}};
    for (const auto& [Nevezett, Vart] : {std::pair<int64_t, std::string>{0, "1-3"}, {2, "1-2"}, {9, "1-3"}}) {
        CiklusFazisFutas(Nevezett);
        for (const auto& [I, Vege] : FUTASOK) {
            std::vector<std::array<int64_t, 3>> Sorai;
            for (int64_t T = 0; T < Vege; T += 200) Sorai.push_back({T, 40 + T / 100, 100 - T / 100});
            Sorai.push_back({Vege, Vege < 800 ? 0 : 40, 100});
            CiklusFelvetel(Sorok, CiklusFutas(I, Sorai));
        }
        CiklusRajzolas(Sorok, true);
        EXPECT_NE(SvgElem(RajzlapSvg(), "data-fazis", Vart), "") << Nevezett;
        EXPECT_EQ(RajzlapSvg().find("leghosszabb") == std::string::npos, Nevezett == 2) << Nevezett;
    }
    CiklusFazisFutas(0);
}

TEST(Ciklusok, OneTimeAxisForEveryRow)
{
    // Row 1 lives to its MaxT 400, row 2's run dies out at 200: both panels' time axes still run to 400.
    const auto Sorok = Olvasas("N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n20;20;40;100;0.5|0.6;0.05;0.5;0.0625;400\n");
    CiklusFelvetel(Sorok, "1;1;5489;0;40;100;40;100\r\n1;1;5489;200;20;100;20;100\r\n1;1;5489;400;5;100;5;100\r\n");
    CiklusFelvetel(Sorok, "2;1;5490;0;40;100;40;100\r\n2;1;5490;200;0;100;3;100\r\n");
    CiklusRajzolas(Sorok, true);
    const std::string& Svg = RajzlapSvg();
    size_t Db = 0;
    for (size_t Hol = Svg.find(">400</text>"); Hol != std::string::npos; Hol = Svg.find(">400</text>", Hol + 1)) ++Db;
    EXPECT_EQ(Db, 2u) << Svg.substr(0, 3000);
}

TEST(Periodus, ASineGivesItsPeriodAndAmplitudeNoiseAndShortOrFlatSeriesNone)
{
    // Prey 150 + 50 sin(2 pi t / P) at every line, with noise of +-Zaj from a fixed generator, N lines.
    const auto Sor = [](size_t N, double P, double Zaj) {
        std::vector<double> X;
        uint32_t Allapot = 12345;
        for (size_t K = 0; K < N; ++K) {
            Allapot = Allapot * 1664525u + 1013904223u;
            X.push_back(150 + 50 * std::sin(2 * M_PI * double(K) / P) + Zaj * (double(Allapot >> 8) / (1 << 24) * 2 - 1));
        }
        return X;
    };
    const struct {
        size_t N;
        double P, Zaj;
        bool Mert;
    } ESETEK[] = {
        {400, 25, 0, true}, {400, 7.5, 0, true}, {1000, 61.3, 0, true}, {300, 40, 40, true}, {60, 25, 0, true},
        {60, 31, 0, false},                      // not two periods in the series
        {20000, PERIODUS_LEGHOSSZABB - 100.5, 0, true}, {20000, PERIODUS_LEGHOSSZABB + 100.5, 0, false},  // not sought
        {PERIODUS_LEGKEVESEBB - 1, 3, 0, false},  // too short
        {400, 1e9, 0, false},                    // a slow drift, no cycle
        {400, 25, 1e6, false},                   // noise only, to the eye
    };
    for (const auto& E : ESETEK) {
        const TPeriodus M = PeriodusMeres(Sor(E.N, E.P, E.Zaj), 200);
        EXPECT_EQ(M.Mert, E.Mert) << E.N << " " << E.P << " " << E.Zaj;
        if (!E.Mert) {
            EXPECT_EQ(M.Periodus, 0);
            continue;
        }
        EXPECT_NEAR(M.Periodus, E.P * 200, E.P * 200 * (E.Zaj > 0 ? 0.03 : 0.01)) << E.P;
        // Sampled, a period's top and bottom lines may miss the sine's by up to half a line's phase.
        EXPECT_NEAR(M.Amplitudo, 50, E.Zaj > 0 ? E.Zaj : 50 * (1 - std::cos(M_PI / E.P)) + 1e-9) << E.P;
    }
    EXPECT_FALSE(PeriodusMeres(std::vector<double>(400, 150), 200).Mert);  // flat
    // From the lines of a run: those at whole periods while both species live, 200 time units apart.
    std::string Sorai;
    const auto Szinusz = Sor(100, 20, 0);
    for (size_t K = 0; K < Szinusz.size(); ++K)
        IdosorSor(Sorai, 1, 1, 5489, int64_t(K) * 200, 30, std::lround(Szinusz[K]), 30, 150);
    const std::string Elo = Sorai;
    IdosorSor(Sorai, 1, 1, 5489, 20000, 0, 150, 30, 150);  // the predators died out: the run's closing line
    const TPeriodus M = PeriodusMeres(Sorai);
    ASSERT_TRUE(M.Mert);
    EXPECT_NEAR(M.Periodus, 4000, 40);
    EXPECT_EQ(M.Periodus, PeriodusMeres(Elo).Periodus);
    EXPECT_FALSE(PeriodusMeres(Elo + "1;1;5489;20000;30;150;30\r\n").Mert);  // a line that is not one
}

TEST(Sha256, TheHashIsSha256sums)
{
    const TMunkakonyvtar Munka;
    // Lengths around the padding's edges (55, 56, 64 bytes in the last block) and over the read's piece of 64 KiB.
    for (const size_t Hossz : {0, 3, 55, 56, 63, 64, 65, 119, 120, 65536, 65536 + 56, 200001}) {
        std::string Tartalom;
        for (size_t K = 0; K < Hossz; ++K) Tartalom += char(K * 7 + K / 256);
        Munka.Fajl("f.bin", Tartalom);
        std::FILE* Cso = popen("sha256sum f.bin", "r");
        ASSERT_NE(Cso, nullptr);
        char Vart[65] = {};
        ASSERT_EQ(std::fread(Vart, 1, 64, Cso), 64u);
        pclose(Cso);
        EXPECT_EQ(FajlSha256("f.bin"), Vart) << Hossz;
        EXPECT_EQ(Sha256(Tartalom), Vart) << Hossz;
        // The same in pieces of changing size, as lines come.
        TSha256 Allapot;
        for (size_t Hol = 0, Db = 1; Hol < Hossz; Hol += Db, Db = Db * 5 % 131)
            Sha256Hozzaadas(Allapot, std::string_view(Tartalom).substr(Hol, Db));
        EXPECT_EQ(Sha256Vege(Allapot), Vart) << Hossz;
    }
    EXPECT_EQ(FajlSha256("nincs.bin"), "");
}

TEST(Eredet, TheRecordNamesProgramCommandTableSeedsTimesAndRuns)
{
    const TMunkakonyvtar Munka;
    Munka.Fajl("r1.csv", "");
    TEredet E;
    E.Parancssor = {"vadonles_kiserlet", "t.csv", "--kep", "a \"b\"\\c\n.png"};
    E.Tabla = "t.csv", E.TablaSha256 = Sha256("abc"), E.FuggetlenMagok = true, E.Reszek = {"r1.csv"};
    E.Befejezes = 3661, E.Futasok = 12;
    std::string Json = EredetJson(E);
    for (const std::string& Resz :
         {"{\n  \"program\": \"vadonles_kiserlet\",\n  \"verzio\": \"" + std::string(VERZIO) + "\",\n",
          std::string("\"parancssor\": [\"vadonles_kiserlet\", \"t.csv\", \"--kep\", \"a \\\"b\\\"\\\\c\\u000a.png\"],"),
          std::string("\"tabla\": {\"fajl\": \"t.csv\", \"sha256\": "
                      "\"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\"},"),
          std::string("\"magok\": \"fuggetlen\""),
          std::string("\"reszek\": [\n    {\"fajl\": \"r1.csv\", \"sha256\": "
                      "\"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\"}\n  ],"),
          std::string("\"kezdes\": null,\n  \"befejezes\": \"1970-01-01T01:01:01Z\",\n  \"futasok\": 12,\n"
                      "  \"kimenetek\": []\n}\n"),
          // What the front end does not know is null; the build is named however it was made.
          std::string("\"gep\": null,\n  \"rendszer\": {\"nev\": null, \"kiadas\": null, \"architektura\": null, "
                      "\"disztribucio\": null},\n  \"mappa\": null,\n"),
          "\"fordito\": \"" + EredetFordito() + "\",\n  \"epites\": \"" + EredetEpites() + "\",\n"})
        EXPECT_NE(Json.find(Resz), std::string::npos) << Resz << "\n" << Json;
    EXPECT_EQ(Json.find("\"resz\""), std::string::npos);
    EXPECT_FALSE(EredetFordito().empty());
    EXPECT_FALSE(EredetEpites().empty());

    E.Gep = "gep1", E.Mappa = "/otthon/ki", E.Rendszer = {"Linux", "6.1", "x86_64", "Debian \"12\""};
    E.Kimenetek = {{"e.csv", "ab"}, {"k.svg", "cd"}};
    Json = EredetJson(E);
    for (const std::string Resz :
         {"\"gep\": \"gep1\",\n  \"rendszer\": {\"nev\": \"Linux\", \"kiadas\": \"6.1\", \"architektura\": \"x86_64\", "
          "\"disztribucio\": \"Debian \\\"12\\\"\"},\n  \"mappa\": \"/otthon/ki\",\n",
          "\"kimenetek\": [\n    {\"fajl\": \"e.csv\", \"sha256\": \"ab\"},\n    {\"fajl\": \"k.svg\", \"sha256\": \"cd\"}\n  ]\n}\n"})
        EXPECT_NE(Json.find(Resz), std::string::npos) << Resz << "\n" << Json;
}

TEST(Kimenetek, TheListInTheCommandLinesOrderAndTheEndingWalksItToTheFirstFailure)
{
    const auto Lista = KimenetLista({"e.csv", "i.csv", {"a.png", "a.svg"}, {"k.svg"}, {"c.svg", "c.png"}, "o.csv"});
    std::vector<std::string> Nevek;
    for (const TKimenetLeiras& K : Lista) Nevek.push_back(K.Nev + (K.Iro ? "" : " (sorok)"));
    EXPECT_EQ(Nevek, (std::vector<std::string>{"e.csv (sorok)", "i.csv (sorok)", "a.png", "a.svg", "k.svg", "c.svg",
                                               "c.png", "o.csv", "e.csv.json"}));

    const auto Sorok = Olvasas(std::string(FEJ) + "10;12;15;40;0.5|0.7;0.1;0.5;0.05\n");
    for (const std::string_view Hibas : {"", "o.csv"}) {
        std::vector<TSorFutasai> SorFutasai = {{1, {{100, VEGE_RAGADOZOK, 0, 30, 5, 20}}}, {2, {}}};
        TKiserletVege V{Sorok, SorFutasai, {}, {}};
        V.Eredet.Befejezes = 60;
        std::vector<std::pair<std::string, std::string>> Hallott;  // the summary first, then the outputs in order
        const TKimenetLeiras* Vissza = KiserletVege(
            V, Lista, [&](std::string_view Tabla) { Hallott.push_back({"", std::string(Tabla)}); },
            [&](const TKimenetLeiras& K, const std::string& Bajtok) -> std::optional<std::string> {
                Hallott.push_back({K.Nev, Bajtok});
                if (K.Nev == Hibas) return std::nullopt;
                return K.Nev == "i.csv" ? "" : "#" + K.Nev;  // the time series' hash not known
            });
        ASSERT_EQ(SorFutasai.size(), 1u) << "a row without runs is left out";
        EXPECT_EQ(Hallott[0].second, OsszegzoTabla(Sorok, SorFutasai));
        if (!Hibas.empty()) {
            ASSERT_EQ(Vissza, &Lista[7]);
            EXPECT_EQ(Hallott.back().first, Hibas) << "nothing is made after the output that cannot be written";
            continue;
        }
        EXPECT_EQ(Vissza, nullptr);
        ASSERT_EQ(Hallott.size(), 10u);
        EXPECT_EQ(Hallott[1], (std::pair<std::string, std::string>{"e.csv", ""})) << "asked its hash only";
        EXPECT_EQ(Hallott[3].first, "a.png");
        EXPECT_EQ(Hallott[4].second, Hallott[3].second) << "a chart named twice is the same drawing";
        EXPECT_NE(Hallott[5].second, Hallott[4].second) << "the causes' chart is a drawing of its own";
        EXPECT_EQ(Hallott[7].second, Hallott[6].second);
        EXPECT_EQ(Hallott[7].second, RajzlapSvg());
        EXPECT_EQ(Hallott[8].second, OsszegzoFajl(Sorok, SorFutasai));
        const std::string& Eredet = Hallott[9].second;
        EXPECT_NE(Eredet.find("\"futasok\": 1,\n"), std::string::npos) << Eredet;
        // Every output before the record with the hash the front end gave, but the one it did not know.
        std::string Vart = "\"kimenetek\": [";
        for (const char* Nev : {"e.csv", "a.png", "a.svg", "k.svg", "c.svg", "c.png", "o.csv"})
            Vart += std::string(Vart.ends_with("[") ? "\n    " : ",\n    ") + "{\"fajl\": \"" + Nev + "\", \"sha256\": \"#" + Nev + "\"}";
        EXPECT_NE(Eredet.find(Vart + "\n  ]\n}\n"), std::string::npos) << Eredet;
    }
}

}  // namespace
