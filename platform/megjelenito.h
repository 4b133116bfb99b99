// The presenter: shows whole frames of the graphics surface in a window of its own, or nowhere.
#pragma once
#include <cstdint>

// The surface is open with this size; the window stays hidden until something visible is drawn and a frame comes.
void MegjelenitoMegnyit(int Szelesseg, int Magassag);
void MegjelenitoMutat();
// The surface is closed: the window disappears.
void MegjelenitoBezar();
// Program end: the window and its thread are gone for good.
void MegjelenitoLeallit();
// The presenter is ready for a frame: one relaxed atomic load, cheap enough for every step.
bool MegjelenitoKer();
// A window shows the frames.
bool MegjelenitoLatszik();
// A whole frame of the open surface's size, copied at once; the presenter never reads the framebuffer itself.
void MegjelenitoKepkocka(const uint8_t* Kep);
// True once for each time the user closed the window.
bool AblakBezarasKerve();
