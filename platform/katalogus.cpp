// Reading a gettext PO catalogue: the entries in use, with the text of both sides turned into CP852.
#include "katalogus.h"

#include "kodlap.h"

namespace {

struct TBejegyzes {
    std::string Id, Str;
    bool Homalyos = false;  // "fuzzy": a guess that a translator has not yet checked
    bool VanStr = false;
};

void Lezaras(TBejegyzes& B, TKatalogus& K)
{
    if (!B.Id.empty() && !B.Str.empty() && !B.Homalyos) K.insert_or_assign(Utf8BolCp852(B.Id), Utf8BolCp852(B.Str));
    B = {};
}

// The value of a quoted PO string, its escapes resolved; what stands outside the quotes is not part of it.
std::string Idezett(std::string_view Sor)
{
    std::string Ki;
    const size_t Eleje = Sor.find('"');
    if (Eleje == std::string_view::npos) return Ki;
    for (size_t I = Eleje + 1; I < Sor.size() && Sor[I] != '"'; ++I) {
        char C = Sor[I];
        if (C == '\\' && I + 1 < Sor.size()) {
            C = Sor[++I];
            C = C == 'n' ? '\n' : C == 't' ? '\t' : C == 'r' ? '\r' : C;
        }
        Ki += C;
    }
    return Ki;
}

bool Kezdodik(std::string_view Sor, std::string_view Mivel) { return Sor.substr(0, Mivel.size()) == Mivel; }

}  // namespace

TKatalogus KatalogusOlvasas(std::string_view Po)
{
    TKatalogus K;
    TBejegyzes B;
    std::string* Mezo = nullptr;  // where a line that is only a quoted string goes on
    while (!Po.empty()) {
        const size_t Vege = Po.find('\n');
        std::string_view Sor = Po.substr(0, Vege);
        Po.remove_prefix(Vege == std::string_view::npos ? Po.size() : Vege + 1);
        while (!Sor.empty() && (Sor.front() == ' ' || Sor.front() == '\t')) Sor.remove_prefix(1);
        // A comment, a context or a new id after a translation begins the next entry.
        if (B.VanStr && (Sor.empty() || Sor[0] == '#' || Kezdodik(Sor, "msgctxt") || Kezdodik(Sor, "msgid "))) Lezaras(B, K);
        if (Sor.empty() || Kezdodik(Sor, "#~")) {
            Mezo = nullptr;
        } else if (Sor[0] == '#') {
            if (Kezdodik(Sor, "#,") && Sor.find("fuzzy") != std::string_view::npos) B.Homalyos = true;
            Mezo = nullptr;
        } else if (Sor[0] == '"') {
            if (Mezo) *Mezo += Idezett(Sor);
        } else if (Kezdodik(Sor, "msgid ")) {
            B.Id = Idezett(Sor), Mezo = &B.Id;
        } else if (Kezdodik(Sor, "msgstr ") || Kezdodik(Sor, "msgstr[0]")) {
            B.Str = Idezett(Sor), Mezo = &B.Str, B.VanStr = true;
        } else {
            Mezo = nullptr;  // a context or a plural's other forms: not used by the program
        }
    }
    Lezaras(B, K);
    return K;
}
