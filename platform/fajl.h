// Text files in the working directory: read line by line, created or appended; opens report through the I/O error flag.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "szoveg.h"

struct TSzovegFajl {
    std::string Nev;
    int Irott = -1;              // the descriptor open for writing
    std::string Kiirando;        // written, not yet handed to the system
    bool Olvasott = false;       // open for reading
    std::string Tartalom;        // the whole file read at opening, in CP852
    size_t Hely = 0;             // the next line starts here
    // The file as its last close left it, so that appending notices a file deleted, replaced or changed since:
    // a new file may get the old inode number back, and an edit may keep the size, but the change time moves,
    // and where it moves only by whole seconds (FAT, exFAT, small ext4 inodes) the last bytes written still tell.
    bool Ismert = false;
    uint64_t Eszkoz = 0, Inode = 0, Meret = 0;
    int64_t ValtozasMp = 0, ValtozasNs = 0;
    std::string Utolso;          // the last bytes handed to the system since the file was created
};

// The whole content of the named file, as it is, appended to Tartalom; false when it cannot be read.
bool FajlTartalom(const std::string& Nev, std::string& Tartalom);

void Assign(TSzovegFajl& F, std::string_view Nev);
// Open for reading, create empty (or cut an old file to nothing), open for appending. A failure sets the
// I/O error flag and leaves the file closed. No open waits (a FIFO without a reader fails at once). Appending
// never creates the file, and fails when the file is not a regular file or no longer the one this record last
// closed, as it was then: the same file, size and change time, and where that time is whole seconds, ending in the
// bytes written last.
void Reset(TSzovegFajl& F);
void Rewrite(TSzovegFajl& F);
void Append(TSzovegFajl& F);
// Closing, reading a file not open for reading, writing to one not open for writing, and a write that fails
// end the program with a run-time I/O error.
void Close(TSzovegFajl& F);
bool Eof(const TSzovegFajl& F);
// The next line; its end is LF or CR LF. Bytes beyond K are skipped with the rest of the line.
template <int K>
void ReadLn(TSzovegFajl& F, TSzoveg<K>& Sor);
void Write(TSzovegFajl& F, std::string_view Szoveg);
void Write(TSzovegFajl& F, int64_t Ertek, int Szelesseg);
void Write(TSzovegFajl& F, double Ertek, int Szelesseg, int Tizedes);
// Ends the line with CR LF.
void WriteLn(TSzovegFajl& F, std::string_view Szoveg = {});

std::string_view SorOlvasas(TSzovegFajl& F);

template <int K>
void ReadLn(TSzovegFajl& F, TSzoveg<K>& Sor)
{
    Ertekadas(Sor, SorOlvasas(F));
}
