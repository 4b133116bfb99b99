// Waiting for keys and switching the run mode with them, and the framed text pages with the help text.
#pragma once
#include <cstdint>
#include <string_view>

struct TSzovegFajl;

// Text screen: waits for a key under "Lapozhatunk?". Graphics screen, step by step: waits for a key with a
// turning mark. Otherwise only looks; C is a blank when no key was waiting. A mode key sets UzemMod
// (not on the text screen).
void BillentyureVar(char& C);
// How many of the next calls only poll without a look and give a blank (their polls counted with KeyPressedSzamolt).
int64_t NezesNelkuliBillentyureVar();
void SzovegesLap(std::string_view Fejlec);
// The data file Nev (its Hungarian name, "vadonles.hlp"), in the chosen language where it is there, else the
// Hungarian one with a bright line saying so on the first page; in pages of 19 lines, each page framed under Fejlec
// and followed by a key wait; Sor reads one line and writes it. A file that cannot be read is told in the one bright
// line Hiany, and in a translation the files looked for on the next, before a key wait.
void Lapozas(std::string_view Fejlec, std::string_view Nev, std::string_view Hiany, void (*Sor)(TSzovegFajl& F));
// The help text (TajekoztatoFile its Hungarian name) in pages, its lines cut to 255 bytes.
void Tajekoztato(std::string_view Fejlec, std::string_view TajekoztatoFile);
