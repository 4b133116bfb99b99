// The parts of a join told apart, so that what is missing is named as the user made it: by part and by file.
#include "Reszek.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "kodlap.h"
#include "nyelv.h"

namespace {

// A record is small; a larger file beside a results file is not one.
constexpr size_t REKORD_KORLAT = 1 << 20;

// The record's bytes, read without waiting on anything that is not a regular file; empty when there is none.
std::string RekordOlvasas(const std::string& Nev)
{
    const int Fd = open(Nev.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0) return "";
    std::string Tartalom;
    struct stat A;
    if (fstat(Fd, &A) == 0 && S_ISREG(A.st_mode) && size_t(A.st_size) <= REKORD_KORLAT) {
        Tartalom.resize(size_t(A.st_size));
        const ssize_t Kapott = pread(Fd, Tartalom.data(), Tartalom.size(), 0);
        Tartalom.resize(size_t(std::max<ssize_t>(Kapott, 0)));
    }
    close(Fd);
    return Tartalom;
}

// The name the file of part K would have: the others' names with their part's number in one same place.
std::optional<std::string> VartNev(const TReszHiany& H, int64_t K)
{
    std::optional<std::string> Nev;
    for (size_t F = 0; F < H.Fajlok.size(); ++F) {
        if (!H.Reszuk[F]) continue;
        const std::string& Minta = H.Fajlok[F];
        const std::string Szam = std::to_string(H.Reszuk[F]);
        std::optional<std::string> Ez;  // where the number stands alone in this name, once
        for (size_t Hol = Minta.find(Szam); Hol != std::string::npos; Hol = Minta.find(Szam, Hol + 1)) {
            const auto Jegy = [&](size_t I) { return I < Minta.size() && Minta[I] >= '0' && Minta[I] <= '9'; };
            if ((Hol > 0 && Jegy(Hol - 1)) || Jegy(Hol + Szam.size())) continue;
            if (Ez) return std::nullopt;
            Ez = Minta.substr(0, Hol) + std::to_string(K) + Minta.substr(Hol + Szam.size());
        }
        if (!Ez || (Nev && *Nev != *Ez)) return std::nullopt;
        Nev = Ez;
    }
    return Nev;
}

}  // namespace

bool ReszErtelmezes(std::string_view Szoveg, int64_t& K, int64_t& N)
{
    const char* const Vege = Szoveg.data() + Szoveg.size();
    const auto [Per, Kod1] = std::from_chars(Szoveg.data(), Vege, K);
    if (Kod1 != std::errc() || Per == Vege || *Per != '/') return false;
    const auto [Utan, Kod2] = std::from_chars(Per + 1, Vege, N);
    return Kod2 == std::errc() && Utan == Vege && K >= 1 && K <= N;
}

bool ReszRekordbol(const std::string& Eredmenyfajl, int64_t& K, int64_t& N)
{
    // The record writes the part as a line of its own: "resz": "K/N",
    const std::string Tartalom = RekordOlvasas(Eredmenyfajl + ".json");
    constexpr std::string_view KULCS = "\n  \"resz\": \"";
    const size_t Hol = Tartalom.find(KULCS);
    if (Hol == std::string::npos) return false;
    const size_t Eleje = Hol + KULCS.size(), Vege = Tartalom.find('"', Eleje);
    return Vege != std::string::npos && ReszErtelmezes(std::string_view(Tartalom).substr(Eleje, Vege - Eleje), K, N);
}

std::string ReszHianyok(int64_t N, const TReszHiany& H, bool Idosor, const std::function<std::string(int64_t)>& FutasNev)
{
    std::map<int64_t, std::pair<int64_t, int64_t>> Reszek;  // part: its runs missing, the first of them
    for (const int64_t Futas : H.Hianyzok) ++Reszek.try_emplace(Futas % N + 1, 0, Futas).first->second.first;
    std::string Ki;
    for (const auto& [K, Hiany] : Reszek) {
        const auto [Db, Elso] = Hiany;
        const std::string Resz = std::to_string(K) + "/" + std::to_string(N), Hany = std::to_string(Db);
        std::string Sor;
        for (size_t F = 0; F < H.Fajlok.size() && Sor.empty(); ++F)
            if (H.Reszuk[F] == K)
                Sor = Kitolt(Idosor ? "%1: csonka rész idősora (%2): %3 futás idősora hiányzik, az első: %4"_tn(uint64_t(Db))
                                    : "%1: csonka rész (%2): %3 futása hiányzik, az első: %4"_tn(uint64_t(Db)),
                             {Utf8BolCp852(H.Fajlok[F]), Resz, Hany, FutasNev(Elso)});
        if (Sor.empty()) {
            const std::optional<std::string> Nev = VartNev(H, K);
            Sor = Kitolt(Idosor ? "hiányzó rész idősora (%1%2): %3 futásé, az első: %4"_tn(uint64_t(Db))
                                : "hiányzó rész (%1%2): %3 futás, az első: %4"_tn(uint64_t(Db)),
                         {Resz, Nev ? ", " + Utf8BolCp852(*Nev) : "", Hany, FutasNev(Elso)});
        }
        Ki += (Ki.empty() ? "" : "\n") + Sor;
    }
    return Ki;
}
