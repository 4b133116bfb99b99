// The class board's JSON over nlohmann's parser: sends read strictly, answers written.
#include "Json.h"

#include <cctype>
#include <ctime>
#include <initializer_list>
#include <set>

#include <nlohmann/json.hpp>

#include "Reater.h"

using nlohmann::json;
using nlohmann::ordered_json;  // the answers keep their keys in the order written, as a reader expects them

namespace {

// A failed check: its reason ends the reading; TulNagy for a text over its limit.
struct TRossz {
    // The error text the reader reports.
    std::string Ok;
    // Set only by the length checks, so that Olvasas answers TUL_NAGY instead of HIBAS.
    bool TulNagy = false;
};

// Whether arrays and objects nest at most Max deep: a body of brackets alone would otherwise build a tree of
// millions of values before any check.
bool Sekely(std::string_view Test, int Max)
{
    // Counts the depth only outside strings. A backslash skips the next character, so \" does not
    // end a string; for example, [[1]] reaches depth 2.
    int Melyseg = 0;
    bool Szovegben = false;
    for (size_t I = 0; I < Test.size(); ++I) {
        const char C = Test[I];
        if (Szovegben) {
            if (C == '\\') ++I;
            else if (C == '"') Szovegben = false;
        } else if (C == '"') Szovegben = true;
        else if ((C == '[' || C == '{') && ++Melyseg > Max) return false;
        else if (C == ']' || C == '}') --Melyseg;
    }
    return true;
}

// The body as JSON, no key twice in an object (the parser would keep the last one silently).
json Ertelmezes(std::string_view Test)
{
    // A depth of 8 is enough for every body read here, whose objects nest at most two deep.
    if (!Sekely(Test, 8)) throw TRossz{"bad JSON: nested too deep"};
    std::vector<std::set<std::string>> Kulcsok;
    bool Ketszer = false;
    // One key set for each open object. A key already in the innermost set marks a duplicate, and
    // the key set is removed when the object closes.
    const json::parser_callback_t Figyelo = [&](int, json::parse_event_t Esemeny, json& Ertek) {
        if (Esemeny == json::parse_event_t::object_start) Kulcsok.emplace_back();
        else if (Esemeny == json::parse_event_t::object_end) Kulcsok.pop_back();
        else if (Esemeny == json::parse_event_t::key && !Kulcsok.back().insert(Ertek.get<std::string>()).second)
            Ketszer = true;
        // Returning true keeps every value; the callback only watches.
        return true;
    };
    // With exceptions off, a parse error gives a discarded value instead of throwing.
    json J = json::parse(Test.begin(), Test.end(), Figyelo, false);
    if (J.is_discarded()) throw TRossz{"bad JSON"};
    if (Ketszer) throw TRossz{"duplicate key"};
    return J;
}

// An object of exactly these keys (those of Opcionalis may be missing).
const json& Objektum(const json& J, std::string_view Hol, std::initializer_list<const char*> Kotelezo,
                     std::initializer_list<const char*> Opcionalis = {})
{
    if (!J.is_object()) throw TRossz{std::string(Hol) + " must be an object"};
    for (const char* K : Kotelezo)
        if (!J.contains(K)) throw TRossz{std::string("missing key: ") + K};
    // Unknown keys are cut to 40 bytes in the message, so a huge key cannot make the reply huge.
    for (const auto& [K, _] : J.items()) {
        bool Ismert = false;
        for (const auto Lista : {Kotelezo, Opcionalis})
            for (const char* Nev : Lista) Ismert = Ismert || K == Nev;
        if (!Ismert) throw TRossz{"unknown key: " + K.substr(0, 40)};
    }
    return J;
}

const std::string& Szoveg(const json& J, const char* K)
{
    // A missing key makes at() throw a json exception, which Olvasas turns into "bad JSON".
    if (!J.at(K).is_string()) throw TRossz{std::string(K) + " must be a string"};
    return J.at(K).get_ref<const std::string&>();
}

int64_t Egesz(const json& J, const char* K, int64_t Min, int64_t Max)
{
    const json& V = J.at(K);
    if (!V.is_number_integer()) throw TRossz{std::string(K) + " must be an integer"};
    // Beyond int64_t only as unsigned: out of every range here.
    const bool Nagy = V.is_number_unsigned() && V.get<uint64_t>() > uint64_t(INT64_MAX);
    const int64_t E = Nagy ? 0 : V.get<int64_t>();
    if (Nagy || E < Min || E > Max)
        throw TRossz{std::string(K) + " out of range " + std::to_string(Min) + ".." + std::to_string(Max)};
    return E;
}

double Valoszinuseg(const json& J, const char* K)
{
    const json& V = J.at(K);
    if (!V.is_number()) throw TRossz{std::string(K) + " must be a number"};
    const double D = V.get<double>();
    // Written as a negation, so any value that fails both comparisons is also rejected.
    if (!(D >= 0 && D <= 1)) throw TRossz{std::string(K) + " out of range 0..1"};
    return D;
}

// The next character of valid UTF-8 (the parser has checked the encoding), as its code point.
char32_t KodPont(std::string_view S, size_t& I)
{
    const auto B = [&](size_t K) { return char32_t(static_cast<unsigned char>(S[I + K])); };
    const char32_t E = B(0);
    // The length is taken from the lead byte, and the mask 0x7F >> Hossz keeps its payload bits.
    // For example, é is C3 A9: C3 & 1F = 3, and (3 << 6) | 0x29 = 0xE9.
    size_t Hossz = E < 0x80 ? 1 : E < 0xE0 ? 2 : E < 0xF0 ? 3 : 4;
    char32_t Kod = Hossz == 1 ? E : E & (0x7F >> Hossz);
    for (size_t K = 1; K < Hossz; ++K) Kod = Kod << 6 | (B(K) & 0x3F);
    I += Hossz;
    return Kod;
}

bool Utf8Ervenyes(std::string_view S)
{
    for (size_t I = 0; I < S.size();) {
        const unsigned char E = static_cast<unsigned char>(S[I]);
        // The lead bytes C0, C1 and F5..FF get length 0 and are rejected. Continuation bytes used
        // as lead bytes fall below C2 and are rejected too.
        const size_t Hossz = E < 0x80 ? 1 : (E >= 0xC2 && E < 0xE0) ? 2 : (E >= 0xE0 && E < 0xF0) ? 3
                             : (E >= 0xF0 && E < 0xF5) ? 4 : 0;
        // A sequence cut off at the end of the string is rejected before KodPont reads past it.
        if (Hossz == 0 || I + Hossz > S.size()) return false;
        for (size_t K = 1; K < Hossz; ++K)
            if ((static_cast<unsigned char>(S[I + K]) & 0xC0) != 0x80) return false;
        const char32_t Kod = KodPont(S, I);
        // Overlong forms, surrogates and beyond U+10FFFF.
        if ((Hossz == 3 && Kod < 0x800) || (Hossz == 4 && (Kod < 0x10000 || Kod > 0x10FFFF)) ||
            (Kod >= 0xD800 && Kod < 0xE000))
            return false;
    }
    return true;
}

std::string Nev(const json& J, const char* K, size_t Max)
{
    const std::string& S = Szoveg(J, K);
    if (!NevRendben(S, Max))
        throw TRossz{std::string(K) + " must be 1.." + std::to_string(Max) + " characters, no control characters"};
    return S;
}

std::string Azonosito(const json& J)
{
    const std::string& S = Szoveg(J, "id");
    // 8..64 bytes, each an ASCII letter, digit, underscore or hyphen; the cast to unsigned char
    // keeps bytes over 0x7F valid input to isalnum.
    bool Jo = S.size() >= 8 && S.size() <= 64;
    for (const char C : S) Jo = Jo && (std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '-');
    if (!Jo) throw TRossz{"id must be 8..64 of A-Z a-z 0-9 _ -"};
    return S;
}

std::string Korlatos(const json& J, const char* K, size_t Max)
{
    const std::string& S = Szoveg(J, K);
    // A text too long marks the send as too large rather than malformed.
    if (S.size() > Max) throw TRossz{std::string(K) + " too long", true};
    return S;
}

// Standard base64 with its padding.
std::string Base64(std::string_view S)
{
    const auto Ertek = [](char C) -> int {
        if (C >= 'A' && C <= 'Z') return C - 'A';
        if (C >= 'a' && C <= 'z') return C - 'a' + 26;
        if (C >= '0' && C <= '9') return C - '0' + 52;
        return C == '+' ? 62 : C == '/' ? 63 : -1;
    };
    // Every group must be four characters, padding included.
    if (S.size() % 4 != 0) throw TRossz{"kep is not base64"};
    std::string Ki;
    Ki.reserve(S.size() / 4 * 3);
    for (size_t I = 0; I < S.size(); I += 4) {
        const bool Utolso = I + 4 == S.size();
        // Padding is counted only in the last group: 1 if it ends in "=", 2 if it ends in "==". An
        // "=" anywhere else fails the alphabet check.
        const int Kitoltes = Utolso ? (S[I + 3] == '=') + (S[I + 2] == '=' && S[I + 3] == '=') : 0;
        uint32_t Csoport = 0;
        for (size_t K = 0; K < 4; ++K) {
            // Padded positions count as 0. For example, "TQ==" gives 19 << 18 | 16 << 12, and its
            // one output byte is 77 ('M').
            const int V = K >= 4 - size_t(Kitoltes) ? 0 : Ertek(S[I + K]);
            if (V < 0) throw TRossz{"kep is not base64"};
            Csoport = Csoport << 6 | uint32_t(V);
        }
        // The bytes are taken high first, and 3 − Kitoltes of them are kept.
        for (int K = 0; K < 3 - Kitoltes; ++K) Ki += char(Csoport >> (16 - 8 * K) & 0xFF);
    }
    return Ki;
}

std::string Kep(const json& J)
{
    // A missing or empty kep means the run has no picture.
    if (!J.contains("kep")) return {};
    const std::string& S = Szoveg(J, "kep");
    if (S.empty()) return {};
    // Rejects an oversized text before decoding it. For a limit of 3000 bytes, 4000 characters are
    // allowed.
    if (S.size() > (KEP_MAX + 2) / 3 * 4) throw TRossz{"kep too large", true};
    std::string Png = Base64(S);
    // The exact limit is checked after decoding, since the character bound above also admits some
    // decodings longer than the limit.
    if (Png.size() > KEP_MAX) throw TRossz{"kep too large", true};
    // The decoded bytes must start with the PNG file signature.
    if (!Png.starts_with("\x89PNG\r\n\x1a\n")) throw TRossz{"kep is not a PNG"};
    return Png;
}

// The run log: text of printable ASCII in lines.
std::string Naplo(const json& J)
{
    // The length is checked first, then every byte must be printable ASCII, CR, LF or tab.
    std::string S = Korlatos(J, "naplo", NAPLO_MAX);
    for (const char C : S)
        if (!((C >= 0x20 && C < 0x7F) || C == '\r' || C == '\n' || C == '\t')) throw TRossz{"naplo must be ASCII text"};
    return S;
}

// Runs the reader on the parsed body. A TRossz gives its reason and, for TulNagy, TUL_NAGY; a json
// exception, from a missing key or a wrong type, gives "bad JSON". On failure the output may
// already be partly filled.
template <typename TOlvaso>
TOlvasas Olvasas(std::string_view Test, std::string& Hiba, TOlvaso Olvaso)
{
    try {
        Olvaso(Ertelmezes(Test));
        return TOlvasas::JO;
    } catch (const TRossz& R) {
        Hiba = R.Ok;
        return R.TulNagy ? TOlvasas::TUL_NAGY : TOlvasas::HIBAS;
    } catch (const json::exception&) {
        Hiba = "bad JSON";
    }
    return TOlvasas::HIBAS;
}

// A compact dump with no indentation. Invalid UTF-8 in a string is replaced instead of throwing.
std::string Kiiras(const ordered_json& J) { return J.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

ordered_json Bejegyzesek(const TBejegyzesek& B)
{
    return {{"N", B.N},       {"M", B.M},       {"Ra0", B.Ra0},   {"Zs0", B.Zs0},
            {"RaSz", B.RaSz}, {"RaH", B.RaH}, {"ZsSz", B.ZsSz}, {"ZsH", B.ZsH}};
}

ordered_json Futas(const TFutasRekord& F)
{
    // The answer gives only whether a picture exists, not the picture itself.
    return {{"id", F.Szam},           {"becenev", F.Becenev}, {"bejegyzesek", Bejegyzesek(F.B)},
            {"T", F.T},               {"vege", F.Vege},       {"allapot", F.Allapot},
            {"ok", F.Ok},             {"rejtett", F.Rejtett}, {"erkezett", IsoIdo(F.Erkezett)},
            {"kep", F.VanKep}};
}

ordered_json Kiserlet(const TKiserletRekord& K)
{
    return {{"id", K.Szam}, {"becenev", K.Becenev}, {"sorok", K.Sorok},           {"allapot", K.Allapot},
            {"ok", K.Ok},   {"rejtett", K.Rejtett}, {"erkezett", IsoIdo(K.Erkezett)}};
}

ordered_json Osztaly(const TOsztaly& O) { return {{"kod", O.Kod}, {"nev", O.Nev}, {"nyitva", O.Nyitva}}; }

}  // namespace

// Counts code points, not bytes, and rejects C0 controls, DEL, C1 controls and the line and
// paragraph separators.
bool NevRendben(std::string_view S, size_t Max)
{
    if (S.empty() || !Utf8Ervenyes(S)) return false;
    size_t Db = 0;
    for (size_t I = 0; I < S.size(); ++Db) {
        const char32_t Kod = KodPont(S, I);
        if (Kod < 0x20 || (Kod >= 0x7F && Kod < 0xA0) || Kod == 0x2028 || Kod == 0x2029) return false;
    }
    // For example, with Max 3, "Ádám" is 4 code points in 5 bytes, so it is refused.
    return Db <= Max;
}

TOlvasas KuldesOlvasas(std::string_view Test, TKuldes& K, std::string& Hiba)
{
    return Olvasas(Test, Hiba, [&](const json& J) {
        // The return value is not needed; the call is made for its checks, which throw.
        Objektum(J, "body", {"id", "becenev", "bejegyzesek", "T", "vege", "naplo"}, {"kep"});
        K.Id = Azonosito(J);
        K.Becenev = Nev(J, "becenev", BECENEV_MAX);
        const json& B = Objektum(J.at("bejegyzesek"), "bejegyzesek", {"N", "M", "Ra0", "Zs0", "RaSz", "RaH", "ZsSz", "ZsH"});
        // The dialog's ranges: the territory, predators leaving room for prey, prey in the rest.
        K.B.N = int32_t(Egesz(B, "N", 1, MAXN));
        K.B.M = int32_t(Egesz(B, "M", 1, MAXM));
        const int64_t Terulet = int64_t(K.B.N) * K.B.M;
        // For example, N = M = 2 gives an area of 4: Ra0 may be 1..3, and with Ra0 = 3, Zs0 must
        // be 1.
        K.B.Ra0 = int32_t(Egesz(B, "Ra0", 1, Terulet - 1));
        K.B.Zs0 = int32_t(Egesz(B, "Zs0", 1, Terulet - K.B.Ra0));
        K.B.RaSz = Valoszinuseg(B, "RaSz");
        K.B.RaH = Valoszinuseg(B, "RaH");
        K.B.ZsSz = Valoszinuseg(B, "ZsSz");
        K.B.ZsH = Valoszinuseg(B, "ZsH");
        // T has to be a non-negative whole number.
        K.T = Egesz(J, "T", 0, INT64_MAX);
        K.Vege = Szoveg(J, "vege");
        // Only these three end states are accepted.
        if (K.Vege != "ragadozok" && K.Vege != "zsakmany" && K.Vege != "V")
            throw TRossz{"vege must be ragadozok, zsakmany or V"};
        K.Naplo = Naplo(J);
        K.Kep = Kep(J);
    });
}

TOlvasas KiserletKuldesOlvasas(std::string_view Test, TKiserletKuldes& K, std::string& Hiba)
{
    return Olvasas(Test, Hiba, [&](const json& J) {
        Objektum(J, "body", {"id", "becenev", "tabla", "eredmenyek"});
        K.Id = Azonosito(J);
        K.Becenev = Nev(J, "becenev", BECENEV_MAX);
        K.Tabla = Korlatos(J, "tabla", TABLA_MAX);
        K.Eredmenyek = Korlatos(J, "eredmenyek", EREDMENYEK_MAX);
    });
}

bool JsonMezo(std::string_view Test, const char* Kulcs, bool& Ertek, std::string& Hiba)
{
    // The body must be an object with exactly this one key.
    return TOlvasas::JO == Olvasas(Test, Hiba, [&](const json& J) {
        Objektum(J, "body", {Kulcs});
        if (!J.at(Kulcs).is_boolean()) throw TRossz{std::string(Kulcs) + " must be true or false"};
        Ertek = J.at(Kulcs).get<bool>();
    });
}

bool JsonMezo(std::string_view Test, const char* Kulcs, std::string& Ertek, size_t Max, std::string& Hiba)
{
    return TOlvasas::JO == Olvasas(Test, Hiba, [&](const json& J) {
        Objektum(J, "body", {Kulcs});
        Ertek = Nev(J, Kulcs, Max);
    });
}

std::string OsztalyJson(const TOsztaly& O, std::optional<bool> Torolve)
{
    ordered_json J = Osztaly(O);
    // The torolve key is present only when the caller gives it.
    if (Torolve) J["torolve"] = *Torolve;
    return Kiiras(J);
}

std::string TanarJson(const TOsztaly& O, std::string_view DiakCim)
{
    ordered_json J = Osztaly(O);
    // The teacher's answer also carries the address for students.
    J["diak_cim"] = DiakCim;
    return Kiiras(J);
}

std::string FutasJson(const TFutasRekord& F) { return Kiiras(Futas(F)); }

std::string FutasokJson(const std::vector<TFutasRekord>& Futasok)
{
    ordered_json J = ordered_json::array();
    for (const TFutasRekord& F : Futasok) J.push_back(Futas(F));
    return Kiiras(J);
}

std::string KiserletJson(const TKiserletRekord& K) { return Kiiras(Kiserlet(K)); }

std::string KiserletekJson(const std::vector<TKiserletRekord>& Kiserletek)
{
    ordered_json J = ordered_json::array();
    for (const TKiserletRekord& K : Kiserletek) J.push_back(Kiserlet(K));
    return Kiiras(J);
}

std::string KuldesValaszJson(int64_t Szam, std::string_view Allapot)
{
    // The answer to a send: the stored number and the state it was given.
    return Kiiras({{"id", Szam}, {"allapot", Allapot}});
}

std::string HibaJson(std::string_view Ok) { return Kiiras({{"hiba", Ok}}); }

// Unix seconds as a UTC timestamp. For example, 0 gives "1970-01-01T00:00:00Z".
std::string IsoIdo(int64_t Unix)
{
    const std::time_t Ido = std::time_t(Unix);
    std::tm Utc{};
    gmtime_r(&Ido, &Utc);
    char Puffer[32];
    std::strftime(Puffer, sizeof Puffer, "%Y-%m-%dT%H:%M:%SZ", &Utc);
    return Puffer;
}
