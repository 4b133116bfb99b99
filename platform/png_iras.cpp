// The PNG writer: libpng encodes the rows into a temporary file beside the target, which takes its name at the end.
#include "png_iras.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "paletta.h"

namespace {

// libpng's errors jump back to Kodolas; its messages and warnings stay unprinted, the caller tells the failure.
[[noreturn]] void Hibakor(png_structp Png, png_const_charp) { png_longjmp(Png, 1); }
void Figyelmeztetes(png_structp, png_const_charp) {}

// No object with a destructor lives in this function, since an error jumps back into it.
bool Kodolas(std::FILE* Ki, const uint8_t* Kep, int Szel, int Mag, uint8_t* Sor)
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
    png_color Szinek[16];
    for (int I = 0; I < 16; ++I)
        Szinek[I] = {static_cast<png_byte>(PALETTA[I] >> 16), static_cast<png_byte>(PALETTA[I] >> 8),
                     static_cast<png_byte>(PALETTA[I])};
    png_set_PLTE(Png, Info, Szinek, 16);
    png_write_info(Png, Info);
    for (int Y = 0; Y < Mag; ++Y) {
        const uint8_t* Be = Kep + static_cast<size_t>(Y) * static_cast<size_t>(Szel);
        for (int X = 0; X < Szel; ++X) Sor[X] = Be[X] & 15;
        png_write_row(Png, Sor);
    }
    png_write_end(Png, Info);
    png_destroy_write_struct(&Png, &Info);
    return true;
}

}  // namespace

bool PngIras(std::string_view FajlNev, const uint8_t* Kep, int Szel, int Mag)
{
    if (!Kep || Szel <= 0 || Mag <= 0 || FajlNev.empty()) return false;
    const std::string Nev(FajlNev);
    const std::string Ideiglenes = Nev + "." + std::to_string(getpid()) + ".tmp";
    const int Leiro = open(Ideiglenes.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (Leiro < 0) return false;
    std::FILE* Ki = fdopen(Leiro, "wb");
    if (!Ki) {
        close(Leiro);
        unlink(Ideiglenes.c_str());
        return false;
    }
    std::vector<uint8_t> Sor(static_cast<size_t>(Szel));
    bool Jo = Kodolas(Ki, Kep, Szel, Mag, Sor.data());
    Jo = std::fflush(Ki) == 0 && !std::ferror(Ki) && Jo;
    Jo = std::fclose(Ki) == 0 && Jo;
    Jo = Jo && std::rename(Ideiglenes.c_str(), Nev.c_str()) == 0;
    if (!Jo) unlink(Ideiglenes.c_str());
    return Jo;
}
