// The model's state: zero at start, alive for the whole run.
#include "Modell.h"

TIdo T;
TDarab N, M, Ra0, Zs0, RaDb, ZsDb;
double RaSz, RaH, ZsSz, ZsH;
double RaAtl, ZsAtl;
TReater Reater;
TSzovegFajl F;
uint16_t Ora, Perc, MPerc, MPerc100;
