// The files an experiment reads and writes, checked before anything runs: an output is never an input or another output.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A file named on the command line, and what it is for ("a táblázat", "az eredményfájl", ...), in CP852.
struct TFajlSzerep {
    std::string Nev;
    std::string Szerep;
};

// The line that refuses the first output that is the same file as an input or as an output before it, or that may
// be (two names in one folder differing only in letter case, where it cannot be told whether the folder tells case
// apart); empty when there is none. A name is taken as opening it finds it: through its symlinks, a dangling one
// included, to the file there, or to the name in its folder where no file is there yet; two such names are the
// same where the folder's file system ignores letter case and they differ only in it. NaploDb run logs, the K-th
// named by Naplo(K), are outputs too; there may be a million of them, so they are compared with the inputs and the
// outputs only, not with each other.
std::string AzonosKimenet(const std::vector<TFajlSzerep>& Bemenetek, const std::vector<TFajlSzerep>& Kimenetek,
                          size_t NaploDb = 0, const std::function<TFajlSzerep(size_t)>& Naplo = {});
