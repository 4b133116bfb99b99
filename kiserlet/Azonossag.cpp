// Outputs compared with inputs and with each other by what the file system says they are, not by their names.
#include "Azonossag.h"

#include <sys/stat.h>

#include <filesystem>

#include "kodlap.h"
#include "szoveg.h"

bool UgyanazAFajl(const std::string& A, const std::string& B)
{
    struct stat SA, SB;
    // When both names exist, the device and inode decide, so hard links and symlinks to one file
    // match.
    if (stat(A.c_str(), &SA) == 0 && stat(B.c_str(), &SB) == 0) return SA.st_dev == SB.st_dev && SA.st_ino == SB.st_ino;
    std::error_code Hiba;
    // When one name is missing, both are compared as resolved paths; weakly_canonical resolves the
    // part that exists.
    const auto KA = std::filesystem::weakly_canonical(std::filesystem::absolute(A, Hiba), Hiba);
    if (Hiba) return false;
    const auto KB = std::filesystem::weakly_canonical(std::filesystem::absolute(B, Hiba), Hiba);
    return !Hiba && KA == KB;
}

std::string AzonosKimenet(const std::vector<TFajlSzerep>& Bemenetek, const std::vector<TFajlSzerep>& Kimenetek)
{
    for (size_t K = 0; K < Kimenetek.size(); ++K) {
        const TFajlSzerep& Ki = Kimenetek[K];
        const auto Uzenet = [&](const TFajlSzerep& Masik) {
            return Utf8BolCp852(Ki.Nev) + ": " + std::string(Ki.Szerep) + std::string(" ugyanaz a fájl, mint "_cp) +
                   std::string(Masik.Szerep) + (Masik.Nev == Ki.Nev ? "" : " (" + Utf8BolCp852(Masik.Nev) + ")");
        };
        // Inputs are checked first, then only earlier outputs, so each pair of outputs is compared
        // once and only the first clash is reported.
        for (const TFajlSzerep& Be : Bemenetek)
            if (UgyanazAFajl(Ki.Nev, Be.Nev)) return Uzenet(Be);
        for (size_t E = 0; E < K; ++E)
            if (UgyanazAFajl(Ki.Nev, Kimenetek[E].Nev)) return Uzenet(Kimenetek[E]);
    }
    // Empty means no output clashes.
    return {};
}
