// Text files: read whole at opening, so UTF-8 can become CP852 at once; written out whole at the close.
#include "fajl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "kilepes.h"
#include "kodlap.h"
#include "szamiras.h"

namespace {

// Hands the text gathered so far to the system; false when it could not take all of it.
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

// Text is gathered and handed over at the close, in one system call for a period line of the log.
void Iras(TSzovegFajl& F, std::string_view Szoveg)
{
    constexpr size_t ATADASI_MERET = 1 << 16;
    if (F.Irott < 0) FutasiHiba(FUTASI_IO_HIBA, "írás egy írásra meg nem nyitott fájlba.");
    F.Kiirando += Szoveg;
    if (F.Kiirando.size() >= ATADASI_MERET && !Atadas(F)) FutasiHiba(FUTASI_IO_HIBA, "a fájl nem írható: " + F.Nev);
}

// Whether the file open as Fd, with the status A, is the one the record last closed, as it was then.
bool Azonos(const TSzovegFajl& F, int Fd, const struct stat& A)
{
    if (uint64_t(A.st_dev) != F.Eszkoz || uint64_t(A.st_ino) != F.Inode || uint64_t(A.st_size) != F.Meret ||
        int64_t(A.st_ctim.tv_sec) != F.ValtozasMp || int64_t(A.st_ctim.tv_nsec) != F.ValtozasNs)
        return false;
    std::string Veg(F.Utolso.size(), '\0');
    return pread(Fd, Veg.data(), Veg.size(), off_t(F.Meret - Veg.size())) == ssize_t(Veg.size()) && Veg == F.Utolso;
}

// Opens without waiting for a FIFO's reader; A gets what was opened. Only where it matters (not for a regular file)
// are writes made to wait again as usual. -1 on failure.
int IrasraNyitas(const TSzovegFajl& F, int Modok, struct stat& A)
{
    const int Fd = open(F.Nev.c_str(), O_NONBLOCK | O_CLOEXEC | Modok, 0666);
    if (Fd < 0) return -1;
    if (fstat(Fd, &A) == 0 && (S_ISREG(A.st_mode) || fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) & ~O_NONBLOCK) == 0)) return Fd;
    close(Fd);
    return -1;
}

}  // namespace

void Assign(TSzovegFajl& F, std::string_view Nev)
{
    F.Nev = Nev;
    F.Ismert = false;
    F.Utolso.clear();
}

bool FajlTartalom(const std::string& Nev, std::string& Tartalom)
{
    std::FILE* Be = std::fopen(Nev.c_str(), "rb");
    if (!Be) return false;
    char Puffer[65536];
    while (const size_t Db = std::fread(Puffer, 1, sizeof Puffer, Be)) Tartalom.append(Puffer, Db);
    const bool Jo = !std::ferror(Be);
    std::fclose(Be);
    return Jo;
}

void Reset(TSzovegFajl& F)
{
    Close(F);
    std::string Tartalom;
    if (!FajlTartalom(F.Nev, Tartalom)) {
        IOHiba(IO_NEM_NYITHATO);
        return;
    }
    F.Tartalom = Utf8BolCp852(Tartalom);
    F.Hely = 0;
    F.Olvasott = true;
}

void Rewrite(TSzovegFajl& F)
{
    Close(F);
    F.Ismert = false;
    F.Utolso.clear();
    struct stat A;
    F.Irott = IrasraNyitas(F, O_WRONLY | O_CREAT | O_TRUNC, A);
    if (F.Irott < 0) IOHiba(IO_NEM_NYITHATO);
}

void Append(TSzovegFajl& F)
{
    Close(F);
    struct stat A;
    // Open for reading too, to read back the end it should have.
    F.Irott = IrasraNyitas(F, O_RDWR | O_APPEND, A);
    if (F.Irott >= 0 && S_ISREG(A.st_mode) && (!F.Ismert || Azonos(F, F.Irott, A))) return;
    if (F.Irott >= 0) close(F.Irott);
    F.Irott = -1;
    IOHiba(IO_NEM_NYITHATO);
}

void Close(TSzovegFajl& F)
{
    F.Olvasott = false;
    F.Tartalom.clear();
    if (F.Irott < 0) return;
    struct stat A;
    const bool Hibas = !Atadas(F) || fstat(F.Irott, &A) != 0;
    if (!Hibas) {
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
    if (Hibas || !Lezarva) FutasiHiba(FUTASI_IO_HIBA, "a fájl írása nem sikerült: " + F.Nev);
}

bool Eof(const TSzovegFajl& F)
{
    if (!F.Olvasott) FutasiHiba(FUTASI_IO_HIBA, "olvasásra meg nem nyitott fájl: " + F.Nev);
    return F.Hely >= F.Tartalom.size();
}

std::string_view SorOlvasas(TSzovegFajl& F)
{
    if (!F.Olvasott) FutasiHiba(FUTASI_IO_HIBA, "olvasásra meg nem nyitott fájl: " + F.Nev);
    const std::string_view Marad = std::string_view(F.Tartalom).substr(F.Hely);
    const size_t Vege = std::min(Marad.find('\n'), Marad.size());
    std::string_view Sor = Marad.substr(0, Vege);
    F.Hely += Vege + (Vege < Marad.size() ? 1 : 0);
    if (!Sor.empty() && Sor.back() == '\r') Sor.remove_suffix(1);
    return Sor;
}

void Write(TSzovegFajl& F, std::string_view Szoveg) { Iras(F, Szoveg); }
void Write(TSzovegFajl& F, int64_t Ertek, int Szelesseg) { Iras(F, EgeszStr(Ertek, Szelesseg)); }
void Write(TSzovegFajl& F, double Ertek, int Szelesseg, int Tizedes) { Iras(F, ValosStr(Ertek, Szelesseg, Tizedes)); }

void WriteLn(TSzovegFajl& F, std::string_view Szoveg)
{
    Iras(F, Szoveg);
    Iras(F, "\r\n");
}
