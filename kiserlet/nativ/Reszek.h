// The parts of an experiment run on many machines: "K/N" read, the part of each file told, and the runs a join
// misses named by part and file.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// "K/N" with 1 <= K <= N, read without the C locale.
bool ReszErtelmezes(std::string_view Szoveg, int64_t& K, int64_t& N);
// The part K/N a results file was made as, from the record beside it (<file>.json, written as its runs began);
// false where there is no such record, or it names no part.
bool ReszRekordbol(const std::string& Eredmenyfajl, int64_t& K, int64_t& N);

// The files of one kind (results files, or time series) among a join's parts, and the runs missing from them.
struct TReszHiany {
    std::vector<std::string> Fajlok;
    std::vector<int64_t> Reszuk;     // each file's part K, 0 where not known
    std::vector<int64_t> Hianyzok;   // the numbers of the runs missing over the whole table, ascending
};

// A line (CP852) for each part with runs missing, in the order of the parts: the file that holds its other runs,
// cut short, or the part missing, with the name its file would have where the others' names tell it. Idosor: the
// files are time series. FutasNev names a run by its number over the whole table.
std::string ReszHianyok(int64_t N, const TReszHiany& H, bool Idosor, const std::function<std::string(int64_t)>& FutasNev);
