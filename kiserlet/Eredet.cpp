// The provenance record as a small JSON object, one field a line, for a reviewer or a script to read.
#include "Eredet.h"

#include "json.h"
#include "Sha256.h"
#include "verzio.h"

namespace {

std::string Ido(std::time_t T)
{
    std::tm Utc;
    char Puffer[32];
    gmtime_r(&T, &Utc);
    std::strftime(Puffer, sizeof Puffer, "%Y-%m-%dT%H:%M:%SZ", &Utc);
    return JsonSzoveg(Puffer);
}

// A file named with its hash, as {"fajl": ..., "sha256": ...}.
std::string Fajl(const std::string& Nev, const std::string& Hash)
{
    return "{\"fajl\": " + JsonSzoveg(Nev) + ", \"sha256\": " + JsonSzoveg(Hash) + "}";
}

}  // namespace

std::string EredetJson(const TEredet& E)
{
    std::string Ki = "{\n  \"program\": \"vadonles_kiserlet\",\n  \"verzio\": " + JsonSzoveg(VERZIO) + ",\n  \"parancssor\": [";
    for (size_t K = 0; K < E.Parancssor.size(); ++K) Ki += (K ? ", " : "") + JsonSzoveg(E.Parancssor[K]);
    Ki += "],\n  \"tabla\": " + Fajl(E.Tabla, E.TablaSha256) + ",\n";
    Ki += "  \"generator\": \"mt19937\",\n";
    Ki += E.FuggetlenMagok
              ? "  \"magok\": \"fuggetlen\",\n  \"mag_szabaly\": \"a sor Mag-ja + a futás 0-tól számolt sorszáma a táblázatban\",\n"
              : "  \"magok\": \"kozos\",\n  \"mag_szabaly\": \"a sor Mag-ja + az ismétlés - 1\",\n";
    if (!E.Resz.empty()) Ki += "  \"resz\": " + JsonSzoveg(E.Resz) + ",\n";
    if (!E.Reszek.empty()) {
        Ki += "  \"reszek\": [";
        for (size_t K = 0; K < E.Reszek.size(); ++K) Ki += std::string(K ? ",\n    " : "\n    ") + Fajl(E.Reszek[K], FajlSha256(E.Reszek[K]));
        Ki += "\n  ],\n";
    }
    Ki += "  \"kezdes\": " + Ido(E.Kezdes) + ",\n  \"befejezes\": " + Ido(E.Befejezes) + ",\n";
    return Ki + "  \"futasok\": " + std::to_string(E.Futasok) + "\n}\n";
}
