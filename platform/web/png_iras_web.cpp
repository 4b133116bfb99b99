// The picture writer of the web page: the browser compresses the rows, and the picture lands among the page's files.
#include <emscripten.h>

#include <string>
#include <vector>

#include "png_iras.h"

EM_ASYNC_JS(int, web_png, (const char* Nev, const uint8_t* Sorok, int Db, int Szel, int Mag, const uint8_t* Paletta,
                            int PalettaDb), {
    try {
        const Kep = await Module.oldal.png(HEAPU8.slice(Sorok, Sorok + Db), Szel, Mag, HEAPU8.slice(Paletta, Paletta + PalettaDb));
        Module.oldal.fajl(UTF8ToString(Nev), Kep, true);
        return 1;
    } catch (e) {
        return 0;
    }
});

bool PngIras(std::string_view FajlNev, const uint8_t* Kep, int Szel, int Mag, std::span<const uint32_t> Paletta)
{
    if (!Kep || Szel <= 0 || Mag <= 0 || FajlNev.empty() || Paletta.empty() || Paletta.size() > 256) return false;
    // Each row: filter type 0, then its colour indices.
    std::vector<uint8_t> Sorok;
    Sorok.reserve((size_t(Szel) + 1) * size_t(Mag));
    for (int Y = 0; Y < Mag; ++Y) {
        Sorok.push_back(0);
        for (int X = 0; X < Szel; ++X) Sorok.push_back(static_cast<uint8_t>(Kep[size_t(Y) * size_t(Szel) + size_t(X)] % Paletta.size()));
    }
    std::vector<uint8_t> Szinek;
    for (const uint32_t Szin : Paletta)
        for (int B = 0; B < 3; ++B) Szinek.push_back(static_cast<uint8_t>(Szin >> (16 - 8 * B)));
    const std::string Nev(FajlNev);
    return web_png(Nev.c_str(), Sorok.data(), static_cast<int>(Sorok.size()), Szel, Mag, Szinek.data(),
                   static_cast<int>(Szinek.size())) != 0;
}
