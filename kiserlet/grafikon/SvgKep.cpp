// The SVG rasterised and printed by librsvg on cairo surfaces; the PNG's resolution added as its pHYs chunk.
#include "SvgKep.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>

namespace {

// The SVG parsed, or nullptr.
RsvgHandle* Megnyitas(std::string_view Svg)
{
    GError* Hiba = nullptr;
    RsvgHandle* H = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(Svg.data()), Svg.size(), &Hiba);
    if (Hiba) g_error_free(Hiba);
    return H;
}

// Draws the SVG across Szel x Mag of the surface; false when it cannot.
bool Rajzolas(RsvgHandle* H, cairo_surface_t* Felulet, double Szel, double Mag)
{
    cairo_t* Cr = cairo_create(Felulet);
    const RsvgRectangle Nezet{0, 0, Szel, Mag};
    GError* Hiba = nullptr;
    const bool Jo = rsvg_handle_render_document(H, Cr, &Nezet, &Hiba) && cairo_status(Cr) == CAIRO_STATUS_SUCCESS;
    if (Hiba) g_error_free(Hiba);
    cairo_destroy(Cr);
    return Jo;
}

cairo_status_t Hozzaadas(void* Cel, const unsigned char* Adat, unsigned int Hossz)
{
    static_cast<std::string*>(Cel)->append(reinterpret_cast<const char*>(Adat), Hossz);
    return CAIRO_STATUS_SUCCESS;
}

void Szam32(std::string& Ki, uint32_t V)
{
    for (const int E : {24, 16, 8, 0}) Ki += char((V >> E) & 0xFF);
}

}  // namespace

std::string SvgPng(std::string_view Svg, int Dpi)
{
    RsvgHandle* H = Megnyitas(Svg);
    if (!H) return {};
    rsvg_handle_set_dpi(H, Dpi);
    gdouble Szel = 0, Mag = 0;
    std::string Png;
    if (rsvg_handle_get_intrinsic_size_in_pixels(H, &Szel, &Mag)) {
        cairo_surface_t* Felulet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(std::lround(Szel)), int(std::lround(Mag)));
        if (Rajzolas(H, Felulet, std::round(Szel), std::round(Mag)) &&
            cairo_surface_write_to_png_stream(Felulet, Hozzaadas, &Png) != CAIRO_STATUS_SUCCESS)
            Png.clear();
        cairo_surface_destroy(Felulet);
    }
    g_object_unref(H);
    // The resolution, pixels a metre, as a pHYs chunk right after the header's chunk (8 bytes of signature, then
    // IHDR: length, type, 13 bytes, CRC).
    constexpr size_t IHDR_VEGE = 8 + 4 + 4 + 13 + 4;
    if (Png.size() < IHDR_VEGE) return {};
    const auto PontMeterenkent = uint32_t(std::lround(Dpi / 0.0254));
    std::string Darab = "pHYs";
    Szam32(Darab, PontMeterenkent), Szam32(Darab, PontMeterenkent), Darab += char(1);  // unit: the metre
    std::string Chunk;
    Szam32(Chunk, uint32_t(Darab.size() - 4));
    Chunk += Darab;
    Szam32(Chunk, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(Darab.data()), uInt(Darab.size()))));
    return Png.insert(IHDR_VEGE, Chunk);
}

std::string SvgPdf(std::string_view Svg)
{
    RsvgHandle* H = Megnyitas(Svg);
    if (!H) return {};
    rsvg_handle_set_dpi(H, 72);  // a pixel a point: the page in the SVG's points
    gdouble Szel = 0, Mag = 0;
    std::string Pdf;
    if (rsvg_handle_get_intrinsic_size_in_pixels(H, &Szel, &Mag)) {
        cairo_surface_t* Felulet = cairo_pdf_surface_create_for_stream(Hozzaadas, &Pdf, Szel, Mag);
        const bool Jo = Rajzolas(H, Felulet, Szel, Mag);
        cairo_surface_finish(Felulet);
        if (!Jo || cairo_surface_status(Felulet) != CAIRO_STATUS_SUCCESS) Pdf.clear();
        cairo_surface_destroy(Felulet);
    }
    g_object_unref(H);
    return Pdf;
}
