// The glossary of the short names in the data files, for the experiment program's help.
#include "Szotar.h"
#include "nyelv.h"

// Each meaning looked up in the catalogue from a Hungarian text of static storage, so that the views stay valid.
std::vector<TSzotarNev> Szotar()
{
    // The list is built anew on each call. Its order is the order SzotarSzoveg prints: table
    // entries, then result and time series columns, then summary statistics. A name holding
    // several names joins them with ", ", and a "..." name stands for a family of statistic names.
    return {
        {"N, M", Forditas("a territórium sorainak és oszlopainak száma (mérete)"_tj)},
        {"Ra0, Zs0", Forditas("a ragadozók és a zsákmányok száma kezdetben (0. időegység)"_tj)},
        {"RaSz, ZsSz", Forditas("a ragadozó, a zsákmány szülési valószínűsége (0..1)"_tj)},
        {"RaH, ZsH", Forditas("a ragadozó, a zsákmány halálozási valószínűsége (0..1)"_tj)},
        {"MaxT", Forditas("a futás leghosszabb ideje időegységben (alapból 10000000)"_tj)},
        {"Ismetles", Forditas("a táblázatban: ennyi futás a sorból (alapból 1); az\n"
                              "eredményben: a futás hányadik ismétlése a sornak"_tj)},
        {"Mag", Forditas("a véletlenszámok kezdőértéke; a táblázatban a sor első\n"
                         "futásáé (alapból 5489), az eredményben a futásé"_tj)},
        {"Sor", Forditas("a kibontott táblázat sorának száma (1-től)"_tj)},
        {"T", Forditas("az idő időegységben; az eredményben a futás vége"_tj)},
        {"Vege", Forditas("mivel ért véget a futás: ragadozok (a ragadozók kihaltak),\n"
                          "zsakmany (a zsákmány kihalt), maxT (elérte a MaxT-t)"_tj)},
        {"RaDb, ZsDb", Forditas("a ragadozók és a zsákmányok száma a T időpontban"_tj)},
        {"RaAtl, ZsAtl", Forditas("a ragadozók és a zsákmányok átlagos száma (az eredményben\n"
                                  "az 1..T időegységeken)"_tj)},
        {"Statisztika", Forditas("az összegzésben a mutató neve (lásd alább)"_tj)},
        {"Ertek", Forditas("a mutató értéke; üres, ha nincs ilyen"_tj)},
        {"AlsoKorlat", Forditas("1: a valódi érték ennél nagyobb (üres Ertek: nem érte el\n"
                                "egy MaxT-ig tartó futás miatt), 0: nem az"_tj)},
        {"Futasok", Forditas("a sor futásainak száma"_tj)},
        {"RagadozokKihaltak", Forditas("hány futásban haltak ki a ragadozók"_tj)},
        {"ZsakmanyKihalt", Forditas("hány futásban halt ki a zsákmány"_tj)},
        {"MaxTig", Forditas("hány futás tartott MaxT-ig mindkét fajjal"_tj)},
        {"...Arany", Forditas("az előző darabszám aránya a futásokhoz (0..1)"_tj)},
        {"...Also, ...Felso", Forditas("a mutató 95 %-os tartományának alsó és felső vége"_tj)},
        {"TMedianKM", Forditas("az idő, amikorra a futások fele véget ért (Kaplan-Meier);\n"
                               "TAlsoKvartilisKM, TFelsoKvartilisKM: a negyede, háromnegyede"_tj)},
        {"TMedian", Forditas("a végidők mediánja a MaxT-ig tartó futásokat végnek véve"_tj)},
        {"Tuleles@T", Forditas("a futások aránya, amelyekben T-kor még mindkét faj él"_tj)},
        {"RagadozokCIF@T", Forditas("a futások aránya, amelyekben T-ig a ragadozók kihaltak"_tj)},
        {"ZsakmanyCIF@T", Forditas("a futások aránya, amelyekben T-ig a zsákmány kihalt"_tj)},
        {"LogRangP", Forditas("a log-rank próba p-értéke az első sorral szemben"_tj)},
        {"LogRangMindP", Forditas("a log-rank próba p-értéke minden sorra együtt (első sor)"_tj)},
        {"CiklusMert", Forditas("hány futásban mérhető ciklus"_tj)},
        {"CiklusPeriodus", Forditas("a ciklusok hosszának mediánja időegységben"_tj)},
        {"CiklusAmplitudo", Forditas("a ciklusok kilengésének mediánja (zsákmány, darab)"_tj)},
    };
}

std::string SzotarSzoveg()
{
    // The heading is translated through the catalogue, and each entry begins with its own line
    // break, so the text ends without a newline.
    std::string Ki(std::string_view("Nevek az adatfájlokban:"_t));
    for (const TSzotarNev& N : Szotar()) {
        Ki += "\n  ";
        Ki += N.Nev;
        // With SZOTAR_BEHUZAS 18, a name starts at column 2. A name of up to 14 chars is padded so
        // that its meaning starts at column 18: "N, M" gets 12 spaces, since 2 + 4 + 12 = 18,
        // which leaves a gap of at least 2. A longer name, such as "RagadozokKihaltak" (17 chars),
        // stands on its own line instead.
        if (N.Nev.size() > SZOTAR_BEHUZAS - 4) Ki += '\n', Ki.append(SZOTAR_BEHUZAS, ' ');  // on its own line
        else Ki.append(SZOTAR_BEHUZAS - 2 - N.Nev.size(), ' ');
        // Each line break inside a meaning is followed by 18 spaces, so the continuation lines
        // stand under the meaning's first line.
        for (const char C : N.Jelentes) {
            Ki += C;
            if (C == '\n') Ki.append(SZOTAR_BEHUZAS, ' ');
        }
    }
    return Ki;
}
