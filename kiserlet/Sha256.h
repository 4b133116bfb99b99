// SHA-256 of bytes or of a file, for the provenance of an experiment's results: which table made them.
#pragma once
#include <string>
#include <string_view>

// The hash as 64 lowercase hex digits.
std::string Sha256(std::string_view Bajtok);
// The same of a file's bytes; empty when it cannot be read.
std::string FajlSha256(const std::string& Nev);
