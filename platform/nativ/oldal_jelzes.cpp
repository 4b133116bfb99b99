// No page listens to a native program: its state goes nowhere.
#include "oldal_jelzes.h"

void OldalLapozas() {}
void OldalBejegyzes(std::string_view, double, double) {}
void OldalElutasitva(std::string_view, TElutasitas, std::string_view) {}
void OldalBejegyzesek(std::span<const TOldalBejegyzes>) {}
void OldalUzemmod(char) {}
void OldalVegallapot() {}
void OldalVege(int, std::string_view) {}
void OldalAblakok(std::span<const TOldalAblak>, int) {}
