// The experiment table read, every cell expanded into its values, every combination of a line checked as a row.
#include "Tabla.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <limits>

#include "Modell.h"
#include "fajl.h"
#include "kodlap.h"
#include "nyelv.h"
#include "szamiras.h"
#include "szoveg.h"

namespace {

enum TOszlop { O_N, O_M, O_RA0, O_ZS0, O_RASZ, O_RAH, O_ZSSZ, O_ZSH, O_ISMETLES, O_MAG, O_MAXT, OSZLOPOK };

// What a column holds: its name, whether the table must have it, whether it is an integer, and its default.
struct TOszlopLeiras {
    std::string_view Nev;
    bool Kotelezo;
    bool Egesz;
    double Alap;
};

constexpr TOszlopLeiras OSZLOPLEIRAS[OSZLOPOK] = {
    {"N", true, true, 0},         {"M", true, true, 0},       {"Ra0", true, true, 0},
    {"Zs0", true, true, 0},       {"RaSz", true, false, 0},   {"RaH", true, false, 0},
    {"ZsSz", true, false, 0},     {"ZsH", true, false, 0},    {"Ismetles", false, true, 1},
    {"Mag", false, true, ALAP_MAG}, {"MaxT", false, true, ALAP_MAXT},
};

constexpr auto NEM_EGESZ = "nem egész szám: \"%1\""_t;
constexpr auto NEM_SZAM = "nem szám: \"%1\""_t;

// One value of a cell, with the text written into the results.
struct TErtek {
    double V;
    std::string Szoveg;
};

// A failure found while reading; it ends the reading with its message.
struct THiba {
    std::string Uzenet;
};

std::string_view Vagas(std::string_view S)
{
    while (!S.empty() && (S.front() == ' ' || S.front() == '\t')) S.remove_prefix(1);
    while (!S.empty() && (S.back() == ' ' || S.back() == '\t')) S.remove_suffix(1);
    return S;
}

std::vector<std::string_view> Darabolas(std::string_view S, char Jel)
{
    std::vector<std::string_view> Darabok;
    for (size_t Kezdet = 0;;) {
        const size_t Hol = S.find(Jel, Kezdet);
        Darabok.push_back(Vagas(S.substr(Kezdet, Hol == std::string_view::npos ? Hol : Hol - Kezdet)));
        if (Hol == std::string_view::npos) return Darabok;
        Kezdet = Hol + 1;
    }
}

std::string Fajl;  // the table being read, as its failures name it

// Text of the table echoed in a message: a hostile cell of a megabyte is cut to its start.
std::string Idezet(std::string_view S)
{
    constexpr size_t LEGFELJEBB = 40;
    return S.size() <= LEGFELJEBB ? std::string(S) : std::string(S.substr(0, LEGFELJEBB)) + "...";
}

// A failure on line Sor ends the reading, naming the file and the line (and the column).
[[noreturn]] void TablaHiba(int Sor, std::string_view Szoveg)
{
    throw THiba{Fajl + ":" + std::to_string(Sor) + ": " + std::string(Szoveg)};
}

[[noreturn]] void TablaHiba(int Sor, TOszlop O, std::string_view Szoveg)
{
    TablaHiba(Sor, std::string(OSZLOPLEIRAS[O].Nev) + ": " + std::string(Szoveg));
}

[[noreturn]] void TulSok(int Sor)
{
    TablaHiba(Sor, Kitolt("a táblázat több mint %1 futást adna"_tn(MAX_FUTAS), {std::to_string(MAX_FUTAS)}));
}

// A single number of the column: an integer, or a decimal with point or comma (no exponent).
double Szam(int Sor, TOszlop O, std::string_view Szoveg)
{
    std::string S(Szoveg);
    for (char& C : S)
        if (C == ',') C = '.';
    double V = 0;
    bool Jo;
    if (OSZLOPLEIRAS[O].Egesz) {
        int64_t E = 0;
        const auto [Veg, Kod] = std::from_chars(S.data(), S.data() + S.size(), E);
        Jo = !S.empty() && Veg == S.data() + S.size() && Kod == std::errc();
        V = static_cast<double>(E);
    } else {
        const auto [Veg, Kod] = std::from_chars(S.data(), S.data() + S.size(), V, std::chars_format::fixed);
        Jo = !S.empty() && Veg == S.data() + S.size() && Kod == std::errc() && std::isfinite(V);
    }
    if (!Jo) {
        const std::string_view Mi = OSZLOPLEIRAS[O].Egesz ? std::string_view(NEM_EGESZ) : NEM_SZAM;
        TablaHiba(Sor, O, Kitolt(Mi, {Idezet(S)}));
    }
    return V;
}

int Tizedesek(std::string_view S)
{
    const size_t Pont = S.find_first_of(".,");
    return Pont == std::string_view::npos ? 0 : static_cast<int>(S.size() - Pont - 1);
}

// One part of a cell between "|": a value (A alone) or a range A..B:L, counted before anything is expanded.
struct TResz {
    double A, L;
    int64_t Db;     // values it stands for
    int Tizedes;    // the decimals typed, to which each value of a range is rounded
};

TResz Resz(int Sor, TOszlop O, std::string_view Szoveg)
{
    const size_t Pontok = Szoveg.find("..");
    if (Pontok == std::string_view::npos) return {Szam(Sor, O, Szoveg), 1, 1, -1};
    const std::string_view AS = Vagas(Szoveg.substr(0, Pontok)), Maradek = Szoveg.substr(Pontok + 2);
    const size_t Kettospont = Maradek.find(':');
    const std::string_view BS = Vagas(Maradek.substr(0, Kettospont));
    const std::string_view LS = Kettospont == std::string_view::npos ? "1" : Vagas(Maradek.substr(Kettospont + 1));
    const double A = Szam(Sor, O, AS), B = Szam(Sor, O, BS), L = Szam(Sor, O, LS);
    if (!(L > 0)) TablaHiba(Sor, O, Kitolt("a tartomány lépésköze nem pozitív: %1"_t, {Idezet(Szoveg)}));
    if (B < A) TablaHiba(Sor, O, Kitolt("üres tartomány: %1"_t, {Idezet(Szoveg)}));
    const double Lepesek = std::floor((B - A) / L * (1 + 1e-12) + 1e-9);
    if (Lepesek + 1 > double(MAX_FUTAS)) TulSok(Sor);
    return {A, L, static_cast<int64_t>(Lepesek) + 1, std::max({Tizedesek(AS), Tizedesek(BS), Tizedesek(LS)})};
}

// The parts of a cell: values and ranges A..B:L (both ends included, step 1 when missing) separated by "|";
// an empty cell of a column that may be left out stands for its default.
std::vector<TResz> CellaReszei(int Sor, TOszlop O, std::string_view Szoveg, int64_t& Db)
{
    std::vector<TResz> Reszek;
    Db = 0;
    if (Szoveg.empty()) {
        if (OSZLOPLEIRAS[O].Kotelezo) TablaHiba(Sor, O, "üres cella"_t);
        Reszek.push_back({OSZLOPLEIRAS[O].Alap, 1, 1, -1});
    } else {
        for (const std::string_view R : Darabolas(Szoveg, '|')) Reszek.push_back(Resz(Sor, O, R));
    }
    for (const TResz& R : Reszek)
        if ((Db += R.Db) > MAX_FUTAS) TulSok(Sor);
    return Reszek;
}

// The values of a cell's parts. Each value of a range is rounded to the decimals typed, so that 0.1..0.5:0.1
// gives 0.3 and not 0.30000000000000004.
std::vector<TErtek> Ertekei(const std::vector<TResz>& Reszek)
{
    std::vector<TErtek> Ertekek;
    std::string Puffer;
    for (const TResz& R : Reszek) {
        if (R.Tizedes < 0) {
            Ertekek.push_back({R.A, RovidSzam(R.A)});
            continue;
        }
        // Room for any double's integer digits and the decimals typed, so the rounding never fails.
        Puffer.resize(size_t(R.Tizedes) + 330);
        for (int64_t K = 0; K < R.Db; ++K) {
            const auto [Veg, _] = std::to_chars(Puffer.data(), Puffer.data() + Puffer.size(), R.A + double(K) * R.L,
                                                std::chars_format::fixed, R.Tizedes);
            double V = 0;
            std::from_chars(Puffer.data(), Veg, V);
            Ertekek.push_back({V, RovidSzam(V)});
        }
    }
    return Ertekek;
}

// The value V of column O in the bounds Min..Max, or the failure that names them.
void Korlat(int Sor, TOszlop O, double V, double Min, double Max, std::string_view Megjegyzes = {})
{
    if (V >= Min && V <= Max) return;
    TablaHiba(Sor, O,
              Kitolt("%1: a megengedett tartomány %2..%3%4"_t,
                     {Idezet(RovidSzam(V)), RovidSzam(Min), RovidSzam(Max), Megjegyzes}));
}

TKiserletSor SorEllenorzes(int Sor, const double (&V)[OSZLOPOK], const std::string (&Sz)[OSZLOPOK])
{
    // The longest run: below the top of the time's type and exact as a double, so the cast below cannot overflow.
    constexpr double MAXT_FELSO = 1e18;
    static_assert(MAXT_FELSO < double(std::numeric_limits<decltype(T)>::max()));
    Korlat(Sor, O_N, V[O_N], 1, MAXN);
    Korlat(Sor, O_M, V[O_M], 1, MAXM);
    const double Terulet = V[O_N] * V[O_M];
    Korlat(Sor, O_RA0, V[O_RA0], 1, Terulet, " (N*M)");
    Korlat(Sor, O_ZS0, V[O_ZS0], 1, Terulet - V[O_RA0], " (N*M - Ra0)");
    for (const TOszlop O : {O_RASZ, O_RAH, O_ZSSZ, O_ZSH}) Korlat(Sor, O, V[O], 0, 1);
    Korlat(Sor, O_ISMETLES, V[O_ISMETLES], 1, double(MAX_FUTAS));
    Korlat(Sor, O_MAG, V[O_MAG], 0, double(std::numeric_limits<uint32_t>::max()));
    Korlat(Sor, O_MAXT, V[O_MAXT], 1, MAXT_FELSO);
    return {static_cast<int32_t>(V[O_N]), static_cast<int32_t>(V[O_M]), static_cast<int32_t>(V[O_RA0]),
            static_cast<int32_t>(V[O_ZS0]), V[O_RASZ], V[O_RAH], V[O_ZSSZ], V[O_ZSH], Sz[O_RASZ], Sz[O_RAH],
            Sz[O_ZSSZ], Sz[O_ZSH], static_cast<int64_t>(V[O_ISMETLES]), static_cast<uint32_t>(V[O_MAG]),
            static_cast<int64_t>(V[O_MAXT]), Sor};
}

// The header's columns in the order they stand, each one of the known columns, the required ones all there.
std::vector<TOszlop> Fejlec(int Sor, const std::vector<std::string_view>& Nevek)
{
    std::vector<TOszlop> Oszlopok;
    bool Van[OSZLOPOK] = {};
    for (const std::string_view Nev : Nevek) {
        int O = 0;
        while (O < OSZLOPOK && !NevEgyezik(Nev, OSZLOPLEIRAS[O].Nev)) ++O;
        if (O == OSZLOPOK)
            TablaHiba(Sor, Kitolt("ismeretlen oszlop: \"%1\" (lehet: N, M, Ra0, Zs0, RaSz, RaH, ZsSz, ZsH, Ismetles, Mag, "
                                  "MaxT)"_t,
                                  {Idezet(Nev)}));
        if (Van[O]) TablaHiba(Sor, Kitolt("kétszer szerepel az oszlop: %1"_t, {OSZLOPLEIRAS[O].Nev}));
        Van[O] = true;
        Oszlopok.push_back(static_cast<TOszlop>(O));
    }
    for (int O = 0; O < OSZLOPOK; ++O)
        if (OSZLOPLEIRAS[O].Kotelezo && !Van[O])
            TablaHiba(Sor, Kitolt("hiányzik az oszlop: %1"_t, {OSZLOPLEIRAS[O].Nev}));
    return Oszlopok;
}

// Blank cells at the end of a line (a closing ";") are no cells.
void UresVegekLe(std::vector<std::string_view>& Cellak, size_t Kell)
{
    while (Cellak.size() > Kell && Cellak.back().empty()) Cellak.pop_back();
}

// Every combination of the line's values, the rightmost column varying fastest.
void Kifejtes(int Sor, const std::vector<TOszlop>& Oszlopok, const std::vector<std::vector<TErtek>>& Ertekek,
              std::vector<TKiserletSor>& Sorok, int64_t& Futasok)
{
    double V[OSZLOPOK];
    std::string Sz[OSZLOPOK];
    for (int O = 0; O < OSZLOPOK; ++O) V[O] = OSZLOPLEIRAS[O].Alap, Sz[O] = RovidSzam(V[O]);
    std::vector<size_t> Hol(Oszlopok.size(), 0);
    for (;;) {
        for (size_t K = 0; K < Oszlopok.size(); ++K)
            V[Oszlopok[K]] = Ertekek[K][Hol[K]].V, Sz[Oszlopok[K]] = Ertekek[K][Hol[K]].Szoveg;
        Sorok.push_back(SorEllenorzes(Sor, V, Sz));
        Futasok += Sorok.back().Ismetles;
        if (Futasok > MAX_FUTAS) TulSok(Sor);
        size_t K = Oszlopok.size();
        while (K > 0 && ++Hol[K - 1] == Ertekek[K - 1].size()) Hol[--K] = 0;
        if (K == 0) return;
    }
}

}  // namespace

bool NevEgyezik(std::string_view A, std::string_view B)
{
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if ((A[I] | 0x20) != (B[I] | 0x20)) return false;
    return true;
}

bool TablaErtelmezes(std::string_view Szoveg, std::string_view Fajlnev, std::vector<TKiserletSor>& Sorok,
                     std::string& Hiba)
{
    Sorok.clear();
    // A byte order mark left by an editor goes before the conversion, which would turn it into "?".
    if (Szoveg.starts_with("\xEF\xBB\xBF")) Szoveg.remove_prefix(3);
    const std::string Tartalom = Utf8BolCp852(Szoveg);
    Fajl = Utf8BolCp852(Fajlnev);
    try {
        std::vector<TOszlop> Oszlopok;
        bool VanFejlec = false;
        int64_t Futasok = 0;
        int SorSzam = 0;
        for (std::string_view Sor : Darabolas(Tartalom, '\n')) {
            ++SorSzam;
            if (!Sor.empty() && Sor.back() == '\r') Sor.remove_suffix(1);
            Sor = Vagas(Sor);
            if (Sor.empty() || Sor.front() == '#') continue;
            std::vector<std::string_view> Cellak = Darabolas(Sor, ';');
            if (!VanFejlec) {
                UresVegekLe(Cellak, 0);
                Oszlopok = Fejlec(SorSzam, Cellak);
                VanFejlec = true;
                continue;
            }
            UresVegekLe(Cellak, Oszlopok.size());
            if (Cellak.size() != Oszlopok.size())
                TablaHiba(SorSzam, Kitolt("%1 cella van a fejléc %2 oszlopa helyett"_tn(Cellak.size()),
                                          {std::to_string(Cellak.size()), std::to_string(Oszlopok.size())}));
            // Every cell counted first: a line of huge ranges is refused before any of them is expanded.
            std::vector<std::vector<TResz>> Reszek;
            double Kombinaciok = 1;
            for (size_t K = 0; K < Cellak.size(); ++K) {
                int64_t Db;
                Reszek.push_back(CellaReszei(SorSzam, Oszlopok[K], Cellak[K], Db));
                Kombinaciok *= double(Db);
            }
            if (Kombinaciok + double(Futasok) > double(MAX_FUTAS)) TulSok(SorSzam);
            std::vector<std::vector<TErtek>> Ertekek;
            for (const std::vector<TResz>& R : Reszek) Ertekek.push_back(Ertekei(R));
            Kifejtes(SorSzam, Oszlopok, Ertekek, Sorok, Futasok);
        }
        if (Sorok.empty()) throw THiba{Kitolt("%1: nincs egy futás sem a táblázatban"_t, {Fajl})};
    } catch (const THiba& H) {
        Sorok.clear();
        Hiba = H.Uzenet;
        return false;
    }
    return true;
}

void TablaFuggetlenMagok(std::vector<TKiserletSor>& Sorok)
{
    int64_t Elotte = 0;
    for (TKiserletSor& S : Sorok) S.Mag = static_cast<uint32_t>(S.Mag + uint64_t(Elotte)), Elotte += S.Ismetles;
}

bool TablaOlvasas(const std::string& Fajlnev, std::string& Tartalom, std::vector<TKiserletSor>& Sorok,
                  std::string& Hiba)
{
    if (!FajlTartalom(Fajlnev, Tartalom)) {
        Hiba = Kitolt("%1: a táblázat nem olvasható"_t, {Utf8BolCp852(Fajlnev)});
        return false;
    }
    return TablaErtelmezes(Tartalom, Fajlnev, Sorok, Hiba);
}
