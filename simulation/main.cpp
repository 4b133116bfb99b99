// The program's entry: console and toolkit start-up, the run, and the normal end; or only the version.
#include <cstdio>
#include <string_view>

#include "Alap.h"
#include "Vadonles.h"
#include "kilepes.h"
#include "konzol.h"
#include "verzio.h"

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
#ifdef VADONLES_KERET
        std::printf("vadonles_frame %s\n", VERZIO);
#else
        std::printf("vadonles %s\n", VERZIO);
#endif
        return 0;
    }
    KonzolInditas();
    AblakokBioInicializalas();
    Futtatas();
    Halt(0);
}
