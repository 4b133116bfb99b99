// The console on a terminal: curses shows the model and reads keys in cbreak mode without echo.
#include <curses.h>
#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "kodlap.h"
#include "konzol_kimenet.h"
#include "nyelv.h"

namespace {
// Set only when the terminal was big enough, so TerminalLezaras ends curses once, and only after a
// start that succeeded.
bool Fut = false;
}

bool TerminalInditas()
{
    // Only the characters follow the user's locale: numbers are read and written the same everywhere.
    std::setlocale(LC_CTYPE, "");
    // When the locale's character set is not UTF-8, characters are handled as C.UTF-8, so the wide
    // characters mapped from CP852 can be written and read.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
    initscr();
    // Curses is ended before printing, so the message reaches stderr on the normal screen; the
    // CP852 text is turned into UTF-8.
    if (LINES < KONZOL_MAG || COLS < KONZOL_SZEL) {
        endwin();
        const std::string Sor = Cp852BolUtf8(Kitolt("A terminál túl kicsi (%1 x %2): legalább %3 x %4 karakter kell."_t,
            {std::to_string(COLS), std::to_string(LINES), std::to_string(KONZOL_SZEL), std::to_string(KONZOL_MAG)}));
        std::fprintf(stderr, "%s\n", Sor.c_str());
        return false;
    }
    Fut = true;
    cbreak();
    noecho();
    // Return is not translated to newline on input, so Enter arrives as '\r', the same value the
    // KEY_ENTER branch gives.
    nonl();
    keypad(stdscr, TRUE);
    return true;
}

void TerminalKirajzolas(const TKonzolModell& K)
{
    for (int Y = 0; Y < KONZOL_MAG; ++Y)
        for (int X = 0; X < KONZOL_SZEL; ++X) {
            const TKonzolCella& C = K.Cellak[Y][X];
            // The cell holds a CP852 byte, shown as the character that byte stands for.
            const wchar_t Jel[2] = {static_cast<wchar_t>(Cp852Karakter(static_cast<unsigned char>(C.Kar))), 0};
            cchar_t Cella;
            setcchar(&Cella, Jel, C.Fenyes ? A_BOLD : A_NORMAL, 0, nullptr);
            mvadd_wch(Y, X, &Cella);
        }
    // The model's cursor counts from 1, curses from 0.
    move(K.Y - 1, K.X - 1);
    refresh();
}

int TerminalBillentyu(int VarMs)
{
    // A negative wait blocks until a key comes; 0 returns at once.
    timeout(VarMs);
    wint_t Kar;
    const int Eredmeny = get_wch(&Kar);
    if (Eredmeny == ERR) return NINCS_BILLENTYU;
    if (Eredmeny == KEY_CODE_YES) {
        if (Kar == KEY_BACKSPACE) return '\b';
        if (Kar == KEY_ENTER) return '\r';
        if (Kar == KEY_RESIZE) {
            // A resize forces the whole screen to be repainted and is not reported as a key.
            clearok(stdscr, TRUE);
            refresh();
            return NINCS_BILLENTYU;
        }
        return 0;  // a key without a character
    }
    if (Kar == 4) return BEMENET_VEGE;  // Ctrl+D
    if (Kar == 127) return '\b';
    // ASCII passes through unchanged; other characters are turned back into their CP852 byte, or
    // '?' where Cp852Bajtja gives 0.
    if (Kar < 0x80) return static_cast<int>(Kar);
    const unsigned char Bajt = Cp852Bajtja(static_cast<char32_t>(Kar));
    return Bajt ? Bajt : '?';
}

void TerminalLezaras()
{
    if (!Fut) return;
    Fut = false;
    endwin();
}
