// Shared by the fuzz targets: the program's way out caught, its pauses skipped, and the stream console on given bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The program tried to end with Kod (Halt, FutasiHiba): the target's run stops here instead of the process.
struct TKilepes {
    int Kod;
};

// Runs Mit; true when it came back, false when it tried to end the program, with the code in Kod.
bool Futtatva(const std::function<void()>& Mit, int& Kod);

// The console in its stream form: the bytes given are its whole input, its output is kept; both are files in memory.
struct TFuzzKonzol {
    int Be = -1, Ki = -1;
    TFuzzKonzol(const uint8_t* Adat, size_t Meret);
    ~TFuzzKonzol();
    std::string Kimenet();  // what the console wrote (UTF-8), after it is closed
};

// Pauses asked for since the last call: every key wait of a text page makes exactly one.
int Szunetek();

// Stops the fuzzer with a message when a property does not hold.
void Elvaras(bool Teljesul, const char* Mi);
