// Test help: the replaying child as the server's program runs it, or a child that crashes when a test asks.
#include <cstdlib>

#include "Ellenorzes.h"

int main(int argc, char** argv)
{
    if (std::getenv("VADONLES_TESZT_OSSZEOMLAS")) std::abort();
    return VisszajatszasFo(argc, argv);
}
