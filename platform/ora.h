// The clocks: the local wall clock, and a monotonic one for measuring and pacing.
#pragma once
#include <cstdint>

// Hour 0-23, minute, second, hundredths (milliseconds div 10) of the local time of day.
void GetTime(uint16_t& Ora, uint16_t& Perc, uint16_t& MPerc, uint16_t& MPerc100);
// Nanoseconds of a clock that never jumps.
int64_t MonotonIdo();
// Sleeps until the monotonic clock reaches Mikor; false when a signal cut the sleep short.
bool Alvas(int64_t Mikor);
