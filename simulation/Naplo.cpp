// The run log of the program: created with its header, and reopened for each later line. The file is closed between
// writes, so it can be read while the simulation runs.
#include "Naplo.h"

#include "Vadonles.h"
#include "szamiras.h"

namespace {

// vadonles_frame reopens the log without a check of its own: a failure there is a run-time I/O error.
void Ujranyitas()
{
    if constexpr (KERETPROGRAM)
        NaploUjranyitas();
    else
        NaploHozzafuzes(F);
}

}  // namespace

void NaploKeszites()
{
    Ertekadas(FN, FAJLNEV);
    Hozzafuz(FN, "_"), Hozzafuz(FN, EgeszStr(N)), Hozzafuz(FN, "x"), Hozzafuz(FN, EgeszStr(M));
    NaploLetrehozas(F, FN);
    NaploFejlec();
}

void NaploIdoszakSor(double RaAtlag, double ZsAtlag)
{
    Ujranyitas();
    NaploIdoszakIras(RaAtlag, ZsAtlag);
}

void NaploZaroSorok()
{
    Ujranyitas();
    NaploZaroIras();
}
