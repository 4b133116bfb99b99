// Paths followed as opening them would follow them, on the system's links.
#include "utvonal.h"

#include <unistd.h>

std::string MappaResz(const std::string& Ut)
{
    const size_t Per = Ut.rfind('/');
    return Per == std::string::npos ? "." : Per == 0 ? "/" : Ut.substr(0, Per);
}

bool LinkKovetes(std::string& Ut, const struct stat& A)
{
    std::string Hova(size_t(A.st_size > 0 ? A.st_size : 4096) + 1, '\0');
    const ssize_t Db = readlink(Ut.c_str(), Hova.data(), Hova.size());
    if (Db <= 0 || size_t(Db) >= Hova.size()) return false;
    Hova.resize(size_t(Db));
    Ut = Hova.front() == '/' ? Hova : MappaResz(Ut) + "/" + Hova;
    return true;
}
