// Fuzz target: a student's send as the class board's server reads it. A send is either refused with a reason, or
// every field it gives holds what the store and the replay rely on.
#include <cstdint>
#include <string>
#include <string_view>

#include "Json.h"
#include "Reater.h"
#include "kozos.h"

namespace {
bool Valoszinuseg(double V) { return V >= 0 && V <= 1; }  // NaN fails both
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Adat, size_t Meret)
{
    TKuldes K;
    std::string Hiba;
    if (KuldesOlvasas({reinterpret_cast<const char*>(Adat), Meret}, K, Hiba) != TOlvasas::JO) {
        Elvaras(!Hiba.empty() && Hiba.size() < 100, "a refused send is told why, briefly");
        return 0;
    }
    constexpr std::string_view ID_BETUK = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    Elvaras(K.Id.size() >= 8 && K.Id.size() <= 64 && K.Id.find_first_not_of(ID_BETUK) == std::string::npos,
            "the client id's form");
    Elvaras(NevRendben(K.Becenev, BECENEV_MAX), "the nickname is short text");
    const TBejegyzesek& B = K.B;
    Elvaras(B.N >= 1 && B.N <= MAXN && B.M >= 1 && B.M <= MAXM, "the territory's size");
    Elvaras(B.Ra0 >= 1 && B.Ra0 < B.N * B.M && B.Zs0 >= 1 && B.Zs0 <= B.N * B.M - B.Ra0, "the starting numbers");
    Elvaras(Valoszinuseg(B.RaSz) && Valoszinuseg(B.RaH) && Valoszinuseg(B.ZsSz) && Valoszinuseg(B.ZsH),
            "the four probabilities");
    Elvaras(K.T >= 0 && (K.Vege == "ragadozok" || K.Vege == "zsakmany" || K.Vege == "V"), "the end");
    for (const char C : K.Naplo) Elvaras((C >= 0x20 && C < 0x7F) || C == '\r' || C == '\n' || C == '\t', "the log is ASCII");
    Elvaras(K.Kep.empty() || (K.Kep.size() <= KEP_MAX && K.Kep.starts_with("\x89PNG\r\n\x1a\n")), "the picture");
    return 0;
}
