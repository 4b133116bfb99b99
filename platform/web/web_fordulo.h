// Control handed back to the browser: the one way the web back ends wait, and how often a busy program must.
#pragma once

// Lets the browser run until Ms milliseconds have passed (0: for one turn of its event loop), or, when
// Billentyure, until a key is typed. The key's Unicode code point (Enter 13, Backspace 8), or -1.
int WebFordulo(int Ms, bool Billentyure);
// A program that computes gives the browser a turn this often, so that the page takes keys and shows frames.
bool WebForduloEsedekes();
// The next key typed on the page and not yet taken, as WebFordulo gives it; -1 when none waits.
int WebBillentyu();
// The presenter hears of every turn: a frame may be due.
void MegjelenitoFordulo();
// Before every turn the text files hand the page what was written, so that a download then holds every line.
void FajlokAtadasa();
