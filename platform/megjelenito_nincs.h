// The presenter's stand-in for tests and benchmarks: no window; frames asked for on a fixed count or by a thread.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// How many times a window would have been allowed to appear (something visible drawn on an open surface).
extern int MegjelenitesekSzama;
// Asks for a frame at every Koz-th look (0: never), and keeps asking until one is handed over; each frame handed
// over is kept as a hash.
void ProbaKeres(int Koz);
std::vector<uint64_t>& ProbaKepkockak();
// Pretends that a window shows the frames.
void ProbaLatszik(bool Latszik);
// A thread that asks for a frame Hz times a second and copies each one, as a window would (0: stopped).
void ProbaFogyaszto(int Hz);
// FNV-1a over a framebuffer.
uint64_t KepkockaHash(const uint8_t* Kep, size_t Meret);
