// The programs' version: the repository's tag or commit when they were built, for --version and the results' records.
#pragma once

// As git describe --always --dirty gives it ("ismeretlen" when built without the repository).
extern const char* const VERZIO;
