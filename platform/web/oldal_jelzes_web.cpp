// The program's state told to the page: each event as its name and its data in JSON, to the page's one receiver.
#include <emscripten.h>

#include <string>

#include "json.h"
#include "kodlap.h"
#include "oldal_jelzes.h"
#include "paletta.h"

// The experiment's workers link this too, with no page to tell: they never wait, nor end this way.
EM_JS(void, web_jelzes, (const char* Nev, const char* Adat), {
    if (Module.oldal) Module.oldal.jelzes(UTF8ToString(Nev), JSON.parse(UTF8ToString(Adat)));
});

namespace {

// A CP852 text as a JSON string.
std::string Idezet(std::string_view Cp852) { return JsonSzoveg(Cp852BolUtf8(Cp852)); }

}  // namespace

void OldalLapozas() { web_jelzes("lapozas", "{}"); }

void OldalBejegyzes(std::string_view Nev, double Also, double Felso)
{
    const std::string Adat =
        "{\"nev\":" + Idezet(Nev) + ",\"also\":" + JsonSzam(Also) + ",\"felso\":" + JsonSzam(Felso) + "}";
    web_jelzes("bejegyzes", Adat.c_str());
}

void OldalElutasitva(std::string_view Nev, TElutasitas Ok, std::string_view Szoveg)
{
    const char* const Okok[] = {"ures", "nem_szam", "tartomany"};
    const std::string Adat = "{\"nev\":" + Idezet(Nev) + ",\"ok\":\"" + Okok[static_cast<int>(Ok)] +
                             "\",\"szoveg\":" + Idezet(Szoveg) + "}";
    web_jelzes("elutasitva", Adat.c_str());
}

void OldalBejegyzesek(std::span<const TOldalBejegyzes> Bejegyzesek)
{
    std::string Ertekek;
    for (const TOldalBejegyzes& B : Bejegyzesek) Ertekek += (Ertekek.empty() ? "" : ",") + Idezet(B.Nev) + ":" + Idezet(B.Szoveg);
    web_jelzes("bejegyzesek", ("{\"ertekek\":{" + Ertekek + "}}").c_str());
}

void OldalUzemmod(char Mod) { web_jelzes("uzemmod", ("{\"mod\":" + Idezet({&Mod, 1}) + "}").c_str()); }

void OldalVegallapot() { web_jelzes("vegallapot", "{}"); }

void OldalVege(int Kod, std::string_view Sor)
{
    web_jelzes("vege", ("{\"kod\":" + std::to_string(Kod) + ",\"sor\":" + Idezet(Sor) + "}").c_str());
}

void OldalAblakok(std::span<const TOldalAblak> Ablakok, int Idoszak)
{
    std::string Adat = "{\"ablakok\":{";
    for (const TOldalAblak& A : Ablakok) {
        Adat += (Adat.back() == '{' ? "" : ",") + JsonSzoveg(A.Nev) + ":{\"x\":" + std::to_string(A.X) + ",\"y\":" +
                std::to_string(A.Y) + ",\"szel\":" + std::to_string(A.Szel) + ",\"mag\":" + std::to_string(A.Mag) + "}";
    }
    Adat += "},\"idoszak\":" + std::to_string(Idoszak) + ",\"paletta\":[";
    for (const uint32_t Szin : PALETTA) Adat += (Adat.back() == '[' ? "" : ",") + std::to_string(Szin);
    web_jelzes("ablakok", (Adat + "]}").c_str());
}
