// The experiment's run in the web module as one unit with the step, so that the compiler inlines the step into the
// run's loop as the native build's link-time optimisation does.
#include "Dinamika.cpp"
#include "Futas.cpp"
