// An SVG drawn as a picture by the native renderer: a PNG at a resolution, a PDF of the same size in points.
#pragma once
#include <string>
#include <string_view>

// The SVG (its width and height in pt) as a PNG Dpi pixels an inch, its resolution recorded in the file; empty when
// it cannot be drawn.
std::string SvgPng(std::string_view Svg, int Dpi);
// The SVG as a one-page PDF its own size, text kept as text; empty when it cannot be drawn.
std::string SvgPdf(std::string_view Svg);
