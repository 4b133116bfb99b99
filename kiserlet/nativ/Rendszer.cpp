// The host, the operating system and the working folder as the system tells them, for an experiment's record.
#include "Rendszer.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>

namespace {

// PRETTY_NAME of os-release(5): a shell-style assignment, its value maybe quoted, with backslash escapes inside.
std::string Disztribucio()
{
    for (const char* Nev : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream Be(Nev);
        if (!Be) continue;
        for (std::string Sor; std::getline(Be, Sor);) {
            if (!Sor.starts_with("PRETTY_NAME=")) continue;
            std::string Ertek;
            const std::string_view Nyers = std::string_view(Sor).substr(12);
            const char Idezojel = !Nyers.empty() && (Nyers[0] == '"' || Nyers[0] == '\'') ? Nyers[0] : 0;
            for (size_t K = Idezojel ? 1 : 0; K < Nyers.size() && Nyers[K] != Idezojel; ++K) {
                if (Nyers[K] == '\\' && Idezojel == '"' && K + 1 < Nyers.size()) ++K;
                Ertek += Nyers[K];
            }
            return Ertek;
        }
        return "";
    }
    return "";
}

}  // namespace

void RendszerAdatok(TEredet& E)
{
    char Nev[HOST_NAME_MAX + 1] = {};
    if (gethostname(Nev, sizeof Nev - 1) == 0) E.Gep = Nev;
    utsname U;
    if (uname(&U) == 0) E.Rendszer = {U.sysname, U.release, U.machine, ""};
    E.Rendszer.Disztribucio = Disztribucio();
    if (char* Mappa = getcwd(nullptr, 0)) {
        E.Mappa = Mappa;
        free(Mappa);
    }
}
