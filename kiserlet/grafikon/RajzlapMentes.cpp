// The sheet saved as a file: its SVG, or the SVG drawn as a PDF or a PNG at 300 dpi, each replacing the file whole.
#include <cstdio>

#include "Rajzlap.h"
#include "SvgKep.h"
#include "Tabla.h"
#include "csere_iras.h"

bool RajzlapMentes(const std::string& FajlNev)
{
    const auto Vegzodes = [&](std::string_view V) {
        return FajlNev.size() >= V.size() && NevEgyezik(std::string_view(FajlNev).substr(FajlNev.size() - V.size()), V);
    };
    const std::string Bajtok = Vegzodes(".svg") ? RajzlapSvg() : Vegzodes(".pdf") ? SvgPdf(RajzlapSvg()) : SvgPng(RajzlapSvg(), 300);
    if (Bajtok.empty()) return false;
    return CsereIras(FajlNev, [&](std::FILE* Ki) { return std::fwrite(Bajtok.data(), 1, Bajtok.size(), Ki) == Bajtok.size(); });
}
