// The live updates: the classes' events in the order they happened, and the viewers who wait for them.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// An event for the viewers of class Kod: its kind ("futas", "kiserlet", "osztaly") and its one-line JSON. Vegso: the
// class is gone, and its viewers' streams end after this event.
void EsemenyKuldes(const std::string& Kod, std::string_view Tipus, std::string_view Adat, bool Vegso = false);

// One viewer of a class's stream: the last event it was given, and whether its stream has ended.
struct TNezo {
    std::string Kod;
    uint64_t Utan = 0;
    bool Vege = false;
};

// A viewer's place among at most Max, its stream starting after the last event; false when they are all taken.
// Every place taken is given back with NezoKilepes.
bool NezoBelepes(const std::string& Kod, int Max, TNezo& N);
void NezoKilepes();

// Waits at most Ido for events of the viewer's class and gives the stream's text for them, or a comment line when
// none came in time. False when the stream ends: the server stops, the class's last event was given, or the viewer
// fell so far behind that events it had not seen were forgotten (it reconnects and loads the class again).
bool EsemenyVaras(TNezo& N, std::chrono::milliseconds Ido, std::string& Szoveg);

// Every waiting viewer let go, and none waits again: the server is stopping.
void EsemenyekLeallitas();
