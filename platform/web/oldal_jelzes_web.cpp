// The program's state told to the page: each event as its name and its data in JSON, to the page's one receiver.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "kodlap.h"
#include "oldal_jelzes.h"

// The experiment's workers link this too, with no page to tell: they never wait, nor end this way.
EM_JS(void, web_jelzes, (const char* Nev, const char* Adat), {
    if (Module.oldal) Module.oldal.jelzes(UTF8ToString(Nev), JSON.parse(UTF8ToString(Adat)));
});

namespace {

// A CP852 text as a JSON string.
std::string Idezet(std::string_view Cp852)
{
    std::string Ki = "\"";
    for (const char C : Cp852BolUtf8(Cp852)) {
        if (C == '"' || C == '\\') {
            Ki += '\\';
            Ki += C;
        } else if (static_cast<unsigned char>(C) < 0x20) {
            char Kod[8];
            std::snprintf(Kod, sizeof Kod, "\\u%04x", static_cast<unsigned>(C));
            Ki += Kod;
        } else {
            Ki += C;
        }
    }
    return Ki + '"';
}

std::string Szam(double X)
{
    char Ki[32];
    std::snprintf(Ki, sizeof Ki, "%.17g", X);
    return Ki;
}

}  // namespace

void OldalLapozas() { web_jelzes("lapozas", "{}"); }

void OldalBejegyzes(std::string_view Nev, double Also, double Felso)
{
    web_jelzes("bejegyzes", ("{\"nev\":" + Idezet(Nev) + ",\"also\":" + Szam(Also) + ",\"felso\":" + Szam(Felso) + "}")
                                .c_str());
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
