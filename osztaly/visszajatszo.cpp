// The replaying child of the class board's checks: a program of its own, so that a replay loads the model alone.
#include "Ellenorzes.h"

int main(int argc, char** argv) { return VisszajatszasFo(argc, argv); }
