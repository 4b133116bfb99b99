// The run log's opening: a failure is told in two console lines, the user may read them, and the program stops.
#include "Naplo.h"

#include "Billentyu.h"
#include "kilepes.h"
#include "konzol.h"
#include "nyelv.h"

namespace {

[[noreturn]] void NaploHiba()
{
    WriteLn("Lehet, h. másik program használja?"_t);
    char C;
    BillentyureVar(C);
    Halt(NAPLO_HIBAKOD);
}

}  // namespace

void NaploLetrehozas(TSzovegFajl& F, std::string_view FN)
{
    TSzoveg<255> Nev = Szoveg<255>(FN);
    Hozzafuz(Nev, ".csv");
    Assign(F, Nev);
    Rewrite(F);
    if (IOResult() == 0) return;
    WriteLn(Kitolt("A %1 naplófájl nem nyitható meg."_t, {Nev}));
    NaploHiba();
}

void NaploHozzafuzes(TSzovegFajl& F)
{
    Append(F);
    if (IOResult() == 0) return;
    WriteLn("A naplófájlba nem lehet írni."_t);
    NaploHiba();
}
