// The provenance record as a small JSON object, one field a line, for a reviewer or a script to read.
#include "Eredet.h"

#include "json.h"
#include "Sha256.h"
#include "verzio.h"

// Newer emscripten keeps its version in this header rather than among the predefined macros.
#if defined(__EMSCRIPTEN__) && __has_include(<emscripten/version.h>)
#include <emscripten/version.h>
#endif

#ifndef VADONLES_EPITES
#define VADONLES_EPITES ""
#endif

namespace {

std::string Ido(std::time_t T)
{
    if (T == 0) return "null";
    std::tm Utc;
    char Puffer[32];
    gmtime_r(&T, &Utc);
    std::strftime(Puffer, sizeof Puffer, "%Y-%m-%dT%H:%M:%SZ", &Utc);
    return JsonSzoveg(Puffer);
}

// A string, or null where it is not known.
std::string Ertek(const std::string& S) { return S.empty() ? "null" : JsonSzoveg(S); }

// A file named with its hash, as {"fajl": ..., "sha256": ...}.
std::string Fajl(const std::string& Nev, const std::string& Hash)
{
    return "{\"fajl\": " + JsonSzoveg(Nev) + ", \"sha256\": " + JsonSzoveg(Hash) + "}";
}

// A list of files with their hashes, one a line.
std::string Fajlok(const std::vector<TFajlHash>& Lista)
{
    std::string Ki = "[";
    for (size_t K = 0; K < Lista.size(); ++K) Ki += (K ? ",\n    " : "\n    ") + Fajl(Lista[K].Fajl, Lista[K].Sha256);
    return Ki + (Lista.empty() ? "]" : "\n  ]");
}

}  // namespace

std::string EredetFordito()
{
#if defined(__EMSCRIPTEN__)
    return "emscripten " + std::to_string(__EMSCRIPTEN_major__) + "." + std::to_string(__EMSCRIPTEN_minor__) + "." +
           std::to_string(__EMSCRIPTEN_tiny__) + " (clang " + __clang_version__ + ")";
#elif defined(__clang__)
    return std::string("clang ") + __clang_version__;
#elif defined(__GNUC__)
    return std::string("gcc ") + __VERSION__;
#else
    return "";
#endif
}

std::string EredetEpites() { return VADONLES_EPITES; }

std::string EredetJson(const TEredet& E)
{
    std::string Ki = "{\n  \"program\": \"vadonles_kiserlet\",\n  \"verzio\": " + JsonSzoveg(VERZIO) + ",\n";
    Ki += "  \"fordito\": " + Ertek(EredetFordito()) + ",\n  \"epites\": " + Ertek(EredetEpites()) + ",\n";
    Ki += "  \"gep\": " + Ertek(E.Gep) + ",\n";
    const TRendszer& R = E.Rendszer;
    Ki += "  \"rendszer\": {\"nev\": " + Ertek(R.Nev) + ", \"kiadas\": " + Ertek(R.Kiadas) + ", \"architektura\": " +
          Ertek(R.Architektura) + ", \"disztribucio\": " + Ertek(R.Disztribucio) + "},\n";
    Ki += "  \"mappa\": " + Ertek(E.Mappa) + ",\n  \"parancssor\": [";
    for (size_t K = 0; K < E.Parancssor.size(); ++K) Ki += (K ? ", " : "") + JsonSzoveg(E.Parancssor[K]);
    Ki += "],\n  \"tabla\": " + Fajl(E.Tabla, E.TablaSha256) + ",\n";
    Ki += "  \"generator\": \"mt19937\",\n";
    Ki += E.FuggetlenMagok
              ? "  \"magok\": \"fuggetlen\",\n  \"mag_szabaly\": \"a sor Mag-ja + a futás 0-tól számolt sorszáma a táblázatban\",\n"
              : "  \"magok\": \"kozos\",\n  \"mag_szabaly\": \"a sor Mag-ja + az ismétlés - 1\",\n";
    if (!E.Resz.empty()) Ki += "  \"resz\": " + JsonSzoveg(E.Resz) + ",\n";
    if (!E.Reszek.empty()) {
        std::vector<TFajlHash> Reszek;
        for (const std::string& Resz : E.Reszek) Reszek.push_back({Resz, FajlSha256(Resz)});
        Ki += "  \"reszek\": " + Fajlok(Reszek) + ",\n";
    }
    Ki += "  \"kezdes\": " + Ido(E.Kezdes) + ",\n  \"befejezes\": " + Ido(E.Befejezes) + ",\n";
    Ki += "  \"futasok\": " + std::to_string(E.Futasok) + ",\n";
    return Ki + "  \"kimenetek\": " + Fajlok(E.Kimenetek) + "\n}\n";
}
