// The territory: its largest size, the states of a cell, and the grid with its wall ring.
#pragma once
#include <cstdint>

inline constexpr int MAXN = 250;
inline constexpr int MAXM = 250;

enum TCella : uint8_t { FAL = 0, RAGADOZO = 1, ZSAKMANY = 2, URES = 3 };
// Rows 0..MAXN+1 down, columns 0..MAXM+1 across, row after row.
using TReater = TCella[MAXN + 2][MAXM + 2];
