// The replaying child: a run read from the store's file, replayed with the experiment library, its log compared.
#include "Ellenorzes.h"

int VisszajatszasFo(int, char**) { return 1; }
