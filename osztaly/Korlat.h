// The send limit per client address: a token bucket each, a burst of 20 sends, then one a second.
#pragma once
#include <string>

// Whether the address Cim may send at Most (seconds on a steady clock); when it may not, Varas is the whole seconds
// until it may again. Thread-safe.
bool KorlatEngedi(const std::string& Cim, double Most, int& Varas);
