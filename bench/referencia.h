// The yardstick of the speed figures: the same dynamics and generator as one plain file, free of the program.
#pragma once
#include <cstdint>

struct TReferenciaBemenet {
    int N, M, Ra0, Zs0;
    double RaSz, RaH, ZsSz, ZsH;
};

// The territory set up as the program sets it up, the generator at its start state.
void ReferenciaIndulas(const TReferenciaBemenet& B);
// One time unit; true when a species is gone after it.
bool ReferenciaLepes();
// Steps up to the end state or MaxT; the time reached, and the counts then.
int64_t ReferenciaFutas(int64_t MaxT, int& RaDb, int& ZsDb);
