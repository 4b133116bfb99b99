// Outputs compared with inputs and with each other by what opening their names would find, not by the names.
#include "Azonossag.h"

#include <dirent.h>
#include <locale.h>
#include <sys/stat.h>
#include <wctype.h>

#include <cerrno>

#include "kodlap.h"
#include "nyelv.h"
#include "szoveg.h"
#include "utvonal.h"

namespace {

// What opening a name finds: the file there, or, where nothing is there yet, the folder the file would be created
// in (Eszkoz, Inode of the folder) and its name there. A name that cannot be followed to either (a loop, a missing
// folder) opens nothing, and is the same as nothing.
struct TCel {
    bool Ismert = false;
    bool Van = false;
    dev_t Eszkoz = 0;
    ino_t Inode = 0;
    std::string Mappa, Nev;
};

// Followed as the kernel follows it: links in the folders by lstat itself, the last part link by link (40 at most).
TCel Feloldas(std::string Ut)
{
    TCel C;
    for (int Lepes = 0; Lepes < 40; ++Lepes) {
        struct stat A;
        const bool Van = lstat(Ut.c_str(), &A) == 0;
        if (Van && !S_ISLNK(A.st_mode)) {
            C.Ismert = C.Van = true;
            C.Eszkoz = A.st_dev, C.Inode = A.st_ino;
            return C;
        }
        if (!Van) {  // only the last part is missing when the folder part can be found
            C.Mappa = MappaResz(Ut);
            C.Nev = Ut.substr(Ut.rfind('/') + 1);
            if (errno != ENOENT || C.Nev.empty() || stat(C.Mappa.c_str(), &A) != 0) return C;
            C.Ismert = true;
            C.Eszkoz = A.st_dev, C.Inode = A.st_ino;
            return C;
        }
        if (!LinkKovetes(Ut, A)) return C;
    }
    return C;
}

// A name with its letters folded as a file system that ignores case folds them: the characters of CP852 by their
// Unicode case, any other character (and every non-ASCII one where the Unicode tables are missing) as one and the
// same, so that two names this cannot tell apart are taken as possibly the same.
std::string Osszevont(const std::string& Nev)
{
    static const locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    std::string Ki = Utf8BolCp852(Nev);
    for (char& B : Ki) {
        const auto K = wint_t(Cp852Karakter(static_cast<unsigned char>(B)));
        const unsigned char Kis = Unicode   ? Cp852Bajtja(char32_t(towlower_l(towupper_l(K, Unicode), Unicode)))
                                  : K < 0x80 ? static_cast<unsigned char>(K >= 'A' && K <= 'Z' ? K + 32 : K)
                                             : 0;
        B = Kis ? char(Kis) : '?';
    }
    return Ki;
}

enum TViszony { KULONBOZO, AZONOS, BIZONYTALAN };

// Whether the file system of a folder ignores letter case, told by an entry in it with an ASCII name that has
// letters: with the case of its letters swapped, the name finds the same file where case is ignored, and another
// file or none where it is not. BIZONYTALAN when the folder has no such entry or cannot be read.
TViszony KisNagybetuEgy(const std::string& Mappa)
{
    DIR* D = opendir(Mappa.c_str());
    if (!D) return BIZONYTALAN;
    TViszony V = BIZONYTALAN;
    while (const dirent* E = readdir(D)) {
        std::string Nev = E->d_name, Csere = Nev;
        bool Betu = false, Ascii = true;
        for (char& C : Csere) {
            Ascii = Ascii && static_cast<unsigned char>(C) < 0x80;
            if ((C | 0x20) >= 'a' && (C | 0x20) <= 'z') C ^= 0x20, Betu = true;
        }
        struct stat A, B;
        if (!Betu || !Ascii || lstat((Mappa + "/" + Nev).c_str(), &A) != 0) continue;
        if (lstat((Mappa + "/" + Csere).c_str(), &B) == 0)
            V = A.st_dev == B.st_dev && A.st_ino == B.st_ino ? AZONOS : KULONBOZO;
        else if (errno == ENOENT)
            V = KULONBOZO;
        break;
    }
    closedir(D);
    return V;
}

TViszony Viszony(const TCel& A, const TCel& B)
{
    if (!A.Ismert || !B.Ismert || A.Van != B.Van || A.Eszkoz != B.Eszkoz || A.Inode != B.Inode) return KULONBOZO;
    if (A.Van || A.Nev == B.Nev) return AZONOS;
    return Osszevont(A.Nev) == Osszevont(B.Nev) ? KisNagybetuEgy(A.Mappa) : KULONBOZO;
}

}  // namespace

std::string AzonosKimenet(const std::vector<TFajlSzerep>& Bemenetek, const std::vector<TFajlSzerep>& Kimenetek,
                          size_t NaploDb, const std::function<TFajlSzerep(size_t)>& Naplo)
{
    std::vector<TFajlSzerep> Fajlok = Bemenetek;  // the inputs, then the outputs
    Fajlok.insert(Fajlok.end(), Kimenetek.begin(), Kimenetek.end());
    std::vector<TCel> Celok;
    for (const TFajlSzerep& F : Fajlok) Celok.push_back(Feloldas(F.Nev));
    const auto Uzenet = [](const TFajlSzerep& Ki, const TFajlSzerep& Masik, TViszony V) {
        const std::string Masike = Masik.Nev == Ki.Nev ? "" : " (" + Utf8BolCp852(Masik.Nev) + ")";
        return Kitolt(V == AZONOS ? std::string_view("%1: %2 ugyanaz a fájl, mint %3%4"_t)
                                  : "%1: %2 és %3%4 neve csak kis- és nagybetűkben tér el, és nem tudható, hogy a "
                                    "mappájuk megkülönbözteti-e őket"_t,
                      {Utf8BolCp852(Ki.Nev), Ki.Szerep, Masik.Szerep, Masike});
    };
    for (size_t K = Bemenetek.size(); K < Fajlok.size(); ++K)
        for (size_t E = 0; E < K; ++E)
            if (const TViszony V = Viszony(Celok[K], Celok[E]); V != KULONBOZO) return Uzenet(Fajlok[K], Fajlok[E], V);
    for (size_t K = 0; K < NaploDb; ++K) {
        const TFajlSzerep N = Naplo(K);
        const TCel C = Feloldas(N.Nev);
        for (size_t E = 0; E < Fajlok.size(); ++E)
            if (const TViszony V = Viszony(C, Celok[E]); V != KULONBOZO) return Uzenet(N, Fajlok[E], V);
    }
    return {};
}
