// Output files: one fwrite and fflush per write, so that the file never holds half of what one write gave.
#include "Kimenet.h"

#include <unistd.h>

#include "Haladas.h"
#include "kilepes.h"
#include "kodlap.h"
#include "nyelv.h"

bool KimenetLetrehozas(TKimenet& K, const std::string& Nev, std::string_view Fejlec)
{
    K.Nev = Nev;
    K.Fajl = std::fopen(Nev.c_str(), "wb");
    if (!K.Fajl) return false;
    KimenetIras(K, Fejlec);
    return true;
}

bool KimenetFolytatas(TKimenet& K, const std::string& Nev, uint64_t Hossz)
{
    K.Nev = Nev;
    K.Fajl = std::fopen(Nev.c_str(), "r+b");
    // Cutting to Hossz drops whatever follows the kept bytes, and the seek puts writing at the new
    // end; any failure closes the file and leaves Fajl null.
    if (K.Fajl && ftruncate(fileno(K.Fajl), off_t(Hossz)) == 0 && std::fseek(K.Fajl, 0, SEEK_END) == 0) return true;
    if (K.Fajl) std::fclose(K.Fajl);
    K.Fajl = nullptr;
    return false;
}

void KimenetIras(TKimenet& K, std::string_view Szoveg)
{
    // The flush after every write puts the whole piece in the file before the next; a short write
    // or failed flush erases the progress line, then ends the program through FutasiHiba.
    if (std::fwrite(Szoveg.data(), 1, Szoveg.size(), K.Fajl) != Szoveg.size() || std::fflush(K.Fajl) != 0) {
        HaladasVege();
        FutasiHiba(FUTASI_IO_HIBA, Kitolt("a fájlba nem lehet írni: %1"_t, {Utf8BolCp852(K.Nev)}));
    }
}

void KimenetZaras(TKimenet& K)
{
    // A null Fajl is passed over, so closing twice, or closing a file that was never opened, does
    // nothing.
    if (K.Fajl && std::fclose(K.Fajl) != 0)
        FutasiHiba(FUTASI_IO_HIBA, Kitolt("a fájl nem zárható le: %1"_t, {Utf8BolCp852(K.Nev)}));
    K.Fajl = nullptr;
}
