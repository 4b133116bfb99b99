// What the program waits for and how it ends, told to the page that shows it; elsewhere nobody listens.
#pragma once
#include <span>
#include <string>
#include <string_view>

// The contract with the page. Each call says what the program is about to wait for, or what it has done, so that
// the page never reads it off the console; every call comes at a wait or at the end, never on the step's path.
// Natively (platform/nativ) they do nothing; in the web page (platform/web) each one reaches the page's one
// receiver as an event with a name and its data:
//   lapozas                       a key that turns a text page;
//   bejegyzes {nev, also, felso}  an entry of the dialog, by its short name (N, M, Ra0, Zs0, RaSz, RaH, ZsSz, ZsH),
//                                 and its range, ends included; asked again after a refusal;
//   elutasitva {nev, ok, szoveg}  the entry's value refused, just before the entry is asked again: its short name,
//                                 the reason ("ures": nothing but blanks typed, "nem_szam": no number at the line's
//                                 start, "tartomany": a number outside the range) and the line as typed, as UTF-8;
//   bejegyzesek {ertekek}         the dialog's end: every entry's short name with its text as accepted;
//   uzemmod {mod}                 a key in run mode "n", "l", "c" or "v": waited for in step mode ("l"), or taken
//                                 in any mode when it changed the mode;
//   vegallapot                    the end state, reached: keys in step mode follow, for a last look at the
//                                 graphs, until the window closes;
//   vege {kod, sor}               the program's end: its exit code and its last line (the console's last line that
//                                 is not blank, or the run-time error's line), as UTF-8.
//   ablakok {ablakok, idoszak, paletta}
//                                 the graphics window's layout, once the program has placed its windows: each
//                                 window by its name with its rectangle in the frame's pixels {x, y, szel, mag};
//                                 the time units a period of the charts averages; the 16 colours of the frame's
//                                 palette as 0xRRGGBB numbers.

void OldalLapozas();
void OldalBejegyzes(std::string_view Nev, double Also, double Felso);
// Szoveg: CP852.
enum class TElutasitas { URES, NEM_SZAM, TARTOMANY };
void OldalElutasitva(std::string_view Nev, TElutasitas Ok, std::string_view Szoveg);

struct TOldalBejegyzes {
    std::string_view Nev;
    std::string Szoveg;  // as typed, CP852
};
void OldalBejegyzesek(std::span<const TOldalBejegyzes> Bejegyzesek);

// Mod: 'n', 'l', 'c' or 'v'.
void OldalUzemmod(char Mod);
void OldalVegallapot();
// Sor: CP852.
void OldalVege(int Kod, std::string_view Sor);

struct TOldalAblak {
    std::string_view Nev;
    int X, Y, Szel, Mag;
};
void OldalAblakok(std::span<const TOldalAblak> Ablakok, int Idoszak);
