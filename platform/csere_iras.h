// Replacing a file whole: written under a temporary name in the target's folder and renamed when complete.
#pragma once
#include <cstdio>
#include <functional>
#include <string_view>

// Writes a file through Iro, which returns false when its writing failed. A symlink is followed only where the
// kernel would follow it for a user protected from links planted in shared folders; the target is written in its
// own folder. What is not a regular file is refused, and no open blocks. The new file keeps the old one's permission
// bits (other hard links keep the old content). A failure leaves no broken file, no lost old one and no temporary
// file. False on any failure; it never prints.
bool CsereIras(std::string_view FajlNev, const std::function<bool(std::FILE*)>& Iro);
// Whether CsereIras could write the file now: the same checks, and a file created and removed in its folder.
bool CsereIrhato(std::string_view FajlNev);
