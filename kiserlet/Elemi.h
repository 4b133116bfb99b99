// The exponential, the logarithm and the log-gamma function, the same bytes on every machine: the summary file must
// be identical natively and in the page, whose C libraries round such functions differently in the last bit.
#pragma once

// e^X; 0 below the smallest double, infinity above the largest.
double Exp(double X);
// The natural logarithm of X > 0 (-infinity at 0, NaN below).
double Log(double X);
// log(1 + X) for X > -1, accurate also where X is small.
double Log1p(double X);
// log Γ(X) for X > 0.
double LogGamma(double X);
