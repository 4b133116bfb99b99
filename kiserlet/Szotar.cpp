// The glossary of the short names in the data files, for the experiment program's help.
#include "Szotar.h"
#include "nyelv.h"

std::vector<TSzotarNev> Szotar()
{
    return {
        {"N, M", "a territórium sorainak és oszlopainak száma (mérete)"_t},
        {"Ra0, Zs0", "a ragadozók és a zsákmányok száma kezdetben (0. időegység)"_t},
        {"RaSz, ZsSz", "a ragadozó, a zsákmány szülési valószínűsége (0..1)"_t},
        {"RaH, ZsH", "a ragadozó, a zsákmány halálozási valószínűsége (0..1)"_t},
        {"MaxT", "a futás leghosszabb ideje időegységben (alapból 10000000)"_t},
        {"Ismetles", "a táblázatban: ennyi futás a sorból (alapból 1); az\n"
                     "eredményben: a futás hányadik ismétlése a sornak"_t},
        {"Mag", "a véletlenszámok kezdőértéke; a táblázatban a sor első\n"
                "futásáé (alapból 5489), az eredményben a futásé"_t},
        {"Sor", "a kibontott táblázat sorának száma (1-től)"_t},
        {"T", "az idő időegységben; az eredményben a futás vége"_t},
        {"Vege", "mivel ért véget a futás: ragadozok (a ragadozók kihaltak),\n"
                 "zsakmany (a zsákmány kihalt), maxT (elérte a MaxT-t)"_t},
        {"RaDb, ZsDb", "a ragadozók és a zsákmányok száma a T időpontban"_t},
        {"RaAtl, ZsAtl", "a ragadozók és a zsákmányok átlagos száma (az eredményben\n"
                         "az 1..T időegységeken)"_t},
        {"Statisztika", "az összegzésben a mutató neve (lásd alább)"_t},
        {"Ertek", "a mutató értéke; üres, ha nincs ilyen"_t},
        {"AlsoKorlat", "1: a valódi érték ennél nagyobb (üres Ertek: nem érte el\n"
                       "egy MaxT-ig tartó futás miatt), 0: nem az"_t},
        {"Futasok", "a sor futásainak száma"_t},
        {"RagadozokKihaltak", "hány futásban haltak ki a ragadozók"_t},
        {"ZsakmanyKihalt", "hány futásban halt ki a zsákmány"_t},
        {"MaxTig", "hány futás tartott MaxT-ig mindkét fajjal"_t},
        {"...Arany", "az előző darabszám aránya a futásokhoz (0..1)"_t},
        {"...Also, ...Felso", "a mutató 95 %-os tartományának alsó és felső vége"_t},
        {"TMedianKM", "az idő, amikorra a futások fele véget ért (Kaplan-Meier);\n"
                      "TAlsoKvartilisKM, TFelsoKvartilisKM: a negyede, háromnegyede"_t},
        {"TMedian", "a végidők mediánja a MaxT-ig tartó futásokat végnek véve"_t},
        {"Tuleles@T", "a futások aránya, amelyekben T-kor még mindkét faj él"_t},
        {"RagadozokCIF@T", "a futások aránya, amelyekben T-ig a ragadozók kihaltak"_t},
        {"ZsakmanyCIF@T", "a futások aránya, amelyekben T-ig a zsákmány kihalt"_t},
        {"LogRangP", "a log-rank próba p-értéke az első sorral szemben"_t},
        {"LogRangMindP", "a log-rank próba p-értéke minden sorra együtt (első sor)"_t},
        {"CiklusMert", "hány futásban mérhető ciklus"_t},
        {"CiklusPeriodus", "a ciklusok hosszának mediánja időegységben"_t},
        {"CiklusAmplitudo", "a ciklusok kilengésének mediánja (zsákmány, darab)"_t},
    };
}

std::string SzotarSzoveg()
{
    std::string Ki(std::string_view("Nevek az adatfájlokban:"_t));
    for (const TSzotarNev& N : Szotar()) {
        Ki += "\n  ";
        Ki += N.Nev;
        if (N.Nev.size() > SZOTAR_BEHUZAS - 4) Ki += '\n', Ki.append(SZOTAR_BEHUZAS, ' ');  // on its own line
        else Ki.append(SZOTAR_BEHUZAS - 2 - N.Nev.size(), ' ');
        for (const char C : N.Jelentes) {
            Ki += C;
            if (C == '\n') Ki.append(SZOTAR_BEHUZAS, ' ');
        }
    }
    return Ki;
}
