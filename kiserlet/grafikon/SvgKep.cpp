// The SVG rasterised and printed by librsvg on cairo surfaces, the libraries loaded only when a picture is asked for
// (a join or a resume, which makes none, keeps its small address space); the PNG's resolution added as its pHYs chunk.
#include "SvgKep.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>

namespace {

// The functions used, from librsvg and the libraries it loads (cairo, GLib).
struct TKonyvtar {
    decltype(&::rsvg_handle_new_from_data) rsvg_handle_new_from_data;
    decltype(&::rsvg_handle_set_dpi) rsvg_handle_set_dpi;
    decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) rsvg_handle_get_intrinsic_size_in_pixels;
    decltype(&::rsvg_handle_render_document) rsvg_handle_render_document;
    decltype(&::g_object_unref) g_object_unref;
    decltype(&::g_error_free) g_error_free;
    decltype(&::cairo_create) cairo_create;
    decltype(&::cairo_status) cairo_status;
    decltype(&::cairo_destroy) cairo_destroy;
    decltype(&::cairo_image_surface_create) cairo_image_surface_create;
    decltype(&::cairo_surface_write_to_png_stream) cairo_surface_write_to_png_stream;
    decltype(&::cairo_pdf_surface_create_for_stream) cairo_pdf_surface_create_for_stream;
    decltype(&::cairo_surface_finish) cairo_surface_finish;
    decltype(&::cairo_surface_status) cairo_surface_status;
    decltype(&::cairo_surface_destroy) cairo_surface_destroy;
};

template <typename TFuggveny>
bool Keres(void* Kezelo, const char* Nev, TFuggveny& F)
{
    F = reinterpret_cast<TFuggveny>(dlsym(Kezelo, Nev));
    return F != nullptr;
}

// The library, loaded at the first picture and kept; nullptr when it is not installed.
const TKonyvtar* Konyvtar()
{
    static const TKonyvtar* const K = [] {
        static TKonyvtar T;
        void* H = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
        const bool Mind =
            H && Keres(H, "rsvg_handle_new_from_data", T.rsvg_handle_new_from_data) &&
            Keres(H, "rsvg_handle_set_dpi", T.rsvg_handle_set_dpi) &&
            Keres(H, "rsvg_handle_get_intrinsic_size_in_pixels", T.rsvg_handle_get_intrinsic_size_in_pixels) &&
            Keres(H, "rsvg_handle_render_document", T.rsvg_handle_render_document) &&
            Keres(H, "g_object_unref", T.g_object_unref) && Keres(H, "g_error_free", T.g_error_free) &&
            Keres(H, "cairo_create", T.cairo_create) && Keres(H, "cairo_status", T.cairo_status) &&
            Keres(H, "cairo_destroy", T.cairo_destroy) && Keres(H, "cairo_image_surface_create", T.cairo_image_surface_create) &&
            Keres(H, "cairo_surface_write_to_png_stream", T.cairo_surface_write_to_png_stream) &&
            Keres(H, "cairo_pdf_surface_create_for_stream", T.cairo_pdf_surface_create_for_stream) &&
            Keres(H, "cairo_surface_finish", T.cairo_surface_finish) &&
            Keres(H, "cairo_surface_status", T.cairo_surface_status) &&
            Keres(H, "cairo_surface_destroy", T.cairo_surface_destroy);
        return Mind ? &T : nullptr;
    }();
    return K;
}

// The SVG parsed, or nullptr.
RsvgHandle* Megnyitas(const TKonyvtar& K, std::string_view Svg)
{
    GError* Hiba = nullptr;
    RsvgHandle* H = K.rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(Svg.data()), Svg.size(), &Hiba);
    if (Hiba) K.g_error_free(Hiba);
    return H;
}

// Draws the SVG across Szel x Mag of the surface; false when it cannot.
bool Rajzolas(const TKonyvtar& K, RsvgHandle* H, cairo_surface_t* Felulet, double Szel, double Mag)
{
    cairo_t* Cr = K.cairo_create(Felulet);
    const RsvgRectangle Nezet{0, 0, Szel, Mag};
    GError* Hiba = nullptr;
    const bool Jo = K.rsvg_handle_render_document(H, Cr, &Nezet, &Hiba) && K.cairo_status(Cr) == CAIRO_STATUS_SUCCESS;
    if (Hiba) K.g_error_free(Hiba);
    K.cairo_destroy(Cr);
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

// The picture the SVG gives at Dpi pixels an inch, drawn by Keszites on the surface it makes that size; empty when
// the library is missing or the SVG cannot be drawn.
template <typename TKeszites>
std::string Kep(std::string_view Svg, double Dpi, TKeszites Keszites)
{
    const TKonyvtar* K = Konyvtar();
    RsvgHandle* H = K ? Megnyitas(*K, Svg) : nullptr;
    if (!H) return {};
    K->rsvg_handle_set_dpi(H, Dpi);
    gdouble Szel = 0, Mag = 0;
    std::string Ki;
    if (K->rsvg_handle_get_intrinsic_size_in_pixels(H, &Szel, &Mag)) Ki = Keszites(*K, H, Szel, Mag);
    K->g_object_unref(H);
    return Ki;
}

}  // namespace

std::string SvgPng(std::string_view Svg, int Dpi)
{
    std::string Png = Kep(Svg, Dpi, [](const TKonyvtar& K, RsvgHandle* H, double Szel, double Mag) {
        std::string Ki;
        const int X = int(std::lround(Szel)), Y = int(std::lround(Mag));
        cairo_surface_t* Felulet = K.cairo_image_surface_create(CAIRO_FORMAT_RGB24, X, Y);
        if (!Rajzolas(K, H, Felulet, X, Y) || K.cairo_surface_write_to_png_stream(Felulet, Hozzaadas, &Ki) != CAIRO_STATUS_SUCCESS)
            Ki.clear();
        K.cairo_surface_destroy(Felulet);
        return Ki;
    });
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
    // A pixel a point: the page the SVG's size in points, text kept as text.
    return Kep(Svg, 72, [](const TKonyvtar& K, RsvgHandle* H, double Szel, double Mag) {
        std::string Ki;
        cairo_surface_t* Felulet = K.cairo_pdf_surface_create_for_stream(Hozzaadas, &Ki, Szel, Mag);
        const bool Jo = Rajzolas(K, H, Felulet, Szel, Mag);
        K.cairo_surface_finish(Felulet);
        if (!Jo || K.cairo_surface_status(Felulet) != CAIRO_STATUS_SUCCESS) Ki.clear();
        K.cairo_surface_destroy(Felulet);
        return Ki;
    });
}
