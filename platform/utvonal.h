// Paths followed as opening them would follow them: the folder of a path, and where a symlink leads.
#pragma once
#include <sys/stat.h>

#include <string>

// The folder part of a path ("." for a bare name).
std::string MappaResz(const std::string& Ut);
// Where the symlink at Ut (A: its lstat) leads, a relative target read from the link's folder; false, Ut as it was,
// when the link cannot be read.
bool LinkKovetes(std::string& Ut, const struct stat& A);
