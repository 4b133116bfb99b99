// The text files written, on the system's files: each close notes the file, so that appending finds it unchanged.
#include "fajl_iras.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool Azonos(const TSzovegFajl& F, const struct stat& A)
{
    return uint64_t(A.st_dev) == F.Eszkoz && uint64_t(A.st_ino) == F.Inode &&
           uint64_t(A.st_size) == F.Meret && int64_t(A.st_ctim.tv_sec) == F.ValtozasMp &&
           int64_t(A.st_ctim.tv_nsec) == F.ValtozasNs;
}

// Opens for writing without waiting for a FIFO's reader; A gets what was opened. Only where it matters (not for a
// regular file) are writes made to wait again as usual. -1 on failure.
int Nyitas(const TSzovegFajl& F, int Modok, struct stat& A)
{
    const int Fd = open(F.Nev.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | Modok, 0666);
    if (Fd < 0) return -1;
    if (fstat(Fd, &A) == 0 && (S_ISREG(A.st_mode) || fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) & ~O_NONBLOCK) == 0)) return Fd;
    close(Fd);
    return -1;
}

}  // namespace

bool IrasraNyitas(TSzovegFajl& F, bool Uj)
{
    struct stat A;
    F.Irott = Nyitas(F, Uj ? O_CREAT | O_TRUNC : O_APPEND, A);
    if (F.Irott < 0 || Uj || (S_ISREG(A.st_mode) && (!F.Ismert || Azonos(F, A)))) return F.Irott >= 0;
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
