// The sheet saved as a file: its SVG, or its surface as a PNG picture, each replacing the file whole.
#include <cstdio>

#include "Rajzlap.h"
#include "Tabla.h"
#include "csere_iras.h"
#include "grafika.h"
#include "png_iras.h"

bool RajzlapMentes(const std::string& FajlNev)
{
    const bool SvgKep = FajlNev.size() >= 4 && NevEgyezik(std::string_view(FajlNev).substr(FajlNev.size() - 4), ".svg");
    if (!SvgKep) return PngIras(FajlNev, Kepkocka(), GetMaxX() + 1, GetMaxY() + 1, RajzlapSzinek());
    const std::string& Svg = RajzlapSvg();
    return CsereIras(FajlNev, [&](std::FILE* Ki) { return std::fwrite(Svg.data(), 1, Svg.size(), Ki) == Svg.size(); });
}
