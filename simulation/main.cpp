// The program's entry: console and toolkit start-up, the run, and the normal end; or only the version, or a usage line.
#include <cstdio>
#include <string>
#include <string_view>

#include "Alap.h"
#include "Vadonles.h"
#include "kilepes.h"
#include "kodlap.h"
#include "konzol.h"
#include "nyelv.h"
#include "szoveg.h"
#include "verzio.h"

#ifdef VADONLES_KERET
constexpr const char* PROGRAM = "vadonles_frame";
#else
constexpr const char* PROGRAM = "vadonles";
#endif

int main(int argc, char** argv)
{
    NyelvValasztas();
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("%s %s\n", PROGRAM, VERZIO);
        return 0;
    }
    // Anything else on the command line is a mistake to tell, not a run to start unasked.
    if (argc > 1) {
        std::fprintf(stderr, "%s\n", Cp852BolUtf8(Kitolt(
            "%1: paraméterek nélkül indul; egyetlen kapcsolója a --version (a változat kiírása)"_t, {PROGRAM})).c_str());
        return 64;
    }
    KonzolInditas();
    AblakokBioInicializalas();
    Futtatas();
    Halt(0);
}
