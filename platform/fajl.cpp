// Text files: a file for reading is taken whole at opening, so a UTF-8 file can be turned into CP852 at once.
#include "fajl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "kilepes.h"
#include "kodlap.h"
#include "szamiras.h"

namespace {

void Iras(TSzovegFajl& F, std::string_view Szoveg)
{
    if (!F.Irott) FutasiHiba(FUTASI_IO_HIBA, "írás egy írásra meg nem nyitott fájlba.");
    if (!Szoveg.empty() && std::fwrite(Szoveg.data(), 1, Szoveg.size(), F.Irott) != Szoveg.size())
        FutasiHiba(FUTASI_IO_HIBA, "a fájl nem írható: " + F.Nev);
}

bool Azonos(const TSzovegFajl& F, const struct stat& A)
{
    return uint64_t(A.st_dev) == F.Eszkoz && uint64_t(A.st_ino) == F.Inode &&
           uint64_t(A.st_size) == F.Meret && int64_t(A.st_ctim.tv_sec) == F.ValtozasMp &&
           int64_t(A.st_ctim.tv_nsec) == F.ValtozasNs;
}

// Opens for writing without waiting for a FIFO's reader; the stream then writes as usual, waiting if it must.
std::FILE* IrasraNyitas(const std::string& Nev, int Modok, const char* FajlMod)
{
    const int Fd = open(Nev.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | Modok, 0666);
    if (Fd < 0) return nullptr;
    std::FILE* Fajl = fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) & ~O_NONBLOCK) == 0 ? fdopen(Fd, FajlMod) : nullptr;
    if (!Fajl) close(Fd);
    return Fajl;
}

}  // namespace

void Assign(TSzovegFajl& F, std::string_view Nev)
{
    F.Nev = Nev;
    F.Ismert = false;
}

void Reset(TSzovegFajl& F)
{
    Close(F);
    std::FILE* Be = std::fopen(F.Nev.c_str(), "rb");
    std::string Tartalom;
    char Puffer[4096];
    size_t Db;
    while (Be && (Db = std::fread(Puffer, 1, sizeof Puffer, Be)) > 0) Tartalom.append(Puffer, Db);
    const bool Hibas = !Be || std::ferror(Be);
    if (Be) std::fclose(Be);
    if (Hibas) {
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
    F.Irott = IrasraNyitas(F.Nev, O_CREAT | O_TRUNC, "wb");
    if (!F.Irott) IOHiba(IO_NEM_NYITHATO);
}

void Append(TSzovegFajl& F)
{
    Close(F);
    F.Irott = IrasraNyitas(F.Nev, O_APPEND, "ab");
    struct stat A;
    if (F.Irott && fstat(fileno(F.Irott), &A) == 0 && S_ISREG(A.st_mode) && (!F.Ismert || Azonos(F, A))) return;
    if (F.Irott) std::fclose(F.Irott);
    F.Irott = nullptr;
    IOHiba(IO_NEM_NYITHATO);
}

void Close(TSzovegFajl& F)
{
    F.Olvasott = false;
    F.Tartalom.clear();
    if (!F.Irott) return;
    struct stat A;
    const bool Hibas = std::fflush(F.Irott) != 0 || std::ferror(F.Irott) != 0 || fstat(fileno(F.Irott), &A) != 0;
    if (!Hibas) {
        F.Ismert = true;
        F.Eszkoz = uint64_t(A.st_dev);
        F.Inode = uint64_t(A.st_ino);
        F.Meret = uint64_t(A.st_size);
        F.ValtozasMp = int64_t(A.st_ctim.tv_sec);
        F.ValtozasNs = int64_t(A.st_ctim.tv_nsec);
    }
    const bool Lezarva = std::fclose(F.Irott) == 0;
    F.Irott = nullptr;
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
