// Key waits with the turning mark, run-mode keys, text pages and the help text shown page by page.
#include "Billentyu.h"

#include <string>

#include "Alap.h"
#include "Rajz.h"
#include "fajl.h"
#include "kilepes.h"
#include "konzol.h"
#include "nyelv.h"
#include "oldal_jelzes.h"

namespace {

constexpr int OLDALSOROK = 19;
constexpr char KERETJEL = "▓"_cp.Adat[0];

// The turning mark: - \ | / and round again.
char Forgatas(char C)
{
    switch (C) {
        case '-': return '\\';
        case '\\': return '|';
        case '|': return '/';
        case '/': return '-';
        default: return C;
    }
}

bool Megnyitas(TSzovegFajl& F, std::string_view Nev)
{
    Assign(F, Nev);
    Reset(F);
    return IOResult() == 0;
}

void Uzemmodvaltas(char C)
{
    const TUzemmodok Regi = UzemMod;
    switch (C) {
        case 'N': case 'n': UzemMod = NORMAL; break;
        case 'L': case 'l': UzemMod = LEPESENKENTI; break;
        case 'C': case 'c': UzemMod = CSENDES; break;
        case 'V': case 'v': UzemMod = VEGE; break;
        default: break;
    }
    if (UzemMod != Regi) OldalUzemmod(static_cast<char>(C | 0x20));  // the mode's letter in lower case
}

}  // namespace

void BillentyureVar(char& C)
{
    if (KepMod == SZOVEGES) {
        OldalLapozas();
        C = '-';
        do {
            C = Forgatas(C);
            Window(1, 1, 80, 25);
            GotoXY(35, 25);
            Write("Lapozhatunk?"_t);
            Write(C);
            Delay(100);
        } while (!KeyPressed());
        C = ReadKey();
    } else if (UzemMod == LEPESENKENTI) {
        const int32_t MX = GetMaxX();
        Nezet(MX - 12, 4, MX - 8, BetuMag() + 2);
        OldalUzemmod('l');
        C = '-';
        do {
            ClearViewPort();
            C = Forgatas(C);
            Kiiras(0, 0, {&C, 1});
            KepkockaAtadas();  // the window shows what the key is waited for
            Delay(100);
        } while (!KeyPressed());
        C = ReadKey();
        TeljesNezet();
        Uzemmodvaltas(C);
    } else if (KeyPressed()) {
        C = ReadKey();
        Uzemmodvaltas(C);
    } else {
        C = ' ';
    }
}

int64_t NezesNelkuliBillentyureVar()
{
    if (KepMod == SZOVEGES || UzemMod == LEPESENKENTI) return 0;
    // At the input's end a look only finds a blank, which changes nothing: no look is needed.
    return BemenetElfogyott() ? INT64_MAX : NezesNelkuliKeyPressed();
}

void SzovegesLap(std::string_view Fejlec)
{
    if (KepMod == GRAFIKUS) RestoreCrtMode();
    KepMod = SZOVEGES;
    Window(1, 1, 80, 25);
    ClrScr();
    for (int X = 2; X <= 79; ++X)
        for (const int Y : {1, 24}) {
            GotoXY(X, Y);
            Write(KERETJEL);
        }
    for (int Y = 1; Y <= 24; ++Y)
        for (const int X : {1, 80}) {
            GotoXY(X, Y);
            Write(KERETJEL);
        }
    HighVideo();
    GotoXY(Tartomanyban(40 - static_cast<int>(Fejlec.size()) / 2, 1, 80), 1);
    Write(Fejlec);
    NormVideo();
    Window(3, 3, 78, 23);
}

void Lapozas(std::string_view Fejlec, std::string_view Nev, std::string_view Hiany, void (*Sor)(TSzovegFajl& F))
{
    const std::string Nyelvi = NyelviFajlnev(Nev);
    TSzovegFajl F;
    char C;
    // A translation's file missing: the Hungarian one in its place, said in one line. The texts of these two lines
    // are shown in translations only: the Hungarian program looks for its own file alone.
    std::string Helyette;
    const bool Van = Megnyitas(F, Nyelvi);
    if (!Van && Nyelvi != Nev && Megnyitas(F, Nev)) {
        Helyette = Kitolt("%1 nincs meg, helyette a magyar %2 olvasható."_t, {Nyelvi, Nev});
    } else if (!Van) {
        HighVideo();
        WriteLn(Hiany);
        if (Nyelvi != Nev) WriteLn(Kitolt("  A keresett fájlok: %1, %2"_t, {Nyelvi, Nev}));
        NormVideo();
        BillentyureVar(C);
        return;
    }
    while (!Eof(F)) {
        SzovegesLap(Fejlec);
        int S = 1;
        do {
            if (S > 1) WriteLn();
            Sor(F);
            ++S;
        } while (!Eof(F) && S != OLDALSOROK + 1);
        if (!Helyette.empty()) {
            // Below the page's lines, on the window's last row: short of its last column, so that it never scrolls.
            GotoXY(1, OLDALSOROK + 2);
            HighVideo();
            Write(std::string_view(Helyette).substr(0, 75));
            NormVideo();
            Helyette.clear();
        }
        BillentyureVar(C);
    }
    Close(F);
}

void Tajekoztato(std::string_view Fejlec, std::string_view TajekoztatoFile)
{
    Lapozas(Fejlec, TajekoztatoFile, "  Nincs meg a tájékoztató fájl!!!  "_t, [](TSzovegFajl& F) {
        TSzoveg<255> Sor;
        ReadLn(F, Sor);
        Write(Sor);
    });
}
