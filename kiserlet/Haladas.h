// The progress line of an experiment on standard error, rewritten in place; nothing when that is not a terminal.
#pragma once
#include <cstdint>

void HaladasInditas(int64_t Futasok);
// Db more time units done (0: only the clock moved); the line is rewritten at most five times a second.
void HaladasLepesek(int64_t Db);
void HaladasFutasKesz();
// The line erased, so that what follows starts on a clean line.
void HaladasVege();
