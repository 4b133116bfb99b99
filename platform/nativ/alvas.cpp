// Sleeping until a moment of the monotonic clock.
#include <time.h>

#include "ora.h"

bool Alvas(int64_t Mikor)
{
    const timespec Cel{Mikor / 1'000'000'000, Mikor % 1'000'000'000};
    return clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &Cel, nullptr) == 0;
}
