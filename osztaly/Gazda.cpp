// The host in the addresses the server gives out, looked up among the machine's interfaces.
#include "Gazda.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

std::string KulsoGazda(const std::string& Cim)
{
    // A specific listening address is given out as it is.
    if (!Cim.empty() && Cim != "0.0.0.0" && Cim != "::") return Cim;
    std::string Gazda = "127.0.0.1";
    ifaddrs* Lista = nullptr;
    if (getifaddrs(&Lista) != 0) return Gazda;
    for (const ifaddrs* I = Lista; I; I = I->ifa_next) {
        // Skips entries that have no address, are not IPv4, are loopback or are down. The first
        // IPv4 address that converts wins, in the order getifaddrs lists them.
        if (!I->ifa_addr || I->ifa_addr->sa_family != AF_INET || (I->ifa_flags & IFF_LOOPBACK) || !(I->ifa_flags & IFF_UP))
            continue;
        char Szoveg[INET_ADDRSTRLEN];
        if (inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(I->ifa_addr)->sin_addr, Szoveg, sizeof Szoveg)) {
            Gazda = Szoveg;
            break;
        }
    }
    // The list is freed after the loop, whether or not an address was found.
    freeifaddrs(Lista);
    return Gazda;
}
