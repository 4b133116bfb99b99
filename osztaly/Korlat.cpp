// The send limit per client address: a token bucket each, kept in a map under one mutex.
#include "Korlat.h"

#include <cmath>
#include <mutex>
#include <unordered_map>

namespace {

constexpr double LOKET = 20;       // sends at once
constexpr double UTANPOTLAS = 1;   // sends a second after that
constexpr size_t SOK_CIM = 4096;   // past this many addresses the full buckets are forgotten

struct TVodor {
    double Zseton, Ido;
};

std::mutex Zar;
std::unordered_map<std::string, TVodor> Vodrok;

double Toltott(const TVodor& V, double Most) { return std::fmin(LOKET, V.Zseton + (Most - V.Ido) * UTANPOTLAS); }

}  // namespace

bool KorlatEngedi(const std::string& Cim, double Most, int& Varas)
{
    std::lock_guard<std::mutex> Lakat(Zar);
    if (Vodrok.size() >= SOK_CIM)  // a full bucket is the same as none: the map stays as small as the busy clients
        std::erase_if(Vodrok, [&](const auto& Par) { return Toltott(Par.second, Most) >= LOKET; });
    TVodor& V = Vodrok.try_emplace(Cim, TVodor{LOKET, Most}).first->second;
    V.Zseton = Toltott(V, Most);
    V.Ido = Most;
    if (V.Zseton >= 1) {
        V.Zseton -= 1;
        return true;
    }
    Varas = static_cast<int>(std::ceil((1 - V.Zseton) / UTANPOTLAS));
    return false;
}
