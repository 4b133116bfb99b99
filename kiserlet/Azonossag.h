// The files an experiment reads and writes, checked before anything runs: an output is never an input or another output.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// A file named on the command line, and what it is for ("a táblázat", "az eredményfájl", ...), in CP852.
struct TFajlSzerep {
    std::string Nev;
    std::string Szerep;
};

// The same file: one device and inode where both exist (links included), else one path once its folders are resolved.
bool UgyanazAFajl(const std::string& A, const std::string& B);
// The line that refuses the first output that is the same file as an input or as an output before it; empty when
// there is none.
std::string AzonosKimenet(const std::vector<TFajlSzerep>& Bemenetek, const std::vector<TFajlSzerep>& Kimenetek);
