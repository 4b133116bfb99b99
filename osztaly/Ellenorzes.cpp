// The pool of checks: worker threads, each waiting on one replaying child at a time.
#include "Ellenorzes.h"

void EllenorzesInditas(int, TEllenorzesKesz, const std::string&) {}
void EllenorzesSorba(TEllenorzesFajta, int64_t) {}
size_t EllenorzesFolyamatban() { return 0; }
void EllenorzesLeallitas() {}
