// Replacing a file whole, through symlinks as the kernel would follow them, under a temporary name nobody can foresee.
#include "csere_iras.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "utvonal.h"

namespace {

// Whether the symlink A, at the path Ut, may be followed. In a folder that is sticky and writable for all (/tmp, a
// class folder), a link planted by another user could send the file anywhere the running user may write, so there
// it is followed only when it belongs to the running user or to the folder's owner: the rule by which the kernel
// protects such folders, kept here whatever the kernel is set to.
bool KovethetoLink(const std::string& Ut, const struct stat& A)
{
    struct stat M;
    if (stat(MappaResz(Ut).c_str(), &M) != 0) return false;
    const bool Vedett = (M.st_mode & S_ISVTX) && (M.st_mode & S_IWOTH);
    return !Vedett || A.st_uid == geteuid() || A.st_uid == M.st_uid;
}

// The file that writing the name would reach, following symlinks (40 at most, as the kernel does), and in A what
// is there (st_mode 0 where nothing is yet); empty when the name cannot be written there: a loop, a link that may
// not be followed, or something other than a regular file or nothing.
std::string Cel(std::string_view FajlNev, struct stat& A)
{
    std::string Ut(FajlNev);
    for (int Lepes = 0; Lepes < 40; ++Lepes) {
        if (lstat(Ut.c_str(), &A) != 0) {
            A.st_mode = 0;
            return errno == ENOENT ? Ut : std::string();
        }
        if (S_ISREG(A.st_mode)) return Ut;
        if (!S_ISLNK(A.st_mode) || !KovethetoLink(Ut, A) || !LinkKovetes(Ut, A)) return {};
    }
    return {};
}

// A new temporary file beside the file that FajlNev reaches (Ut), opened exclusively, so that nothing already there
// (a FIFO, a symlink, another writer's file) is opened or replaced. Its name holds random bits, so that nobody can
// take the names in advance; it gets the permission bits of the file it replaces. -1 when none can be made.
int Ideiglenes(std::string_view FajlNev, std::string& Ut, std::string& Nev)
{
    struct stat A;
    Ut = FajlNev.empty() ? std::string() : Cel(FajlNev, A);
    if (Ut.empty()) return -1;
    const mode_t Jogok = A.st_mode ? A.st_mode & 0777 : 0666;
    for (int Proba = 0; Proba < 100; ++Proba) {
        uint64_t Veletlen;
        if (getrandom(&Veletlen, sizeof Veletlen, 0) != sizeof Veletlen) return -1;
        char Utotag[40];
        std::snprintf(Utotag, sizeof Utotag, ".%016" PRIx64 ".tmp", Veletlen);
        Nev = Ut + Utotag;
        const int Leiro = open(Nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, Jogok);
        if (Leiro < 0 && errno == EEXIST) continue;
        // The mask of the process may have taken bits away that the old file had.
        if (Leiro >= 0 && A.st_mode && fchmod(Leiro, Jogok) != 0) {
            close(Leiro);
            unlink(Nev.c_str());
            return -1;
        }
        return Leiro;
    }
    return -1;
}

}  // namespace

bool CsereIras(std::string_view FajlNev, const std::function<bool(std::FILE*)>& Iro)
{
    std::string Ut, Nev;
    const int Leiro = Ideiglenes(FajlNev, Ut, Nev);
    if (Leiro < 0) return false;
    std::FILE* Ki = fdopen(Leiro, "wb");
    if (!Ki) {
        close(Leiro);
        unlink(Nev.c_str());
        return false;
    }
    bool Jo = Iro(Ki);
    // On the disk before it takes the name, so that a crash cannot leave a broken file in the old one's place.
    Jo = std::fflush(Ki) == 0 && !std::ferror(Ki) && fsync(fileno(Ki)) == 0 && Jo;
    Jo = std::fclose(Ki) == 0 && Jo;
    Jo = Jo && std::rename(Nev.c_str(), Ut.c_str()) == 0;
    if (!Jo) unlink(Nev.c_str());
    return Jo;
}

bool CsereIrhato(std::string_view FajlNev)
{
    std::string Ut, Nev;
    const int Leiro = Ideiglenes(FajlNev, Ut, Nev);
    if (Leiro < 0) return false;
    close(Leiro);
    unlink(Nev.c_str());
    return true;
}
