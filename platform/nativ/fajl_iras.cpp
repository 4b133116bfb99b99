// The text files written, on the system's files: each close notes the file and its end, for the next append's check.
#include "fajl_iras.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// Whether the file open as Fd, with the status A, is the one the record last closed, as it was then; its end is
// read back where Fd was opened for it.
bool Azonos(const TSzovegFajl& F, int Fd, const struct stat& A, bool Visszaolvasas)
{
    if (uint64_t(A.st_dev) != F.Eszkoz || uint64_t(A.st_ino) != F.Inode || uint64_t(A.st_size) != F.Meret ||
        int64_t(A.st_ctim.tv_sec) != F.ValtozasMp || int64_t(A.st_ctim.tv_nsec) != F.ValtozasNs)
        return false;
    if (!Visszaolvasas) return true;
    std::string Veg(F.Utolso.size(), '\0');
    return pread(Fd, Veg.data(), Veg.size(), off_t(F.Meret - Veg.size())) == ssize_t(Veg.size()) && Veg == F.Utolso;
}

// Opens without waiting for a FIFO's reader; A gets what was opened. Only where it matters (not for a regular file)
// are writes made to wait again as usual. -1 on failure.
int Nyitas(const TSzovegFajl& F, int Modok, struct stat& A)
{
    const int Fd = open(F.Nev.c_str(), O_NONBLOCK | O_CLOEXEC | Modok, 0666);
    if (Fd < 0) return -1;
    if (fstat(Fd, &A) == 0 && (S_ISREG(A.st_mode) || fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) & ~O_NONBLOCK) == 0)) return Fd;
    close(Fd);
    return -1;
}

}  // namespace

bool IrasraNyitas(TSzovegFajl& F, bool Uj)
{
    struct stat A;
    if (Uj) F.Utolso.clear();
    // Where the change time has a sub-second part it tells any change since the close (Linux, since 6.13, gives a
    // change after a look at the time, such as the close's, a later time). Where the times are whole seconds (FAT,
    // exFAT, small ext4 inodes), a change within the second keeps it, and only the end the file should have, read
    // back, tells: then the append opens for reading too; a file the user may write but not read is appended to
    // without that check.
    bool Visszaolvasas = !Uj && F.Ismert && F.ValtozasNs == 0;
    F.Irott = Nyitas(F, Uj ? O_WRONLY | O_CREAT | O_TRUNC : (Visszaolvasas ? O_RDWR : O_WRONLY) | O_APPEND, A);
    if (F.Irott < 0 && Visszaolvasas && errno == EACCES) {
        Visszaolvasas = false;
        F.Irott = Nyitas(F, O_WRONLY | O_APPEND, A);
    }
    if (F.Irott < 0 || Uj || (S_ISREG(A.st_mode) && (!F.Ismert || Azonos(F, F.Irott, A, Visszaolvasas)))) return F.Irott >= 0;
    close(F.Irott);
    F.Irott = -1;
    return false;
}

bool Atadas(TSzovegFajl& F)
{
    size_t Kesz = 0;
    while (Kesz < F.Kiirando.size()) {
        const ssize_t Db = write(F.Irott, F.Kiirando.data() + Kesz, F.Kiirando.size() - Kesz);
        if (Db < 0 && errno == EINTR) continue;
        if (Db <= 0) return false;
        Kesz += size_t(Db);
    }
    // What is written last is kept, to be read back before the next append.
    constexpr size_t UTOLSO_MERET = 256;
    if (F.Kiirando.size() >= UTOLSO_MERET) {
        F.Utolso.assign(F.Kiirando, F.Kiirando.size() - UTOLSO_MERET);
    } else {
        F.Utolso += F.Kiirando;
        if (F.Utolso.size() > UTOLSO_MERET) F.Utolso.erase(0, F.Utolso.size() - UTOLSO_MERET);
    }
    F.Kiirando.clear();
    return true;
}

bool IrasLezaras(TSzovegFajl& F)
{
    struct stat A;
    const bool Jo = Atadas(F) && fstat(F.Irott, &A) == 0;
    if (Jo) {
        F.Ismert = true;
        F.Eszkoz = uint64_t(A.st_dev);
        F.Inode = uint64_t(A.st_ino);
        F.Meret = uint64_t(A.st_size);
        F.ValtozasMp = int64_t(A.st_ctim.tv_sec);
        F.ValtozasNs = int64_t(A.st_ctim.tv_nsec);
    }
    F.Kiirando.clear();
    const bool Lezarva = close(F.Irott) == 0;
    F.Irott = -1;
    return Jo && Lezarva;
}
