// The exports: the class's results as the experiment program writes them, its summary by an entry, its chart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Kivitel.h"
#include "munkakonyvtar.h"
#include "nyelv.h"

namespace {

// A checked run of these entries, ended at T or before it, as the store gives it back.
TFutasRekord Futas(const TBejegyzesek& B, int64_t T)
{
    TFutasRekord F;
    F.B = B;
    EXPECT_TRUE(KiserletFutas(KiserletSora(B, T), 1, 1, false, nullptr, F.Eredmeny));
    F.T = F.Eredmeny.T, F.Allapot = ALLAPOT_ELLENORZOTT;
    return F;
}

// The probabilities as a page has them: 0.05 is no shorter in binary; 1 and 0 are whole.
const std::vector<TFutasRekord> FUTASOK = {
    Futas({15, 15, 10, 60, 0.3, 0.1, 0.5, 0.05}, 700),
    Futas({15, 15, 10, 60, 0.2, 0.1, 0.5, 0.05}, 400),
    Futas({12, 20, 3, 200, 0.3, 0, 1, 0.1}, 1000),
};

TEST(Kivitel, TheClassResultsAreTheExperimentProgramsLines)
{
    TMunkakonyvtar Munka;
    std::string Tabla = "N;M;Ra0;Zs0;RaSz;RaH;ZsSz;ZsH;MaxT\n";
    for (const TFutasRekord& F : FUTASOK) {
        const TKiserletSor S = KiserletSora(F.B, F.T);
        for (const std::string& Ertek : {std::to_string(S.N), std::to_string(S.M), std::to_string(S.Ra0),
                                          std::to_string(S.Zs0), S.RaSzSzoveg, S.RaHSzoveg, S.ZsSzSzoveg, S.ZsHSzoveg})
            Tabla += Ertek + ";";
        Tabla += std::to_string(F.T) + "\n";
    }
    Munka.Fajl("tabla.csv", Tabla);
    ASSERT_EQ(std::system(KISERLET_PROGRAM " tabla.csv -o eredmeny.csv -j 1 >/dev/null 2>&1"), 0);
    // Runs that differ from their replay, or that the teacher hid, are not numbered among them.
    std::vector<TFutasRekord> Futasok = FUTASOK;
    Futasok.insert(Futasok.begin() + 1, FUTASOK[0])->Allapot = ALLAPOT_ELTER;
    Futasok.insert(Futasok.begin() + 2, FUTASOK[1])->Rejtett = true;
    EXPECT_EQ(OsztalyCsv(Futasok), Munka.Tartalom("eredmeny.csv"));
}

TEST(Kivitel, TheSummaryGroupsByTheEntryThatDiffersFirst)
{
    EXPECT_EQ(ElteroBejegyzes(FUTASOK), "N");
    EXPECT_EQ(ElteroBejegyzes({FUTASOK[0], FUTASOK[1]}), "RaSz");
    EXPECT_EQ(ElteroBejegyzes({FUTASOK[0], FUTASOK[0]}), "");
    EXPECT_TRUE(BejegyzesNev("ZsH"));
    EXPECT_FALSE(BejegyzesNev("Mag"));
    // By RaSz: 0.2 first, then the two runs of 0.3, as long as the longer of them, with the first one's entries.
    const std::string Ki = OsszegzesCsv(FUTASOK, "RaSz");
    const std::string Elso = "1;15;15;10;60;0.2;0.1;0.5;0.05;" + std::to_string(FUTASOK[1].T) + ";Futasok;1;0\r\n";
    const std::string Masodik = "2;15;15;10;60;0.3;0.1;0.5;0.05;" +
                                std::to_string(std::max(FUTASOK[0].T, FUTASOK[2].T)) + ";Futasok;2;0\r\n";
    EXPECT_NE(Ki.find(Elso), std::string::npos) << Ki;
    EXPECT_NE(Ki.find(Masodik), std::string::npos) << Ki;
    EXPECT_EQ(Ki.find("\r\n3;"), std::string::npos);
    // With no entry to group by, the class is one group.
    EXPECT_NE(OsszegzesCsv(FUTASOK, "").find(";Futasok;3;0\r\n"), std::string::npos);
    std::vector<TFutasRekord> Elterok = FUTASOK;
    Elterok[1].Allapot = ALLAPOT_ELTER;
    EXPECT_EQ(OsszegzesCsv(Elterok, "RaSz").find(";0.2;"), std::string::npos);
}

TEST(Kivitel, TheSurvivalChartIsDrawnInTheLanguageAskedForAndTheProgramsIsKept)
{
    ASSERT_TRUE(NyelvBeallitas("hu"));
    const std::string En = TulelesSvg(FUTASOK, "RaSz", "en");
    EXPECT_TRUE(En.starts_with("<svg"));
    EXPECT_NE(En.find("logarithmic scale"), std::string::npos);
    EXPECT_NE(En.find("fill=\"#000000\">"), std::string::npos);  // black ink on the white sheet
    EXPECT_EQ(NyelvKod(), "hu");
    EXPECT_NE(TulelesSvg(FUTASOK, "RaSz", "hu").find("logaritmikus"), std::string::npos);
    EXPECT_TRUE(TulelesSvg({}, "", "hu").ends_with("</svg>\n"));
}

}  // namespace
