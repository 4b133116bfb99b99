// Replacing a file whole: the target is found through its symlinks, and the temporary file is opened exclusively.
#include "csere_iras.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// The file that writing the name would reach, following symlinks (40 at most, as the kernel does); empty when the
// name cannot be written there: a loop, or something other than a regular file or nothing.
std::string Cel(std::string_view FajlNev)
{
    std::string Ut(FajlNev);
    for (int Lepes = 0; Lepes < 40; ++Lepes) {
        struct stat A;
        if (lstat(Ut.c_str(), &A) != 0) return errno == ENOENT ? Ut : std::string();
        if (S_ISREG(A.st_mode)) return Ut;
        if (!S_ISLNK(A.st_mode)) return {};
        std::string Hova(size_t(A.st_size > 0 ? A.st_size : 4096) + 1, '\0');
        const ssize_t Db = readlink(Ut.c_str(), Hova.data(), Hova.size());
        if (Db <= 0 || size_t(Db) >= Hova.size()) return {};
        Hova.resize(size_t(Db));
        const size_t Per = Ut.rfind('/');
        Ut = Hova.front() == '/' || Per == std::string::npos ? Hova : Ut.substr(0, Per + 1) + Hova;
    }
    return {};
}

// A new temporary file beside the file that FajlNev reaches (Ut), opened exclusively, so that nothing already there
// (a FIFO, a symlink, another writer's file) is opened or replaced; -1 when none can be made.
int Ideiglenes(std::string_view FajlNev, std::string& Ut, std::string& Nev)
{
    Ut = FajlNev.empty() ? std::string() : Cel(FajlNev);
    if (Ut.empty()) return -1;
    for (int Sorszam = 0; Sorszam < 100; ++Sorszam) {
        Nev = Ut + "." + std::to_string(getpid()) + "." + std::to_string(Sorszam) + ".tmp";
        const int Leiro = open(Nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (Leiro >= 0 || errno != EEXIST) return Leiro;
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
