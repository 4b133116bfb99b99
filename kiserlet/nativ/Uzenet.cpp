// One line on standard error, turned into UTF-8 for the terminal.
#include "Uzenet.h"

#include <cstdio>
#include <string>

#include "Haladas.h"
#include "kodlap.h"

void HibaUzenet(std::string_view Cp852)
{
    HaladasVege();  // a progress line on the terminal goes first, so that the message stands alone
    const std::string Sor = Cp852BolUtf8(Cp852) + "\n";
    std::fwrite(Sor.data(), 1, Sor.size(), stderr);
    std::fflush(stderr);
}
