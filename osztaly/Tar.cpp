// The store over SQLite: one connection behind a mutex, prepared statements, the schema's upgrades.
#include "Tar.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "Kulcsok.h"

namespace {

std::mutex Zar;  // the connection, the statements, and the order of their steps
sqlite3* Db = nullptr;
std::string Fajlja;
std::unordered_map<std::string, sqlite3_stmt*> Utasitasok;  // by their SQL

[[noreturn]] void Hibas() { throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(Db)); }

void Vegrehajtas(const char* Sql)
{
    if (sqlite3_exec(Db, Sql, nullptr, nullptr, nullptr) != SQLITE_OK) Hibas();
}

// Bytes bound as a blob, and as none when empty (a picture).
struct TBajtok {
    const std::string& S;
};

// A prepared statement, bound in the order of its parameters, reset when it goes out of scope.
class TLekerdezes {
public:
    template <typename... TErtekek>
    explicit TLekerdezes(const std::string& Sql, const TErtekek&... Ertekek)
    {
        sqlite3_stmt*& Kesz = Utasitasok[Sql];
        if (!Kesz && sqlite3_prepare_v3(Db, Sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &Kesz, nullptr) != SQLITE_OK)
            Hibas();
        U = Kesz;
        int I = 0;
        (Kotes(++I, Ertekek), ...);
    }
    ~TLekerdezes()
    {
        sqlite3_reset(U);
        sqlite3_clear_bindings(U);
    }
    TLekerdezes(const TLekerdezes&) = delete;
    TLekerdezes& operator=(const TLekerdezes&) = delete;

    // The next row; false at the end.
    bool Sor()
    {
        const int Kod = sqlite3_step(U);
        if (Kod == SQLITE_ROW) return true;
        if (Kod == SQLITE_DONE) return false;
        Hibas();
    }
    void Vegig()
    {
        while (Sor()) {
        }
    }
    int64_t Egesz(int I) const { return sqlite3_column_int64(U, I); }
    double Valos(int I) const { return sqlite3_column_double(U, I); }
    bool Null(int I) const { return sqlite3_column_type(U, I) == SQLITE_NULL; }
    std::string Szoveg(int I) const
    {
        const void* Adat = sqlite3_column_blob(U, I);
        return Adat ? std::string(static_cast<const char*>(Adat), size_t(sqlite3_column_bytes(U, I))) : std::string();
    }

private:
    void Kotes(int I, int64_t V) { Ellenorzes(sqlite3_bind_int64(U, I, V)); }
    void Kotes(int I, int32_t V) { Ellenorzes(sqlite3_bind_int64(U, I, V)); }
    void Kotes(int I, bool V) { Ellenorzes(sqlite3_bind_int64(U, I, V)); }
    void Kotes(int I, double V) { Ellenorzes(sqlite3_bind_double(U, I, V)); }
    void Kotes(int I, const std::string& V)
    {
        Ellenorzes(sqlite3_bind_text64(U, I, V.data(), V.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void Kotes(int I, const TBajtok& V)
    {
        Ellenorzes(V.S.empty() ? sqlite3_bind_null(U, I)
                               : sqlite3_bind_blob64(U, I, V.S.data(), V.S.size(), SQLITE_STATIC));
    }
    void Ellenorzes(int Kod)
    {
        if (Kod != SQLITE_OK) Hibas();
    }
    sqlite3_stmt* U;
};

// A transaction that takes the write lock at once; rolled back unless committed.
class TTranzakcio {
public:
    TTranzakcio() { Vegrehajtas("BEGIN IMMEDIATE"); }
    ~TTranzakcio()
    {
        if (!Kesz) sqlite3_exec(Db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Vegleges()
    {
        Vegrehajtas("COMMIT");
        Kesz = true;
    }

private:
    bool Kesz = false;
};

// Version 1: classes and runs, with no reason of a check, no replay's result, no experiments.
constexpr const char* SEMA_1 = R"(
CREATE TABLE beallitas(kulcs TEXT PRIMARY KEY, ertek TEXT NOT NULL);
CREATE TABLE osztaly(szam INTEGER PRIMARY KEY, kod TEXT NOT NULL UNIQUE, nev TEXT NOT NULL,
  nyitva INTEGER NOT NULL DEFAULT 1);
CREATE TABLE futas(szam INTEGER PRIMARY KEY, osztaly INTEGER NOT NULL REFERENCES osztaly(szam) ON DELETE CASCADE,
  kliens TEXT NOT NULL, becenev TEXT NOT NULL, n INTEGER NOT NULL, m INTEGER NOT NULL, ra0 INTEGER NOT NULL,
  zs0 INTEGER NOT NULL, rasz REAL NOT NULL, rah REAL NOT NULL, zssz REAL NOT NULL, zsh REAL NOT NULL,
  t INTEGER NOT NULL, vege TEXT NOT NULL, naplo TEXT NOT NULL, kep BLOB, allapot TEXT NOT NULL DEFAULT 'var',
  rejtett INTEGER NOT NULL DEFAULT 0, erkezett INTEGER NOT NULL, UNIQUE(osztaly, kliens));
CREATE INDEX futas_osztalya ON futas(osztaly);
)";

// Version 2: a check's reason and the replay's result (which the exports write), and the experiments. The runs
// checked under version 1 have no result: they are checked again.
constexpr const char* FRISSITES_2 = R"(
ALTER TABLE futas ADD COLUMN ok TEXT NOT NULL DEFAULT '';
ALTER TABLE futas ADD COLUMN e_t INTEGER;
ALTER TABLE futas ADD COLUMN e_vege INTEGER;
ALTER TABLE futas ADD COLUMN e_radb INTEGER;
ALTER TABLE futas ADD COLUMN e_zsdb INTEGER;
ALTER TABLE futas ADD COLUMN e_raatl REAL;
ALTER TABLE futas ADD COLUMN e_zsatl REAL;
UPDATE futas SET allapot = 'var' WHERE allapot = 'ellenorzott';
CREATE INDEX futas_var ON futas(szam) WHERE allapot = 'var';
CREATE TABLE kiserlet(szam INTEGER PRIMARY KEY,
  osztaly INTEGER NOT NULL REFERENCES osztaly(szam) ON DELETE CASCADE, kliens TEXT NOT NULL,
  becenev TEXT NOT NULL, tabla TEXT NOT NULL, eredmenyek TEXT NOT NULL, sorok INTEGER NOT NULL,
  allapot TEXT NOT NULL DEFAULT 'var', ok TEXT NOT NULL DEFAULT '', rejtett INTEGER NOT NULL DEFAULT 0,
  erkezett INTEGER NOT NULL, UNIQUE(osztaly, kliens));
CREATE INDEX kiserlet_osztalya ON kiserlet(osztaly);
CREATE INDEX kiserlet_var ON kiserlet(szam) WHERE allapot = 'var';
)";

// The upgrade to each version from the one before it: index 0 makes version 1 from nothing.
constexpr const char* LEPESEK[TAR_VALTOZAT] = {SEMA_1, FRISSITES_2};

int Valtozat()
{
    TLekerdezes L("PRAGMA user_version");
    L.Sor();
    return int(L.Egesz(0));
}

// Brings the schema up to TAR_VALTOZAT, each step in a transaction of its own with its version.
void Frissites()
{
    for (int V = Valtozat(); V < TAR_VALTOZAT; ++V) {
        TTranzakcio T;
        Vegrehajtas(LEPESEK[V]);
        Vegrehajtas(("PRAGMA user_version = " + std::to_string(V + 1)).c_str());
        T.Vegleges();
    }
}

std::optional<TOsztaly> OsztalyOlvasas(TLekerdezes& L)
{
    if (!L.Sor()) return std::nullopt;
    return TOsztaly{L.Szoveg(0), L.Szoveg(1), L.Egesz(2) != 0};
}

// The tables of sends by their kind (TFajta): the SQL on them is made from these names alone.
constexpr const char* TABLAK[] = {"futas", "kiserlet"};

// Minta's statement on the table of the kind: the table's name in place of each '#'.
std::string Tablan(TFajta Fajta, std::string_view Minta)
{
    std::string Sql;
    for (const char C : Minta) C == '#' ? Sql += TABLAK[Fajta] : Sql += C;
    return Sql;
}

// A table of sends as its records are read: its kind, the record's columns (of the table as t), the record made of
// them.
struct TFutasTabla {
    using TRekord = TFutasRekord;
    static constexpr TFajta Fajta = FUTAS;
    static constexpr const char* Oszlopok =
        "t.szam, t.becenev, t.n, t.m, t.ra0, t.zs0, t.rasz, t.rah, t.zssz, t.zsh, t.t, t.vege, t.allapot, t.ok, "
        "t.rejtett, t.erkezett, t.kep IS NOT NULL, t.e_t, t.e_vege, t.e_radb, t.e_zsdb, t.e_raatl, t.e_zsatl";
    static TFutasRekord Rekord(const TLekerdezes& L)
    {
        TFutasRekord F;
        F.Szam = L.Egesz(0), F.Becenev = L.Szoveg(1);
        F.B = {int32_t(L.Egesz(2)), int32_t(L.Egesz(3)), int32_t(L.Egesz(4)), int32_t(L.Egesz(5)),
               L.Valos(6),          L.Valos(7),          L.Valos(8),          L.Valos(9)};
        F.T = L.Egesz(10), F.Vege = L.Szoveg(11), F.Allapot = L.Szoveg(12), F.Ok = L.Szoveg(13);
        F.Rejtett = L.Egesz(14) != 0, F.Erkezett = L.Egesz(15), F.VanKep = L.Egesz(16) != 0;
        if (!L.Null(17))
            F.Eredmeny = {L.Egesz(17), int32_t(L.Egesz(18)), int32_t(L.Egesz(19)), int32_t(L.Egesz(20)),
                          L.Valos(21), L.Valos(22)};
        return F;
    }
};

struct TKiserletTabla {
    using TRekord = TKiserletRekord;
    static constexpr TFajta Fajta = KISERLET;
    static constexpr const char* Oszlopok = "t.szam, t.becenev, t.sorok, t.allapot, t.ok, t.rejtett, t.erkezett";
    static TKiserletRekord Rekord(const TLekerdezes& L)
    {
        return {L.Egesz(0), L.Szoveg(1), L.Egesz(2), L.Szoveg(3), L.Szoveg(4), L.Egesz(5) != 0, L.Egesz(6)};
    }
};

// The records of the table that Feltetel selects (on the table as t and its class as o, with the values of its ?s),
// in arrival order.
template <typename TTabla, typename... TErtekek>
std::vector<typename TTabla::TRekord> Rekordok(const char* Feltetel, const TErtekek&... Ertekek)
{
    const std::string Sql = Tablan(TTabla::Fajta, std::string("SELECT ") + TTabla::Oszlopok +
                                                      " FROM # t JOIN osztaly o ON t.osztaly = o.szam WHERE " +
                                                      Feltetel + " ORDER BY t.szam");
    std::lock_guard Lakat(Zar);
    std::vector<typename TTabla::TRekord> Ki;
    TLekerdezes L(Sql, Ertekek...);
    while (L.Sor()) Ki.push_back(TTabla::Rekord(L));
    return Ki;
}

// The conditions of a class's list (the hidden ones only when asked for) and of one of the class's by its number.
constexpr const char* LISTA = "o.kod = ? AND (? OR NOT t.rejtett)";
constexpr const char* EGY = "o.kod = ? AND t.szam = ?";

template <typename TRekord>
std::optional<TRekord> Elso(std::vector<TRekord> Rekordok)
{
    if (Rekordok.empty()) return std::nullopt;
    return std::move(Rekordok[0]);
}

// The first column of the row Sql finds by a number; nullopt when there is no row or its value is NULL.
std::optional<std::string> Szovege(const std::string& Sql, int64_t Szam)
{
    std::lock_guard Lakat(Zar);
    TLekerdezes L(Sql, Szam);
    if (!L.Sor() || L.Null(0)) return std::nullopt;
    return L.Szoveg(0);
}

// The class's row and whether it is open; nullopt for an unknown code.
std::optional<std::pair<int64_t, bool>> OsztalySora(const std::string& Kod)
{
    TLekerdezes L("SELECT szam, nyitva FROM osztaly WHERE kod = ?", Kod);
    if (!L.Sor()) return std::nullopt;
    return std::pair{L.Egesz(0), L.Egesz(1) != 0};
}

// Stores a send in the table of its kind as Beszuras says, within a transaction.
template <typename TBeszuras>
TBeiras Beiras(TFajta Fajta, const std::string& Kod, const std::string& Kliens, int64_t& Szam, TBeszuras Beszuras)
{
    const std::string Letezo = Tablan(Fajta, "SELECT szam FROM # WHERE osztaly = ? AND kliens = ?");
    std::lock_guard Lakat(Zar);
    TTranzakcio T;
    const auto Osztaly = OsztalySora(Kod);
    if (!Osztaly) return NINCS_OSZTALY;
    // A retry is answered as the first send was, even when the class has closed since.
    {
        TLekerdezes L(Letezo, Osztaly->first, Kliens);
        if (L.Sor()) {
            Szam = L.Egesz(0);
            return ISMETELT;
        }
    }
    if (!Osztaly->second) return ZARVA;
    Beszuras(Osztaly->first);
    Szam = sqlite3_last_insert_rowid(Db);
    T.Vegleges();
    return UJ;
}

int64_t Most() { return int64_t(std::time(nullptr)); }

}  // namespace

bool TarNyitas(const std::string& Fajl, std::string& Hiba, bool CsakOlvas)
{
    std::lock_guard Lakat(Zar);
    const int Jelzok = CsakOlvas ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(Fajl.c_str(), &Db, Jelzok, nullptr) != SQLITE_OK) {
        Hiba = Fajl + ": " + (Db ? sqlite3_errmsg(Db) : "cannot open");
        sqlite3_close(Db);
        Db = nullptr;
        return false;
    }
    try {
        sqlite3_busy_timeout(Db, 5000);
        if (CsakOlvas) {
            if (Valtozat() != TAR_VALTOZAT) throw std::runtime_error("not a class database of this version");
        } else {
            // Nothing acknowledged is lost: every commit reaches the disk, the log before the file.
            Vegrehajtas("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                        "PRAGMA secure_delete = ON");
            if (Valtozat() > TAR_VALTOZAT) throw std::runtime_error("made by a newer version of the server");
            Frissites();
            TTranzakcio T;
            TLekerdezes("INSERT OR IGNORE INTO beallitas(kulcs, ertek) VALUES ('tanar_kulcs', ?)", UjTanarKulcs()).Vegig();
            T.Vegleges();
        }
    } catch (const std::exception& E) {
        Hiba = Fajl + ": " + E.what();
        for (auto& [_, U] : Utasitasok) sqlite3_finalize(U);
        Utasitasok.clear();
        sqlite3_close(Db);
        Db = nullptr;
        return false;
    }
    Fajlja = Fajl;
    return true;
}

void TarZaras()
{
    std::lock_guard Lakat(Zar);
    for (auto& [_, U] : Utasitasok) sqlite3_finalize(U);
    Utasitasok.clear();
    sqlite3_close(Db);
    Db = nullptr;
}

const std::string& TarFajl() { return Fajlja; }

std::string TanarKulcs()
{
    std::lock_guard Lakat(Zar);
    TLekerdezes L("SELECT ertek FROM beallitas WHERE kulcs = 'tanar_kulcs'");
    return L.Sor() ? L.Szoveg(0) : std::string();
}

std::optional<TOsztaly> AktualisOsztaly()
{
    std::lock_guard Lakat(Zar);
    TLekerdezes L("SELECT kod, nev, nyitva FROM osztaly ORDER BY szam DESC LIMIT 1");
    return OsztalyOlvasas(L);
}

TOsztaly UjOsztaly(const std::string& Nev)
{
    std::lock_guard Lakat(Zar);
    TTranzakcio T;
    std::string Kod;
    do {
        Kod = UjOsztalyKod();
    } while (TLekerdezes("SELECT 1 FROM osztaly WHERE kod = ?", Kod).Sor());
    TLekerdezes("INSERT INTO osztaly(kod, nev) VALUES (?, ?)", Kod, Nev).Vegig();
    T.Vegleges();
    return {Kod, Nev, true};
}

std::optional<TOsztaly> OsztalyKeres(const std::string& Kod)
{
    std::lock_guard Lakat(Zar);
    TLekerdezes L("SELECT kod, nev, nyitva FROM osztaly WHERE kod = ?", Kod);
    return OsztalyOlvasas(L);
}

bool Nyitas(const std::string& Kod, bool Nyitva)
{
    std::lock_guard Lakat(Zar);
    TLekerdezes("UPDATE osztaly SET nyitva = ? WHERE kod = ?", Nyitva, Kod).Vegig();
    return sqlite3_changes(Db) > 0;
}

bool OsztalyTorles(const std::string& Kod)
{
    std::lock_guard Lakat(Zar);
    TLekerdezes("DELETE FROM osztaly WHERE kod = ?", Kod).Vegig();
    if (sqlite3_changes(Db) == 0) return false;
    // The deleted rows' old pages are zeroed in the file (secure_delete); the log's copies go with the checkpoint.
    sqlite3_wal_checkpoint_v2(Db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return true;
}

TBeiras FutasBeiras(const std::string& Kod, const TKuldes& K, int64_t& Szam)
{
    return Beiras(FUTAS, Kod, K.Id, Szam, [&](int64_t Osztaly) {
        TLekerdezes("INSERT INTO futas(osztaly, kliens, becenev, n, m, ra0, zs0, rasz, rah, zssz, zsh, t, vege, naplo, "
                    "kep, erkezett) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    Osztaly, K.Id, K.Becenev, K.B.N, K.B.M, K.B.Ra0, K.B.Zs0, K.B.RaSz, K.B.RaH, K.B.ZsSz, K.B.ZsH,
                    K.T, K.Vege, K.Naplo, TBajtok{K.Kep}, Most())
            .Vegig();
    });
}

TBeiras KiserletBeiras(const std::string& Kod, const TKiserletKuldes& K, int64_t& Szam)
{
    int64_t Sorok = 0;
    for (const char C : K.Eredmenyek) Sorok += C == '\n';
    if (!K.Eredmenyek.empty() && K.Eredmenyek.back() != '\n') ++Sorok;
    Sorok = std::max<int64_t>(Sorok - 1, 0);  // the header
    return Beiras(KISERLET, Kod, K.Id, Szam, [&](int64_t Osztaly) {
        TLekerdezes("INSERT INTO kiserlet(osztaly, kliens, becenev, tabla, eredmenyek, sorok, erkezett) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    Osztaly, K.Id, K.Becenev, K.Tabla, K.Eredmenyek, Sorok, Most())
            .Vegig();
    });
}

std::vector<TFutasRekord> Futasok(const std::string& Kod, bool Rejtettekkel)
{
    return Rekordok<TFutasTabla>(LISTA, Kod, Rejtettekkel);
}

std::vector<TKiserletRekord> Kiserletek(const std::string& Kod, bool Rejtettekkel)
{
    return Rekordok<TKiserletTabla>(LISTA, Kod, Rejtettekkel);
}

std::optional<TFutasRekord> FutasKeres(const std::string& Kod, int64_t Szam)
{
    return Elso(Rekordok<TFutasTabla>(EGY, Kod, Szam));
}

std::optional<TKiserletRekord> KiserletKeres(const std::string& Kod, int64_t Szam)
{
    return Elso(Rekordok<TKiserletTabla>(EGY, Kod, Szam));
}

std::optional<std::string> Tartalom(TTartalom Mi, int64_t Szam)
{
    // The table and the column of each, in the order of TTartalom.
    static const std::string SQL[] = {Tablan(FUTAS, "SELECT kep FROM # WHERE szam = ?"),
                                      Tablan(FUTAS, "SELECT naplo FROM # WHERE szam = ?"),
                                      Tablan(KISERLET, "SELECT tabla FROM # WHERE szam = ?"),
                                      Tablan(KISERLET, "SELECT eredmenyek FROM # WHERE szam = ?")};
    return Szovege(SQL[Mi], Szam);
}

std::optional<std::string> Osztalya(TFajta Fajta, int64_t Szam)
{
    return Szovege(Tablan(Fajta, "SELECT o.kod FROM # t JOIN osztaly o ON t.osztaly = o.szam WHERE t.szam = ?"), Szam);
}

std::string Allapota(TFajta Fajta, int64_t Szam)
{
    return Szovege(Tablan(Fajta, "SELECT allapot FROM # WHERE szam = ?"), Szam).value_or(ALLAPOT_VAR);
}

bool Rejtes(TFajta Fajta, const std::string& Kod, int64_t Szam, bool Rejtett)
{
    const std::string Sql =
        Tablan(Fajta, "UPDATE # SET rejtett = ? WHERE szam = ? AND osztaly = (SELECT szam FROM osztaly WHERE kod = ?)");
    std::lock_guard Lakat(Zar);
    TLekerdezes(Sql, Rejtett, Szam, Kod).Vegig();
    return sqlite3_changes(Db) > 0;
}

void AllapotBeiras(TFajta Fajta, int64_t Szam, const std::string& Allapot, const std::string& Ok, const TEredmeny* E)
{
    const std::string Sql = Tablan(Fajta, "UPDATE # SET allapot = ?, ok = ? WHERE szam = ?");
    std::lock_guard Lakat(Zar);
    if (E && Fajta == FUTAS)
        TLekerdezes("UPDATE futas SET allapot = ?, ok = ?, e_t = ?, e_vege = ?, e_radb = ?, e_zsdb = ?, e_raatl = ?, "
                    "e_zsatl = ? WHERE szam = ?",
                    Allapot, Ok, E->T, E->Vege, E->RaDb, E->ZsDb, E->RaAtl, E->ZsAtl, Szam)
            .Vegig();
    else
        TLekerdezes(Sql, Allapot, Ok, Szam).Vegig();
}

std::vector<int64_t> Varakozok(TFajta Fajta)
{
    const std::string Sql = Tablan(Fajta, "SELECT szam FROM # WHERE allapot = 'var' ORDER BY szam");
    std::lock_guard Lakat(Zar);
    std::vector<int64_t> Ki;
    TLekerdezes L(Sql);
    while (L.Sor()) Ki.push_back(L.Egesz(0));
    return Ki;
}
