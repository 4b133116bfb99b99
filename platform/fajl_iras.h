// The system's side of the text files written: opening, handing over the gathered text, closing; a back end each.
#pragma once
#include "fajl.h"

// Opens F.Nev for writing into F.Irott. Uj: created empty, or an old file cut to nothing. Otherwise appended to,
// which never creates the file, and fails when it is not a regular file or no longer the one this record last
// closed, as it was then (on the system's files: the same file, size and change time, and where that time is whole
// seconds, ending in the bytes written last). No open waits (a FIFO without a reader fails at once). False on failure.
bool IrasraNyitas(TSzovegFajl& F, bool Uj);
// Hands the text gathered in F.Kiirando to the system and empties it; false when it could not take all of it.
bool Atadas(TSzovegFajl& F);
// Hands over the rest and closes F.Irott, noting the file as it is left; false when either failed.
bool IrasLezaras(TSzovegFajl& F);
