// The strict reading of a student's send, and the answers' JSON.
#include <gtest/gtest.h>

#include <string>

#include "Json.h"

namespace {

// A send that is read as it is; the cases below change one piece of it.
const std::string JO = R"({"id": "abc-DEF_123", "becenev": "Kis Péter", "bejegyzesek": {"N": 20, "M": 30, "Ra0": 10,
 "Zs0": 100, "RaSz": 0.3, "RaH": 0.05, "ZsSz": 1, "ZsH": 0}, "T": 1200, "vege": "zsakmany",
 "naplo": "Okologia - Ragadozas;\r\nT;RaDb;ZsDb;RaAtl;ZsAtl;\r\n0;10;100;0;0;\r\n", "kep": "iVBORw0KGgoAAAA="})";

std::string Csere(std::string S, const std::string& Mit, const std::string& Mire)
{
    // Only the first match is replaced. A missing pattern fails the test, and the text is then
    // returned as it was.
    const size_t Hol = S.find(Mit);
    EXPECT_NE(Hol, std::string::npos) << Mit;
    return Hol == std::string::npos ? S : S.replace(Hol, Mit.size(), Mire);
}

TEST(KuldesOlvasas, AValidSendIsReadWhole)
{
    TKuldes K;
    std::string Hiba;
    ASSERT_EQ(KuldesOlvasas(JO, K, Hiba), TOlvasas::JO) << Hiba;
    EXPECT_EQ(K.Id, "abc-DEF_123");
    EXPECT_EQ(K.Becenev, "Kis Péter");
    EXPECT_EQ(K.B.N, 20);
    EXPECT_EQ(K.B.Zs0, 100);
    EXPECT_EQ(K.B.RaSz, 0.3);
    EXPECT_EQ(K.B.ZsSz, 1.0);
    EXPECT_EQ(K.T, 1200);
    EXPECT_EQ(K.Vege, "zsakmany");
    EXPECT_TRUE(K.Naplo.ends_with("0;10;100;0;0;\r\n"));
    // The 16 base64 characters with one pad give 11 bytes, so the embedded zero bytes need the
    // explicit length.
    EXPECT_EQ(K.Kep, std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
    // The picture may be left out; a nickname of 32 two-byte characters is 32 characters.
    ASSERT_EQ(KuldesOlvasas(Csere(JO, R"(, "kep": "iVBORw0KGgoAAAA=")", ""), K, Hiba), TOlvasas::JO) << Hiba;
    EXPECT_TRUE(K.Kep.empty());
    std::string Hosszu;
    // "é" is two UTF-8 bytes, so this nickname has 64 bytes but 32 characters; the limit counts
    // characters. The 33-character one below is refused.
    for (int I = 0; I < 32; ++I) Hosszu += "é";
    EXPECT_EQ(KuldesOlvasas(Csere(JO, "Kis Péter", Hosszu), K, Hiba), TOlvasas::JO) << Hiba;
}

TEST(KuldesOlvasas, BadSendsAreRefusedWithTheirReason)
{
    // A text over its limit is told apart: the server answers it as a body too large.
    struct TEset {
        std::string Mit, Mire, Ok;
        // Most cases expect HIBAS; only the two size cases name TUL_NAGY.
        TOlvasas Eredmeny = TOlvasas::HIBAS;
    };
    std::string Hosszu;
    for (int I = 0; I < 33; ++I) Hosszu += "é";
    const TEset Esetek[] = {
        {R"({"id")", R"({{"id")", "bad JSON"},
        {R"("T": 1200)", R"("T": 1200,)", "bad JSON"},
        {R"("vege": "zsakmany")", R"("vege": "zsakmany", "T": 5)", "duplicate key"},
        {R"("vege": "zsakmany")", R"("vege": "zsakmany", "x": 1)", "unknown key: x"},
        {R"("vege": "zsakmany",)", "", "missing key: vege"},
        {R"("ZsH": 0)", R"("ZsH": 0, "Mag": 1)", "unknown key: Mag"},
        {R"("M": 30,)", "", "missing key: M"},
        {R"({"N": 20, "M": 30, "Ra0": 10,
 "Zs0": 100, "RaSz": 0.3, "RaH": 0.05, "ZsSz": 1, "ZsH": 0})",
         "[]", "bejegyzesek must be an object"},
        {"abc-DEF_123", "abc", "id must be"},
        {"abc-DEF_123", "abc/DEF_123", "id must be"},
        {"abc-DEF_123", std::string(65, 'a'), "id must be"},
        {R"("Kis Péter")", R"("")", "becenev must be"},
        {"Kis Péter", Hosszu, "becenev must be"},
        {"Kis Péter", R"(Kis\u0007Péter)", "becenev must be"},
        {"Kis Péter", R"(Kis\u0085Péter)", "becenev must be"},
        {R"("Kis Péter")", "17", "becenev must be a string"},
        {R"("N": 20)", R"("N": 0)", "N out of range 1..250"},
        {R"("N": 20)", R"("N": 251)", "N out of range"},
        {R"("N": 20)", R"("N": 20.0)", "N must be an integer"},
        {R"("N": 20)", R"("N": "20")", "N must be an integer"},
        {R"("Ra0": 10)", R"("Ra0": 600)", "Ra0 out of range 1..599"},
        {R"("Zs0": 100)", R"("Zs0": 591)", "Zs0 out of range 1..590"},
        {R"("RaSz": 0.3)", R"("RaSz": 1.5)", "RaSz out of range 0..1"},
        {R"("RaSz": 0.3)", R"("RaSz": -0.1)", "RaSz out of range"},
        {R"("RaSz": 0.3)", R"("RaSz": "0.3")", "RaSz must be a number"},
        {R"("RaSz": 0.3)", R"("RaSz": null)", "RaSz must be a number"},
        {R"("T": 1200)", R"("T": -1)", "T out of range"},
        {R"("T": 1200)", R"("T": 18446744073709551615)", "T out of range"},
        {R"("T": 1200)", R"("T": 1e3)", "T must be an integer"},
        {R"("vege": "zsakmany")", R"("vege": "maxT")", "vege must be"},
        {"Okologia", "Ökologia", "naplo must be ASCII text"},
        {"Okologia", R"(Oko\u0000logia)", "naplo must be ASCII text"},
        {"iVBORw0KGgoAAAA=", "iVBORw0KGgoAAA", "kep is not base64"},
        {"iVBORw0KGgoAAAA=", "iVBORw0KGgoA*AA=", "kep is not base64"},
        {"iVBORw0KGgoAAAA=", "AAAAAAAA", "kep is not a PNG"},
        {"iVBORw0KGgoAAAA=", std::string(1398104, 'A'), "kep too large", TOlvasas::TUL_NAGY},
        {"Okologia", std::string(NAPLO_MAX, 'a'), "naplo too long", TOlvasas::TUL_NAGY},
    };
    for (const TEset& E : Esetek) {
        TKuldes K;
        std::string Hiba;
        EXPECT_EQ(KuldesOlvasas(Csere(JO, E.Mit, E.Mire), K, Hiba), E.Eredmeny) << E.Mire.substr(0, 40);
        // Only the start of each reason is compared, so a case can name just the prefix, such as
        // "id must be".
        EXPECT_TRUE(Hiba.starts_with(E.Ok)) << E.Mire.substr(0, 40) << ": " << Hiba;
    }
    TKuldes K;
    std::string Hiba;
    EXPECT_EQ(KuldesOlvasas("[1]", K, Hiba), TOlvasas::HIBAS);
    EXPECT_EQ(Hiba, "body must be an object");
    // Bytes that are not UTF-8 inside a JSON string make the whole body bad JSON, not a bad id.
    EXPECT_EQ(KuldesOlvasas("{\"id\": \"\xff\xfe\"}", K, Hiba), TOlvasas::HIBAS);
    EXPECT_EQ(Hiba, "bad JSON");
    // Brackets nested past any send's depth are refused before a tree of them is built; inside a text they count not.
    EXPECT_EQ(KuldesOlvasas(std::string(1000000, '['), K, Hiba), TOlvasas::HIBAS);
    EXPECT_EQ(Hiba, "bad JSON: nested too deep");
    // In the JSON the nickname holds an escaped quote, \", so the string goes on, and the brackets
    // around it stay text that adds no depth.
    EXPECT_EQ(KuldesOlvasas(Csere(JO, "Kis Péter", "[[[[[[[[[[\\\"{{{{{{{{{"), K, Hiba), TOlvasas::JO) << Hiba;
}

TEST(KiserletKuldesOlvasas, AnExperimentsTextsAreReadWithinTheirLimits)
{
    const std::string Jo = R"({"id": "kiserlet-01", "becenev": "Anna", "tabla": "N;M\n", "eredmenyek": "fej\r\n"})";
    struct TEset {
        std::string Mit, Mire;
        TOlvasas Eredmeny;
        std::string Ok;
    };
    // An empty Mit keeps the valid body unchanged, and success must leave Hiba empty.
    const TEset Esetek[] = {
        {"", "", TOlvasas::JO, ""},
        {"N;M", std::string(TABLA_MAX, 'x'), TOlvasas::TUL_NAGY, "tabla too long"},
        {R"(, "eredmenyek": "fej\r\n")", "", TOlvasas::HIBAS, "missing key: eredmenyek"},
        {R"("Anna")", "1", TOlvasas::HIBAS, "becenev must be a string"},
    };
    for (const TEset& E : Esetek) {
        TKiserletKuldes K;
        std::string Hiba;
        EXPECT_EQ(KiserletKuldesOlvasas(E.Mit.empty() ? Jo : Csere(Jo, E.Mit, E.Mire), K, Hiba), E.Eredmeny) << E.Ok;
        EXPECT_EQ(Hiba, E.Ok);
    }
}

TEST(JsonMezo, TheTeachersBodiesHaveTheirOneKey)
{
    bool B = false;
    std::string S, Hiba;
    // The body must be an object with exactly this one key. The bool takes only true or false, so
    // 1 is refused.
    EXPECT_TRUE(JsonMezo(R"({"nyitva": true})", "nyitva", B, Hiba) && B);
    EXPECT_FALSE(JsonMezo(R"({"nyitva": 1})", "nyitva", B, Hiba));
    EXPECT_FALSE(JsonMezo(R"({"nyitva": true, "x": 1})", "nyitva", B, Hiba));
    EXPECT_TRUE(JsonMezo(R"({"nev": "9.B"})", "nev", S, OSZTALYNEV_MAX, Hiba) && S == "9.B");
    // The string form also refuses an empty name and one with markup and a newline.
    EXPECT_FALSE(JsonMezo(R"({"nev": ""})", "nev", S, OSZTALYNEV_MAX, Hiba));
    EXPECT_FALSE(JsonMezo(R"({"nev": "<b>\n</b>"})", "nev", S, OSZTALYNEV_MAX, Hiba));
}

TEST(Json, AnswersCarryMarkupAsTextAndTimesInUtc)
{
    TFutasRekord F;
    F.Szam = 7, F.Becenev = "<img src=x onerror=\"alert(1)\">", F.B = {10, 12, 5, 30, 0.1, 0.25, 1, 0};
    F.T = 300, F.Vege = "V", F.Allapot = ALLAPOT_VAR, F.Erkezett = 1772352900, F.VanKep = true;
    // The markup in the nickname is escaped only as JSON needs, with \" for its quotes. Integral
    // doubles keep ".0", as in 1.0 and 0.0. The arrival time in seconds is written as UTC with a
    // "Z".
    EXPECT_EQ(FutasJson(F),
              R"({"id":7,"becenev":"<img src=x onerror=\"alert(1)\">","bejegyzesek":{"N":10,"M":12,"Ra0":5,"Zs0":30,)"
              R"("RaSz":0.1,"RaH":0.25,"ZsSz":1.0,"ZsH":0.0},"T":300,"vege":"V","allapot":"var","ok":"","rejtett":false,)"
              R"("erkezett":"2026-03-01T08:15:00Z","kep":true})");
    // The second argument comes out as "torolve".
    EXPECT_EQ(OsztalyJson({"ABC234", "9.B", false}, true), R"({"kod":"ABC234","nev":"9.B","nyitva":false,"torolve":true})");
    EXPECT_EQ(HibaJson("closed"), R"({"hiba":"closed"})");
    EXPECT_EQ(FutasokJson({}), "[]");
}

}  // namespace
