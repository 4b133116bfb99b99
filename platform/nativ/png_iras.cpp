// The PNG writer: libpng encodes the rows into the file that replaces the target whole.
#include "png_iras.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "csere_iras.h"

namespace {

// libpng's errors jump back to Kodolas; its messages and warnings stay unprinted, the caller tells the failure.
[[noreturn]] void Hibakor(png_structp Png, png_const_charp) { png_longjmp(Png, 1); }
void Figyelmeztetes(png_structp, png_const_charp) {}

// No object with a destructor lives in this function, since an error jumps back into it.
bool Kodolas(std::FILE* Ki, const uint8_t* Kep, int Szel, int Mag, std::span<const uint32_t> Paletta, uint8_t* Sor)
{
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Hibakor, Figyelmeztetes);
    if (!Png) return false;
    png_infop Info = png_create_info_struct(Png);
    if (!Info || setjmp(png_jmpbuf(Png))) {
        png_destroy_write_struct(&Png, &Info);
        return false;
    }
    png_init_io(Png, Ki);
    png_set_IHDR(Png, Info, static_cast<png_uint_32>(Szel), static_cast<png_uint_32>(Mag), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color Szinek[256];
    for (size_t I = 0; I < Paletta.size(); ++I)
        Szinek[I] = {static_cast<png_byte>(Paletta[I] >> 16), static_cast<png_byte>(Paletta[I] >> 8),
                     static_cast<png_byte>(Paletta[I])};
    png_set_PLTE(Png, Info, Szinek, static_cast<int>(Paletta.size()));
    png_write_info(Png, Info);
    for (int Y = 0; Y < Mag; ++Y) {
        const uint8_t* Be = Kep + static_cast<size_t>(Y) * static_cast<size_t>(Szel);
        for (int X = 0; X < Szel; ++X) Sor[X] = static_cast<uint8_t>(Be[X] % Paletta.size());
        png_write_row(Png, Sor);
    }
    png_write_end(Png, Info);
    png_destroy_write_struct(&Png, &Info);
    return true;
}

}  // namespace

bool PngIras(std::string_view FajlNev, const uint8_t* Kep, int Szel, int Mag, std::span<const uint32_t> Paletta)
{
    if (!Kep || Szel <= 0 || Mag <= 0 || Paletta.empty() || Paletta.size() > 256) return false;
    std::vector<uint8_t> Sor(static_cast<size_t>(Szel));
    return CsereIras(FajlNev, [&](std::FILE* Ki) { return Kodolas(Ki, Kep, Szel, Mag, Paletta, Sor.data()); });
}
