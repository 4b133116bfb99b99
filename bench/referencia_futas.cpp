// The yardstick as a whole program: N M Ra0 Zs0 RaSz RaH ZsSz ZsH [MaxT] on the command line, "T RaDb ZsDb" at the end.
#include <cstdio>
#include <cstdlib>

#include "referencia.h"

int main(int argc, char** argv)
{
    if (argc != 9 && argc != 10) {
        std::fprintf(stderr, "usage: %s N M Ra0 Zs0 RaSz RaH ZsSz ZsH [MaxT]\n", argv[0]);
        return 64;
    }
    const auto E = [&](int K) { return std::atoi(argv[K]); };
    const auto V = [&](int K) { return std::atof(argv[K]); };
    ReferenciaIndulas({E(1), E(2), E(3), E(4), V(5), V(6), V(7), V(8)});
    int Ra, Zs;
    const long long T = ReferenciaFutas(argc == 10 ? std::atoll(argv[9]) : INT64_MAX, Ra, Zs);
    std::printf("%lld %d %d\n", T, Ra, Zs);
    return 0;
}
