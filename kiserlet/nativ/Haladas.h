// The progress line of an experiment on standard error, rewritten in place; nothing when that is not a terminal.
#pragma once
#include <cstdint>

// Futasok runs to make, which may take MaxIdo time units in all (the sum of their MaxT).
void HaladasInditas(int64_t Futasok, double MaxIdo);
// Db more time units done (0: only the clock moved); the line is rewritten at most five times a second.
void HaladasLepesek(int64_t Db);
// A run of that MaxT ended at T.
void HaladasFutasKesz(int64_t MaxT, int64_t T);
// The line erased, so that what follows starts on a clean line.
void HaladasVege();
