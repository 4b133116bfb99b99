// Ending the program: the one way out, run-time errors, Ctrl+C and SIGTERM, and the I/O error flag.
#pragma once
#include <string>
#include <string_view>

inline constexpr int FUTASI_IO_HIBA = 74;   // exit code of a run-time I/O error
inline constexpr int TARTOMANY_HIBA = 201;  // exit code of a failed range check

// Tells the page the end, closes the window, restores the terminal (where they were opened) and ends the program
// with Kod.
[[noreturn]] void Halt(int Kod);
// Writes one line naming the run-time error, then ends as Halt does, the page told that line as the last.
[[noreturn]] void FutasiHiba(int Kod, std::string_view Leiras);

// A process that reports its own end elsewhere (a worker process that answers its parent): Halt and FutasiHiba
// print nothing and hand the exit code to Teendo, which does not return (nullptr: the usual end).
void KilepesAtvetel(void (*Teendo)(int Kod));

// What the end undoes, handed over by what made it, so that a program with no console or no window links neither:
// the window (as the graphics surface opens) and the terminal (as the console starts; SorLezaras ends its unfinished
// line before a run-time error's own line, UtolsoSor gives its last line that is not blank, for the page).
void KilepeskorAblak(void (*Leallitas)());
void KilepeskorKonzol(void (*Lezaras)(), void (*SorLezaras)(), std::string (*UtolsoSor)());

// Ctrl+C and SIGTERM are taken by a handler that only notes them; JelzesEllenorzes ends the program
// with 130 or 143 when one was noted. The console's waits and polls call it.
void JelzesKezelesInditas();
void JelzesEllenorzes();
// What must still be done when Ctrl+C or SIGTERM ends the program (nullptr: nothing).
void JelzeskorTeendo(void (*Teendo)());

// The I/O error flag: non-zero after a failed open or a malformed number; reading it clears it.
inline constexpr int IO_NEM_NYITHATO = 2;
inline constexpr int IO_NEM_SZAM = 106;
int IOResult();
void IOHiba(int Kod);
