// SHA-256 of a file, for the provenance of an experiment's results: which table made them.
#pragma once
#include <string>

// The hash of the file's bytes as 64 lowercase hex digits; empty when it cannot be read.
std::string FajlSha256(const std::string& Nev);
