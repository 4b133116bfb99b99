// The class's address as a QR code: libqrencode's modules written as terminal half blocks and as SVG.
#include "Qr.h"

#include <qrencode.h>

#include <memory>
#include <vector>

namespace {

constexpr int CSEND = 4;  // the quiet zone the standard asks for, in modules

// The modules, quiet zone included, row by row (true: dark); Meret 0 where the text cannot be encoded.
struct TModulok {
    int Meret = 0;
    std::vector<bool> Sotet;
    bool operator()(int X, int Y) const { return Sotet[size_t(Y * Meret + X)]; }
};

TModulok Kodolas(std::string_view Szoveg)
{
    const std::string Z(Szoveg);  // the library wants it ended by a zero
    const std::unique_ptr<QRcode, void (*)(QRcode*)> Kod(
        QRcode_encodeString(Z.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    TModulok M;
    if (!Kod) return M;
    M.Meret = Kod->width + 2 * CSEND;
    M.Sotet.assign(size_t(M.Meret * M.Meret), false);
    for (int Y = 0; Y < Kod->width; ++Y)
        for (int X = 0; X < Kod->width; ++X)
            M.Sotet[size_t((Y + CSEND) * M.Meret + X + CSEND)] = Kod->data[Y * Kod->width + X] & 1;
    return M;
}

}  // namespace

std::string QrTerminal(std::string_view Szoveg, bool Szinesen)
{
    const TModulok M = Kodolas(Szoveg);
    // Indexed by (upper dark, lower dark): in colour the dark modules are the black foreground on white.
    static constexpr const char* BLOKKOK[2][2] = {{" ", "\u2584"}, {"\u2580", "\u2588"}};
    std::string Ki;
    for (int Y = 0; Y < M.Meret; Y += 2) {
        if (Szinesen) Ki += "\x1b[30;107m";
        for (int X = 0; X < M.Meret; ++X) Ki += BLOKKOK[M(X, Y)][Y + 1 < M.Meret && M(X, Y + 1)];
        if (Szinesen) Ki += "\x1b[0m";
        Ki += '\n';
    }
    return Ki;
}

std::string QrSvg(std::string_view Szoveg)
{
    const TModulok M = Kodolas(Szoveg);
    if (M.Meret == 0) return {};
    const std::string Meret = std::to_string(M.Meret);
    std::string Ki = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Meret + ' ' + Meret +
                     "\" shape-rendering=\"crispEdges\"><rect width=\"" + Meret + "\" height=\"" + Meret +
                     "\" fill=\"#fff\"/><path fill=\"#000\" d=\"";
    // Each row's runs of dark modules as one rectangle.
    for (int Y = 0; Y < M.Meret; ++Y)
        for (int X = 0; X < M.Meret;) {
            if (!M(X, Y)) {
                ++X;
                continue;
            }
            int Hossz = 1;
            while (X + Hossz < M.Meret && M(X + Hossz, Y)) ++Hossz;
            Ki += 'M' + std::to_string(X) + ' ' + std::to_string(Y) + 'h' + std::to_string(Hossz) + "v1h-" +
                  std::to_string(Hossz) + 'z';
            X += Hossz;
        }
    return Ki + "\"/></svg>\n";
}
