// The progress line: runs done, speed, elapsed time, and the most the runs not yet done may still take.
#include "Haladas.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "kodlap.h"
#include "nyelv.h"
#include "szamiras.h"
#include "szoveg.h"

namespace {

using TOra = std::chrono::steady_clock;

bool Latszik = false;
int64_t Osszes = 0, Kesz = 0, Lepesek = 0;
// The time units all runs may take, less what those done did not take; less Lepesek, what is left at most. A run
// read back from a file is told done without its time units in Lepesek, which only makes the bound looser.
double Hatra = 0;
TOra::time_point Kezdet, UtolsoKiiras;

std::string Idotartam(double Mp)
{
    const auto S = static_cast<int64_t>(std::min(Mp, 1e12) + 0.5);  // MaxT may be 10^18: no overflow
    char Puffer[32];
    std::snprintf(Puffer, sizeof Puffer, "%lld:%02lld:%02lld", static_cast<long long>(S / 3600),
                  static_cast<long long>(S / 60 % 60), static_cast<long long>(S % 60));
    return Puffer;
}

void Kiiras()
{
    const double Eltelt = std::chrono::duration<double>(TOra::now() - Kezdet).count();
    const double Marad = std::max(0.0, Hatra - double(Lepesek));
    const std::string Hatralevo =
        Lepesek > 0 ? Kitolt("legfeljebb ~%1"_t, {Idotartam(Eltelt * Marad / double(Lepesek))}) : "?";
    const std::string Sebesseg(std::string_view(ValosStr(Eltelt > 0 ? double(Lepesek) / Eltelt : 0, 0, 0)));
    const std::string Sor = Kitolt("%1/%2 futás, %3 időegység/s, eltelt %4, hátra %5"_tn(uint64_t(Osszes)),
                                   {std::to_string(Kesz), std::to_string(Osszes), Sebesseg, Idotartam(Eltelt), Hatralevo});
    const std::string Ki = "\r" + Cp852BolUtf8(Sor) + "\x1b[K";
    std::fwrite(Ki.data(), 1, Ki.size(), stderr);
    std::fflush(stderr);
    UtolsoKiiras = TOra::now();
}

}  // namespace

void HaladasInditas(int64_t Futasok, double MaxIdo)
{
    Latszik = isatty(STDERR_FILENO);
    Osszes = Futasok, Kesz = Lepesek = 0;
    Hatra = MaxIdo;
    Kezdet = TOra::now();
    if (Latszik) Kiiras();
}

void HaladasLepesek(int64_t Db)
{
    Lepesek += Db;
    if (Latszik && TOra::now() - UtolsoKiiras >= std::chrono::milliseconds(200)) Kiiras();
}

void HaladasFutasKesz(int64_t MaxT, int64_t T)
{
    ++Kesz;
    Hatra -= double(MaxT - T);  // what it did not take; what it took is in Lepesek
}

void HaladasVege()
{
    if (Latszik) std::fputs("\r\x1b[K", stderr);
    Latszik = false;
}
