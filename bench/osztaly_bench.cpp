// The class board's costs per send: reading a send's JSON, and storing it (a commit that reaches the disk), with a
// log of a long run and a picture as large as a page makes them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Json.h"
#include "Tar.h"

namespace {

// A run of 20000 time units: 101 period lines; a picture of 100 kB.
TKuldes Kuldes()
{
    TKuldes K;
    K.Id = "kuldes-00000000", K.Becenev = "Anna", K.B = {100, 100, 300, 3000, 0.5, 0.1, 0.3, 0.05};
    K.T = 20000, K.Vege = "V";
    K.Naplo = "Okologia - Ragadozas;\r\nT;RaDb;ZsDb;RaAtl;ZsAtl;\r\n";
    for (int T = 0; T <= K.T; T += 200) K.Naplo += std::to_string(T) + ";312;2987;305;3012;\r\n";
    K.Kep = "\x89PNG\r\n\x1a\n" + std::string(100000, 'x');
    return K;
}

std::string Base64(const std::string& S)
{
    static constexpr char ABC[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string Ki;
    for (size_t I = 0; I < S.size(); I += 3) {
        const size_t Db = std::min<size_t>(3, S.size() - I);
        uint32_t Cs = 0;
        for (size_t K = 0; K < 3; ++K) Cs = Cs << 8 | (K < Db ? uint8_t(S[I + K]) : 0);
        for (size_t K = 0; K < 4; ++K) Ki += K <= Db ? ABC[Cs >> (18 - 6 * K) & 63] : '=';
    }
    return Ki;
}

void KuldesOlvasasBench(benchmark::State& Allapot)
{
    const TKuldes K = Kuldes();
    std::string Naplo;
    for (const char C : K.Naplo) Naplo += C == '\r' ? std::string("\\r") : C == '\n' ? std::string("\\n") : std::string(1, C);
    const std::string Test = R"({"id": "kuldes-00000000", "becenev": "Anna", "bejegyzesek": {"N": 100, "M": 100, )"
                             R"("Ra0": 300, "Zs0": 3000, "RaSz": 0.5, "RaH": 0.1, "ZsSz": 0.3, "ZsH": 0.05}, )"
                             R"("T": 20000, "vege": "V", "naplo": ")" + Naplo + R"(", "kep": ")" + Base64(K.Kep) + "\"}";
    TKuldes Ki;
    std::string Hiba;
    for (auto _ : Allapot)
        if (KuldesOlvasas(Test, Ki, Hiba) != TOlvasas::JO) Allapot.SkipWithError(Hiba.c_str());
    Allapot.SetBytesProcessed(int64_t(Allapot.iterations() * Test.size()));
}
BENCHMARK(KuldesOlvasasBench)->Unit(benchmark::kMicrosecond);

// In the working folder's file system, as the server keeps its file there.
void FutasBeirasBench(benchmark::State& Allapot)
{
    const std::string Fajl = "osztaly_bench_" + std::to_string(getpid()) + ".sqlite";
    std::string Hiba;
    if (!TarNyitas(Fajl, Hiba)) {
        Allapot.SkipWithError(Hiba.c_str());
        return;
    }
    const TOsztaly O = UjOsztaly("bench");
    TKuldes K = Kuldes();
    int64_t Szam = 0, Db = 0;
    for (auto _ : Allapot) {
        K.Id = "kuldes-" + std::to_string(++Db);
        if (FutasBeiras(O.Kod, K, Szam) != UJ) Allapot.SkipWithError("not stored");
    }
    TarZaras();
    for (const char* Utotag : {"", "-wal", "-shm"}) std::filesystem::remove(Fajl + Utotag);
}
BENCHMARK(FutasBeirasBench)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
