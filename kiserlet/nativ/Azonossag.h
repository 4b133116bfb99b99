// The files an experiment reads and writes, checked before anything runs: an output is never an input or another output.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A file named on the command line, and what it is for ("a táblázat", "az eredményfájl", ...), in CP852, in the
// language of the messages.
struct TFajlSzerep {
    std::string Nev;
    std::string Szerep;
};

// The line that refuses the first output that is, or may be, the same file as an input or an output before it;
// empty when there is none. Names are taken as opening them finds them, dangling links included; two names in one
// folder that differ only in letter case are the same where its file system ignores case, and may be where that
// cannot be told. NaploDb run logs, the K-th named by Naplo(K), are outputs too: there may be a million, so they are
// compared with the inputs and outputs only.
std::string AzonosKimenet(const std::vector<TFajlSzerep>& Bemenetek, const std::vector<TFajlSzerep>& Kimenetek,
                          size_t NaploDb = 0, const std::function<TFajlSzerep(size_t)>& Naplo = {});
