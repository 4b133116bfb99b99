// Results and time series files read back, to join the parts of an experiment and to go on after a stop.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Futas.h"
#include "Periodus.h"
#include "Tabla.h"

// Files read back are read a line at a time, never whole: memory holds a line, or a run's series where it must be
// kept. Anything but a regular file (a FIFO, a device, a folder) is refused at once, without waiting on it.

// Where a run's time series lies among the parts joined: bytes Eleje to Vege of the Resz-th time series file.
struct TIdosorHely {
    uint32_t Resz;
    uint64_t Eleje, Vege;
};

// Joining: the files of the parts (results files, and time series files, told apart by their header) hold every
// run of the table exactly once, whole. Eredmenyek gets the results in the order of the runs; with Idosor the
// time series files must hold every run's series, whole, whose places go into Idosorok in the same order (the
// files stay open for IdosorMasolas). False with one line (CP852) naming what is missing, partial, doubled or not
// the table's.
bool Osszesites(const std::vector<std::string>& Reszek, const std::vector<TKiserletSor>& Sorok, bool Idosor,
                std::vector<TEredmeny>& Eredmenyek, std::vector<TIdosorHely>& Idosorok, std::string& Hiba);
// A run's time series from its part, handed to Iro a piece at a time; false with the line when the part can no
// longer be read.
bool IdosorMasolas(const TIdosorHely& H, const std::function<void(std::string_view)>& Iro, std::string& Hiba);

// Going on: the results file Nev holds runs of Futasok in their order, each at most once, whole with its seed and
// entries; a stop leaves out the runs still going, so later runs may follow a gap. They go into Megvan (Hely: the
// place in Futasok); the first Elotag of them are the first runs of Futasok, and Hossz is where their lines end,
// where the file goes on: the lines after a gap are written again once the runs before them are done (a last line
// left without its end is cut away; Hossz 0: a file whose header a stop cut short, to be written anew). False with
// one line naming the first line that is not a run of Futasok in its order.
bool EredmenyFolytatas(const std::string& Nev, const std::vector<TKiserletSor>& Sorok,
                       const std::vector<TFutas>& Futasok, std::vector<TMegvan>& Megvan, size_t& Elotag,
                       uint64_t& Hossz, std::string& Hiba);
// The same for the time series file Nev: the whole series of each run in Megvan, in the same order; the series of
// the runs after the first Elotag go into their TMegvan, to be written again with them, and the cycles of the first
// Elotag, measured from theirs, into Ciklusok. Hossz is where the first Elotag runs' series end; what follows is cut.
bool IdosorFolytatas(const std::string& Nev, const std::vector<TKiserletSor>& Sorok, const std::vector<TFutas>& Futasok,
                     std::vector<TMegvan>& Megvan, size_t Elotag, std::vector<TPeriodus>& Ciklusok, uint64_t& Hossz,
                     std::string& Hiba);
