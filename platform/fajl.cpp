// Text files: read whole at opening, so UTF-8 can become CP852 at once; written out whole at the close.
#include "fajl.h"

#include <algorithm>

#include "fajl_iras.h"
#include "kilepes.h"
#include "kodlap.h"
#include "nyelv.h"
#include "szamiras.h"

namespace {

// Text is gathered and handed over at the close, in one system call for a period line of the log.
void Iras(TSzovegFajl& F, std::string_view Szoveg)
{
    // Text waits in Kiirando until at least 64 KiB (65536 bytes) have gathered; a smaller
    // remainder is handed over by Close through IrasLezaras, so a log's period line normally costs
    // no system call of its own.
    constexpr size_t ATADASI_MERET = 1 << 16;
    // Irott stays -1 unless Rewrite or Append opened the file, so a write before either ends the
    // program instead of gathering text that would never be handed over.
    if (F.Irott < 0) FutasiHiba(FUTASI_IO_HIBA, "írás egy írásra meg nem nyitott fájlba."_t);
    F.Kiirando += Szoveg;
    if (F.Kiirando.size() >= ATADASI_MERET && !Atadas(F)) FutasiHiba(FUTASI_IO_HIBA, Kitolt("a fájl nem írható: %1"_t, {F.Nev}));
}

}  // namespace

// Forgets what the last close noted of the file under the previous name, so that a later Append
// compares against nothing left over from another file.
void Assign(TSzovegFajl& F, std::string_view Nev)
{
    F.Nev = Nev;
    F.Ismert = false;
    F.Utolso.clear();
}

// Appends rather than replaces, which is why Reset passes an empty string; a read error after some
// chunks returns false with those bytes already appended.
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

// Closing first hands over any pending writes, and a failed hand-over ends the program before the
// read is tried; when the read fails, F is left closed because Close already cleared Olvasott.
void Reset(TSzovegFajl& F)
{
    Close(F);
    std::string Tartalom;
    if (!FajlTartalom(F.Nev, Tartalom)) {
        IOHiba(IO_NEM_NYITHATO);
        return;
    }
    // Converted whole, so Hely counts CP852 bytes, not the file's UTF-8 bytes.
    F.Tartalom = Utf8BolCp852(Tartalom);
    F.Hely = 0;
    F.Olvasott = true;
}

void Rewrite(TSzovegFajl& F)
{
    Close(F);
    // A file created anew has no earlier state to match, so what the last close noted is dropped
    // before opening.
    F.Ismert = false;
    if (!IrasraNyitas(F, true)) IOHiba(IO_NEM_NYITHATO);
}

void Append(TSzovegFajl& F)
{
    Close(F);
    if (!IrasraNyitas(F, false)) IOHiba(IO_NEM_NYITHATO);
}

void Close(TSzovegFajl& F)
{
    F.Olvasott = false;
    F.Tartalom.clear();
    // Reading state is cleared unconditionally; the write side is closed only when open, so
    // closing an already closed file does nothing.
    if (F.Irott >= 0 && !IrasLezaras(F)) FutasiHiba(FUTASI_IO_HIBA, Kitolt("a fájl írása nem sikerült: %1"_t, {F.Nev}));
}

bool Eof(const TSzovegFajl& F)
{
    if (!F.Olvasott) FutasiHiba(FUTASI_IO_HIBA, Kitolt("olvasásra meg nem nyitott fájl: %1"_t, {F.Nev}));
    return F.Hely >= F.Tartalom.size();
}

std::string_view SorOlvasas(TSzovegFajl& F)
{
    if (!F.Olvasott) FutasiHiba(FUTASI_IO_HIBA, Kitolt("olvasásra meg nem nyitott fájl: %1"_t, {F.Nev}));
    const std::string_view Marad = std::string_view(F.Tartalom).substr(F.Hely);
    // With Tartalom "ab\r\ncd": the first call finds LF at 3, returns "ab" and sets Hely to 4; the
    // second finds none, returns "cd" and sets Hely to 6, so Eof then holds and a final LF adds no
    // empty line.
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
    // Every WriteLn ends with CR LF, whatever the platform.
    Iras(F, "\r\n");
}
