// The outputs of an experiment listed with their writers, and the ending that makes them in the list's order.
#include "Kimenetek.h"

#include <ctime>

#include "Ciklusok.h"
#include "Okok.h"
#include "Rajzlap.h"
#include "nyelv.h"

namespace {

// Draws on the sheet, then gives the sheet's SVG as the file's bytes; the pixels stay on the sheet
// for a name that is not SVG.
std::string Grafikon(const TKiserletVege& V)
{
    GrafikonRajzolas(V.Sorok, V.SorFutasai, V.Kep);
    return RajzlapSvg();
}

std::string Okok(const TKiserletVege& V)
{
    OkokRajzolas(V.Sorok, V.SorFutasai, V.Kep);
    return RajzlapSvg();
}

std::string Ciklusok(const TKiserletVege& V)
{
    CiklusRajzolas(V.Sorok, V.Kep.Vilagos);
    return RajzlapSvg();
}

std::string Osszegzes(const TKiserletVege& V) { return OsszegzoFajl(V.Sorok, V.SorFutasai); }

std::string Eredet(const TKiserletVege& V)
{
    TEredet E = V.Eredet;
    // The copy gets the current time, so V.Eredet keeps its 0.
    if (E.Befejezes == 0) E.Befejezes = std::time(nullptr);
    return EredetJson(E);
}

// The three charts draw on the sheet (Rajz true); the summary and the record give bytes only.
constexpr TIro GRAFIKON{"grafikon", true, Grafikon}, OKOK{"okok", true, Okok}, CIKLUSOK{"ciklusok", true, Ciklusok},
    OSSZEGZES{"osszegzes", false, Osszegzes}, EREDET{"eredet", false, Eredet};

}  // namespace

std::vector<TKimenetLeiras> KimenetLista(const TKimenetNevek& Nevek)
{
    // The results come first, with no writer: they were written line by line as the runs ended.
    std::vector<TKimenetLeiras> Lista = {{Nevek.Eredmeny, std::string("az eredményfájl"_t), nullptr}};
    if (!Nevek.Idosor.empty()) Lista.push_back({Nevek.Idosor, std::string("az idősor"_t), nullptr});
    for (const std::string& K : Nevek.Kepek) Lista.push_back({K, std::string("a grafikon"_t), &GRAFIKON});
    for (const std::string& K : Nevek.Okok) Lista.push_back({K, std::string("az okok grafikonja"_t), &OKOK});
    for (const std::string& K : Nevek.Ciklusok) Lista.push_back({K, std::string("a ciklusok grafikonja"_t), &CIKLUSOK});
    if (!Nevek.Osszegzes.empty()) Lista.push_back({Nevek.Osszegzes, std::string("az összegzés"_t), &OSSZEGZES});
    // The record comes last, so its hashes can cover every output before it.
    Lista.push_back({Nevek.Eredmeny + ".json", std::string("az eredmény leírása"_t), &EREDET});
    return Lista;
}

const TKimenetLeiras* KiserletVege(TKiserletVege& V, const std::vector<TKimenetLeiras>& Lista,
                                   const std::function<void(std::string_view)>& Osszegzes, const TMentes& Mentes)
{
    // Rows with no runs are removed before counting, summarising and drawing.
    std::erase_if(V.SorFutasai, [](const TSorFutasai& S) { return S.Eredmenyek.empty(); });
    // Both are reset here, so running the ending again does not count runs or hashes twice.
    V.Eredet.Futasok = 0;
    V.Eredet.Kimenetek.clear();
    for (const TSorFutasai& S : V.SorFutasai) V.Eredet.Futasok += int64_t(S.Eredmenyek.size());
    Osszegzes(OsszegzoTabla(V.Sorok, V.SorFutasai));
    const TIro* Elozo = nullptr;  // what the sheet holds, or the bytes below
    std::string Bajtok;
    for (const TKimenetLeiras& K : Lista) {
        // Bytes are made only when the writer changes. With two survival chart names in a row, for
        // example, the chart is drawn once and both entries get the same bytes. Entries with no
        // writer get empty bytes.
        if (K.Iro != Elozo) Bajtok = K.Iro ? K.Iro->Keszites(V) : std::string();
        Elozo = K.Iro;
        const std::optional<std::string> Hash = Mentes(K, Bajtok);
        // The pointer points into Lista, so it is valid only while Lista lives.
        if (!Hash) return &K;
        if (!Hash->empty()) V.Eredet.Kimenetek.push_back({K.Nev, *Hash});
    }
    return nullptr;
}
