// Files read back line by line: each line is what the program writes for a run of the table, or the file is refused.
#include "Visszaolvasas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>

#include "Eredmenyfajl.h"
#include "Idosor.h"
#include "Periodus.h"
#include "Reszek.h"
#include "kodlap.h"
#include "nyelv.h"
#include "szoveg.h"

namespace {

// Longer than any line the program writes: a longer line is not a run's, and is not read further.
constexpr size_t SOR_KORLAT = 4096;
constexpr size_t OLVASASI_DARAB = 1 << 16;

// A file read back a line at a time after its header.
struct TOlvaso {
    std::string Nev;        // CP852, for messages
    int Fd = -1;
    bool Hianyzik = false;  // there was no such file
    bool Idosor = false;    // a time series, not a results file
    std::string Puffer;     // the bytes read, from the current line on
    size_t Kezdet = 0;      // where the current line starts in Puffer
    uint64_t Olvasott = 0;  // where Puffer ends in the file
    bool Vege = false;      // the end of the file is in Puffer
    // The current line, when Van: its text without its line end, where it starts and where the next one starts in
    // the file, its number in the file, and whether it is cut short (without CR LF: only the last line may be).
    bool Van = false;
    std::string_view Sor;
    uint64_t Eleje = 0, Utan = 0;
    size_t Szam = 1;
    bool Csonka = false;

    TOlvaso() = default;
    TOlvaso(const TOlvaso&) = delete;
    TOlvaso& operator=(const TOlvaso&) = delete;
    ~TOlvaso()
    {
        if (Fd >= 0) close(Fd);
    }
};

std::string Hely(const TOlvaso& F, size_t Szam) { return F.Nev + ":" + std::to_string(Szam) + ": "; }

// Why the current line is not a run's line: it was cut short, or it is not of the table.
std::string RosszSor(const TOlvaso& F)
{
    return Hely(F, F.Szam) + (F.Csonka ? std::string("csonka sor"_t) : std::string("nem a táblázat egy futásának sora"_t));
}

// Up to Db more bytes of the file into Puffer; false when it cannot be read.
bool Olvasas(TOlvaso& F, size_t Db)
{
    const size_t Volt = F.Puffer.size();
    F.Puffer.resize(Volt + Db);
    ssize_t Kapott;
    while ((Kapott = pread(F.Fd, F.Puffer.data() + Volt, Db, off_t(F.Olvasott))) < 0 && errno == EINTR) {}
    F.Puffer.resize(Volt + size_t(std::max<ssize_t>(Kapott, 0)));
    F.Olvasott += uint64_t(std::max<ssize_t>(Kapott, 0));
    F.Vege = Kapott == 0;
    return Kapott >= 0;
}

// Opens the file without waiting on it and reads as much of its start as a header takes. False with the line when
// there is no such file (Hianyzik), it cannot be read, or it is not a regular file.
bool Nyitas(const std::string& Nev, TOlvaso& F, std::string& Hiba)
{
    F.Nev = Utf8BolCp852(Nev);
    F.Fd = open(Nev.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    F.Hianyzik = F.Fd < 0 && errno == ENOENT;
    struct stat A;
    if (F.Fd >= 0 && fstat(F.Fd, &A) == 0 && !S_ISREG(A.st_mode)) {
        Hiba = Kitolt("%1: nem közönséges fájl (mappa, FIFO vagy eszköz), nem olvasható vissza"_t, {F.Nev});
        return false;
    }
    const size_t Fejlec = std::max(IDOSOR_FEJLEC.size(), EREDMENY_FEJLEC.size());
    bool Jo = F.Fd >= 0;
    while (Jo && !F.Vege && F.Puffer.size() < Fejlec) Jo = Olvasas(F, Fejlec - F.Puffer.size());
    if (!Jo) Hiba = Kitolt("%1: nem olvasható"_t, {F.Nev});
    return Jo;
}

// A file that a stop left with its header not yet whole: one to begin again.
bool ElkezdettFejlec(const TOlvaso& F, std::string_view Fejlec)
{
    return F.Vege && F.Puffer.size() < Fejlec.size() && Fejlec.starts_with(F.Puffer);
}

// The next line; Van is false after the last. False with the line when the file cannot be read, or a line before
// the last does not end in CR LF.
bool Kovetkezo(TOlvaso& F, std::string& Hiba)
{
    F.Kezdet += size_t(F.Utan - F.Eleje);
    F.Eleje = F.Utan;
    ++F.Szam;
    // Read on until the line's end and a byte after it are there (what follows tells a last line cut short from one
    // before the last), or the file ends, or the line is longer than any run's.
    size_t Lf = F.Puffer.find('\n', F.Kezdet);
    while (!F.Vege &&
           (Lf == std::string::npos ? F.Puffer.size() - F.Kezdet <= SOR_KORLAT : Lf + 1 == F.Puffer.size())) {
        F.Puffer.erase(0, F.Kezdet);
        F.Kezdet = 0;
        if (!Olvasas(F, OLVASASI_DARAB)) {
            Hiba = Kitolt("%1: nem olvasható"_t, {F.Nev});
            return false;
        }
        Lf = F.Puffer.find('\n');
    }
    F.Van = F.Kezdet < F.Puffer.size();
    const bool Hosszu = Lf == std::string::npos && !F.Vege;  // not read to its end: no run's line, nor a last one
    const size_t Vege = Lf != std::string::npos ? Lf + 1 : Hosszu ? F.Kezdet + SOR_KORLAT + 1 : F.Puffer.size();
    F.Csonka = !Hosszu && (Lf == std::string::npos || Lf == F.Kezdet || F.Puffer[Lf - 1] != '\r');
    F.Sor = std::string_view(F.Puffer).substr(F.Kezdet, Vege - F.Kezdet - (F.Csonka ? 0 : 2));
    F.Utan = F.Eleje + (Vege - F.Kezdet);
    if (F.Van && F.Csonka && Vege < F.Puffer.size()) {  // only the last line may be cut short
        Hiba = Hely(F, F.Szam) + std::string("a sor nem CR LF-fel végződik"_t);
        return false;
    }
    return true;
}

// After Nyitas: the header tells a results file from a time series; Kovetkezo then reads the first line after it.
// False with the line when the file has neither header.
bool Kezdes(TOlvaso& F, std::string& Hiba)
{
    const std::string_view Sz = F.Puffer;
    F.Idosor = Sz.starts_with(IDOSOR_FEJLEC);
    if (!F.Idosor && !Sz.starts_with(EREDMENY_FEJLEC)) {
        Hiba = Hely(F, 1) + std::string("nem eredményfájl és nem idősor: a fejléce más"_t);
        return false;
    }
    F.Kezdet = 0, F.Eleje = 0, F.Szam = 1;
    F.Utan = (F.Idosor ? IDOSOR_FEJLEC : EREDMENY_FEJLEC).size();
    return true;
}

// The first run of each row of the expanded table, counted from 0 over the whole table.
std::vector<int64_t> ElsoFutasok(const std::vector<TKiserletSor>& Sorok)
{
    std::vector<int64_t> Elso;
    int64_t Db = 0;
    for (const TKiserletSor& S : Sorok) Elso.push_back(Db), Db += S.Ismetles;
    Elso.push_back(Db);
    return Elso;
}

// A run's series read from the current line on: lines of the run, T going by the period, the last one the run's end.
// Vege gets where its last line ends, Sorai (when given) its lines; the file is left at the line after them. False
// with the message when they are not the whole series of the run ending E.
bool FutasIdosora(TOlvaso& F, const TKiserletSor& S, const TFutas& Futas, const TEredmeny& E, uint64_t& Vege,
                  std::string* Sorai, std::string& Hiba)
{
    const size_t Kezdet = F.Szam;
    int64_t Elozo = -1;  // the time of the run's line before
    TIdosorSor L{}, Utolso{};
    while (F.Van && !F.Csonka) {
        if (!IdosorSorOlvasas(F.Sor, L)) {
            Hiba = Hely(F, F.Szam) + std::string("nem idősor sora"_t);
            return false;
        }
        if (L.Sor != Futas.Sor + 1 || L.Ismetles != Futas.Ismetles) break;
        // A line a period, the last one at the end of the run, cut short if the run ended within a period.
        const int64_t Vart = Elozo < 0 ? 0 : std::min(Elozo + IDOSOR_IDOSZAK, E.T);
        if (L.Mag != FutasMagja(S, Futas.Ismetles) || Elozo >= E.T || L.T != Vart) {
            Hiba = Hely(F, F.Szam) + Kitolt("%1: nem a futás idősorának következő sora"_t, {FutasNeve(Futas)});
            return false;
        }
        Elozo = L.T, Utolso = L;
        if (Sorai) Sorai->append(F.Sor).append("\r\n");
        Vege = F.Utan;
        if (!Kovetkezo(F, Hiba)) return false;
    }
    const bool Teljes = F.Szam > Kezdet && Utolso.T == E.T && Utolso.RaDb == E.RaDb && Utolso.ZsDb == E.ZsDb;
    if (!Teljes)
        Hiba = Hely(F, F.Szam == Kezdet ? F.Szam : F.Szam - 1) + Kitolt("%1: az idősora nem teljes"_t, {FutasNeve(Futas)});
    return Teljes;
}

// The parts' time series, for the copy of their runs: each is opened again for it, one at a time, so that any number
// of parts can be joined, and must still be the file that was checked.
struct TIdosorResz {
    std::string Ut, Nev;  // the name as given, and in CP852 for messages
    dev_t Eszkoz;
    ino_t Inode;
};
std::vector<TIdosorResz> IdosorReszek;
uint32_t MasoltResz = UINT32_MAX;  // the part open for the copy, as MasoltFd
int MasoltFd = -1;

}  // namespace

namespace {

// The results of the parts' results files, each run found once, by its number over the whole table (Elso: the
// number of each row's first run); which parts are time series files, to be read after; the number of each
// file's first run (-1: none).
bool ReszekEredmenyei(const std::vector<std::string>& Reszek, const std::vector<TKiserletSor>& Sorok,
                      const std::vector<int64_t>& Elso, std::vector<std::optional<TEredmeny>>& Talalt,
                      std::vector<bool>& IdosorE, std::vector<int64_t>& FajlElso, std::string& Hiba)
{
    for (size_t R = 0; R < Reszek.size(); ++R) {
        TOlvaso F;
        if (!Nyitas(Reszek[R], F, Hiba) || !Kezdes(F, Hiba)) return false;
        IdosorE[R] = F.Idosor;
        if (F.Idosor) continue;
        if (!Kovetkezo(F, Hiba)) return false;
        while (F.Van) {
            TFutas Futas;
            TEredmeny E;
            if (F.Csonka || !EredmenySorOlvasas(F.Sor, Sorok, Futas, E)) {
                Hiba = RosszSor(F);
                return false;
            }
            const int64_t Szam = Elso[size_t(Futas.Sor)] + Futas.Ismetles - 1;
            if (FajlElso[R] < 0) FajlElso[R] = Szam;
            std::optional<TEredmeny>& Hol = Talalt[size_t(Szam)];
            if (Hol) {
                Hiba = Hely(F, F.Szam) + Kitolt("%1: kétszer szerepel"_t, {FutasNeve(Futas)});
                return false;
            }
            Hol = E;
            if (!Kovetkezo(F, Hiba)) return false;
        }
    }
    return true;
}

// The run of a number over the whole table.
TFutas SzamFutasa(const std::vector<int64_t>& Elso, int64_t Szam)
{
    const auto Sor = std::upper_bound(Elso.begin(), Elso.end(), Szam) - Elso.begin() - 1;
    return {int32_t(Sor), Szam - Elso[size_t(Sor)] + 1};
}

// The runs missing from the parts (or their series, Idosor) named: by part and file where the records beside the
// results files tell the parts' number, else the first run missing.
std::string Hianyok(const std::vector<std::string>& Reszek, const std::vector<bool>& IdosorE,
                    const std::vector<int64_t>& FajlElso, const std::vector<int64_t>& Elso,
                    const std::vector<int64_t>& Hianyzok, bool Idosor)
{
    const auto Nev = [&](int64_t Szam) { return FutasNeve(SzamFutasa(Elso, Szam)); };
    int64_t N = 0;
    std::vector<int64_t> RekordK(Reszek.size());
    for (size_t R = 0; R < Reszek.size(); ++R) {
        int64_t K, ReszN;
        if (IdosorE[R] || !ReszRekordbol(Reszek[R], K, ReszN)) continue;
        N = N == 0 || N == ReszN ? ReszN : -1;
        RekordK[R] = K;
    }
    if (N <= 0) {
        if (Idosor) return Kitolt("hiányzik a futás idősora: %1"_t, {Nev(Hianyzok[0])});
        return Kitolt("hiányzik a futás: %1"_t, {Nev(Hianyzok[0])}) +
               (Hianyzok.size() > 1 ? Kitolt(" (és még %1)"_t, {std::to_string(Hianyzok.size() - 1)}) : "");
    }
    TReszHiany H{{}, {}, Hianyzok};
    for (size_t R = 0; R < Reszek.size(); ++R)
        if (IdosorE[R] == Idosor) {
            H.Fajlok.push_back(Reszek[R]);
            H.Reszuk.push_back(RekordK[R] ? RekordK[R] : FajlElso[R] >= 0 ? FajlElso[R] % N + 1 : 0);
        }
    return ReszHianyok(N, H, Idosor, Nev);
}

// The places of the runs' series in the time series file Resz, each series checked against its run's result.
bool ReszIdosorai(const std::string& Resz, const std::vector<TKiserletSor>& Sorok, const std::vector<int64_t>& Elso,
                  const std::vector<TEredmeny>& Eredmenyek, std::vector<std::optional<TIdosorHely>>& Helyek,
                  int64_t& FajlElso, std::string& Hiba)
{
    TOlvaso F;
    struct stat A;
    if (!Nyitas(Resz, F, Hiba) || !Kezdes(F, Hiba) || !Kovetkezo(F, Hiba)) return false;
    if (fstat(F.Fd, &A) != 0) {
        Hiba = Kitolt("%1: nem olvasható"_t, {F.Nev});
        return false;
    }
    const auto Sorszam = uint32_t(IdosorReszek.size());
    while (F.Van) {
        TIdosorSor L;
        if (F.Csonka || !IdosorSorOlvasas(F.Sor, L) || L.Sor < 1 || L.Sor > int64_t(Sorok.size()) ||
            L.Ismetles < 1 || L.Ismetles > Sorok[size_t(L.Sor - 1)].Ismetles) {
            Hiba = RosszSor(F);
            return false;
        }
        const TFutas Futas{int32_t(L.Sor - 1), L.Ismetles};
        const size_t Szam = size_t(Elso[size_t(Futas.Sor)] + Futas.Ismetles - 1);
        if (FajlElso < 0) FajlElso = int64_t(Szam);
        if (Helyek[Szam]) {
            Hiba = Hely(F, F.Szam) + Kitolt("%1: az idősora kétszer szerepel"_t, {FutasNeve(Futas)});
            return false;
        }
        TIdosorHely H{Sorszam, F.Eleje, 0};
        if (!FutasIdosora(F, Sorok[size_t(Futas.Sor)], Futas, Eredmenyek[Szam], H.Vege, nullptr, Hiba)) return false;
        Helyek[Szam] = H;
    }
    IdosorReszek.push_back({Resz, F.Nev, A.st_dev, A.st_ino});
    return true;
}

}  // namespace

bool Osszesites(const std::vector<std::string>& Reszek, const std::vector<TKiserletSor>& Sorok, bool Idosor,
                std::vector<TEredmeny>& Eredmenyek, std::vector<TIdosorHely>& Idosorok, std::string& Hiba)
{
    const std::vector<int64_t> Elso = ElsoFutasok(Sorok);
    const size_t Db = size_t(Elso.back());
    std::vector<std::optional<TEredmeny>> Talalt(Db);
    std::vector<bool> IdosorE(Reszek.size());  // the time series are read once every result is known
    std::vector<int64_t> FajlElso(Reszek.size(), -1);
    if (!ReszekEredmenyei(Reszek, Sorok, Elso, Talalt, IdosorE, FajlElso, Hiba)) return false;
    std::vector<int64_t> Hianyzok;
    Eredmenyek.clear();
    for (size_t Szam = 0; Szam < Db; ++Szam)
        if (Talalt[Szam]) Eredmenyek.push_back(*Talalt[Szam]);
        else Hianyzok.push_back(int64_t(Szam));
    if (!Hianyzok.empty()) {
        Hiba = Hianyok(Reszek, IdosorE, FajlElso, Elso, Hianyzok, false);
        return false;
    }
    if (!Idosor) return true;
    std::vector<std::optional<TIdosorHely>> Helyek(Db);
    for (size_t R = 0; R < Reszek.size(); ++R)
        if (IdosorE[R] && !ReszIdosorai(Reszek[R], Sorok, Elso, Eredmenyek, Helyek, FajlElso[R], Hiba)) return false;
    Idosorok.clear();
    for (size_t Szam = 0; Szam < Db; ++Szam)
        if (Helyek[Szam]) Idosorok.push_back(*Helyek[Szam]);
        else Hianyzok.push_back(int64_t(Szam));
    if (Hianyzok.empty()) return true;
    Hiba = Hianyok(Reszek, IdosorE, FajlElso, Elso, Hianyzok, true);
    return false;
}

bool IdosorMasolas(const TIdosorHely& H, const std::function<void(std::string_view)>& Iro, std::string& Hiba)
{
    const TIdosorResz& R = IdosorReszek[H.Resz];
    const std::string Ujra = Kitolt("%1: nem olvasható újra (megváltozott az összesítés közben?)"_t, {R.Nev});
    if (MasoltResz != H.Resz) {
        if (MasoltFd >= 0) close(MasoltFd);
        MasoltFd = open(R.Ut.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        MasoltResz = H.Resz;
        struct stat A;
        if (MasoltFd < 0 || fstat(MasoltFd, &A) != 0 || A.st_dev != R.Eszkoz || A.st_ino != R.Inode) {
            Hiba = Ujra;
            return false;
        }
    }
    static char Darab[OLVASASI_DARAB];
    for (uint64_t Hol = H.Eleje; Hol < H.Vege;) {
        const ssize_t Kapott = pread(MasoltFd, Darab, size_t(std::min<uint64_t>(H.Vege - Hol, sizeof Darab)), off_t(Hol));
        if (Kapott < 0 && errno == EINTR) continue;
        if (Kapott <= 0) {
            Hiba = Ujra;
            return false;
        }
        Iro(std::string_view(Darab, size_t(Kapott)));
        Hol += uint64_t(Kapott);
    }
    return true;
}

bool EredmenyFolytatas(const std::string& Nev, const std::vector<TKiserletSor>& Sorok,
                       const std::vector<TFutas>& Futasok, std::vector<TMegvan>& Megvan, size_t& Elotag,
                       uint64_t& Hossz, std::string& Hiba)
{
    TOlvaso F;
    Megvan.clear();
    Elotag = 0;
    Hossz = 0;
    if (!Nyitas(Nev, F, Hiba)) return F.Hianyzik;  // not made yet: from the beginning
    if (ElkezdettFejlec(F, EREDMENY_FEJLEC)) return true;
    if (!Kezdes(F, Hiba)) return false;
    if (F.Idosor) {
        Hiba = Hely(F, 1) + std::string("idősor, nem eredményfájl"_t);
        return false;
    }
    if (!Kovetkezo(F, Hiba)) return false;
    Hossz = EREDMENY_FEJLEC.size();
    const auto Elobb = [](const TFutas& A, const TFutas& B) { return A.Sor != B.Sor ? A.Sor < B.Sor : A.Ismetles < B.Ismetles; };
    auto Innen = Futasok.begin();  // a line names a run from here on: the runs are told in their order
    while (F.Van && !F.Csonka) {  // a write a hard stop cut short is made again
        TFutas Futas;
        TEredmeny E;
        if (!EredmenySorOlvasas(F.Sor, Sorok, Futas, E)) {
            Hiba = RosszSor(F);
            return false;
        }
        const auto Hol = std::lower_bound(Innen, Futasok.end(), Futas, Elobb);
        if (Hol == Futasok.end() || Hol->Sor != Futas.Sor || Hol->Ismetles != Futas.Ismetles) {
            Hiba = Hely(F, F.Szam) +
                   Kitolt("%1: nem e futások közül való, vagy nem a sorrendjükben áll"_t, {FutasNeve(Futas)});
            return false;
        }
        Megvan.push_back({size_t(Hol - Futasok.begin()), E, {}});
        if (Megvan.back().Hely == Elotag) ++Elotag, Hossz = F.Utan;
        Innen = Hol + 1;
        if (!Kovetkezo(F, Hiba)) return false;
    }
    return true;
}

bool IdosorFolytatas(const std::string& Nev, const std::vector<TKiserletSor>& Sorok, const std::vector<TFutas>& Futasok,
                     std::vector<TMegvan>& Megvan, size_t Elotag, std::vector<TPeriodus>& Ciklusok, uint64_t& Hossz,
                     std::string& Hiba)
{
    Ciklusok.clear();
    TOlvaso F;
    Hossz = 0;
    if (!Nyitas(Nev, F, Hiba)) return F.Hianyzik && Megvan.empty();
    if (Megvan.empty() && ElkezdettFejlec(F, IDOSOR_FEJLEC)) return true;
    if (!Kezdes(F, Hiba)) return false;
    if (!F.Idosor) {
        Hiba = Hely(F, 1) + std::string("eredményfájl, nem idősor"_t);
        return false;
    }
    if (!Kovetkezo(F, Hiba)) return false;
    Hossz = IDOSOR_FEJLEC.size();
    // The series of the runs after a gap are kept until they are written again, as the run that was stopped kept them.
    try {
        std::string Sorai;  // a kept run's series, one at a time, for its cycle
        for (size_t M = 0; M < Megvan.size(); ++M) {
            const TFutas& Futas = Futasok[Megvan[M].Hely];
            uint64_t Vege = 0;
            Sorai.clear();
            if (!FutasIdosora(F, Sorok[size_t(Futas.Sor)], Futas, Megvan[M].Eredmeny, Vege,
                              M < Elotag ? &Sorai : &Megvan[M].Idosor, Hiba))
                return false;
            if (M < Elotag) Hossz = Vege, Ciklusok.push_back(PeriodusMeres(Sorai));
        }
    } catch (const std::bad_alloc&) {
        Hiba = Kitolt("%1: a futások idősorai nem férnek el a memóriában"_t, {F.Nev});
        return false;
    }
    return true;
}
