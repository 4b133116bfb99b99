// The presenter: an SDL window on a thread of its own copies the framebuffer to the screen about 60 times a second.
#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "megjelenito.h"
#include "paletta.h"

namespace {

std::mutex Zar;  // guards the fields below; drawing never takes it
const uint8_t* Kep = nullptr;
int Szel = 0, Mag = 0;
bool Mutatva = false;

// Started by the first MegjelenitoMegnyit, it runs Futas until MegjelenitoLeallit joins it.
std::thread Szal;
std::atomic<bool> Leall{false};
// Raised on the window's thread for each close request; AblakBezarasKerve takes them back one at a
// time.
std::atomic<int> Bezarasok{0};

// Owns every SDL object. Each pass polls events, copies the frame under Zar, shows or hides the
// window, uploads a changed frame, presents and sleeps 16 ms, about 60 passes a second.
void Futas()
{
    // No display: the surface works without a window.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    // The thread ends here; the public functions still only store state, so the program runs as
    // before.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Window* Ablak = SDL_CreateWindow("Vadonles", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* Rajzolo = Ablak ? SDL_CreateRenderer(Ablak, -1, 0) : nullptr;
    if (!Rajzolo) {
        if (Ablak) SDL_DestroyWindow(Ablak);
        SDL_Quit();
        return;
    }
    // With the logical size set below, the picture grows only by whole factors, and the clear
    // fills the margin black.
    SDL_RenderSetIntegerScale(Rajzolo, SDL_TRUE);
    SDL_Texture* Textura = nullptr;
    int TSzel = 0, TMag = 0;
    bool Lathato = false;
    std::vector<uint8_t> Masolat, Elozo;
    std::vector<uint32_t> Keppontok;

    while (!Leall) {
        SDL_Event E;
        // Close requests are only counted; the window stays, and the program decides what a close
        // means.
        while (SDL_PollEvent(&E))
            if (E.type == SDL_QUIT || (E.type == SDL_WINDOWEVENT && E.window.event == SDL_WINDOWEVENT_CLOSE))
                ++Bezarasok;
        bool Kell;
        {
            std::lock_guard<std::mutex> L(Zar);
            // The window is wanted only while a buffer is set and something visible was drawn.
            Kell = Mutatva && Kep;
            if (Kell) {
                // A frame copied while the program draws may mix two states; the next frame mends it.
                Masolat.assign(Kep, Kep + size_t(Szel) * Mag);
                // The texture is rebuilt only on a size change; clearing Elozo makes the next copy
                // count as changed, so it is uploaded.
                if (Szel != TSzel || Mag != TMag) {
                    if (Textura) SDL_DestroyTexture(Textura);
                    TSzel = Szel, TMag = Mag;
                    Textura = SDL_CreateTexture(Rajzolo, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, TSzel, TMag);
                    SDL_RenderSetLogicalSize(Rajzolo, TSzel, TMag);
                    SDL_SetWindowMinimumSize(Ablak, TSzel, TMag);  // scaled by whole factors, never down
                    Elozo.clear();
                }
            }
        }
        // On showing, the window is set to the surface's size, a factor of 1; clearing Elozo gets
        // the first visible frame uploaded.
        if (Kell != Lathato) {
            Lathato = Kell;
            if (Lathato) {
                SDL_SetWindowSize(Ablak, TSzel, TMag);
                SDL_ShowWindow(Ablak);
            } else {
                SDL_HideWindow(Ablak);
            }
            Elozo.clear();
        }
        // An unchanged frame skips conversion and upload; the swap keeps the uploaded copy in
        // Elozo, and Masolat is refilled on the next pass.
        if (Lathato && Textura && Masolat != Elozo) {
            Keppontok.resize(Masolat.size());
            // Each byte is masked to an index from 0 to 15; the pitch is four bytes a pixel for
            // RGB888.
            for (size_t I = 0; I < Masolat.size(); ++I) Keppontok[I] = PALETTA[Masolat[I] & 15];
            SDL_UpdateTexture(Textura, nullptr, Keppontok.data(), TSzel * 4);
            Elozo.swap(Masolat);
        }
        if (Lathato && Textura) {
            SDL_SetRenderDrawColor(Rajzolo, 0, 0, 0, 255);
            SDL_RenderClear(Rajzolo);
            SDL_RenderCopy(Rajzolo, Textura, nullptr, nullptr);
            SDL_RenderPresent(Rajzolo);
        }
        SDL_Delay(16);
    }
    if (Textura) SDL_DestroyTexture(Textura);
    SDL_DestroyRenderer(Rajzolo);
    SDL_DestroyWindow(Ablak);
    SDL_Quit();
}

}  // namespace

void MegjelenitoMegnyit(const uint8_t* UjKep, int Szelesseg, int Magassag)
{
    {
        std::lock_guard<std::mutex> L(Zar);
        Kep = UjKep, Szel = Szelesseg, Mag = Magassag;
        // A new surface stays hidden until MegjelenitoMutat.
        Mutatva = false;
    }
    // The thread starts only once; later opens only change the buffer and size it reads.
    if (!Szal.joinable()) Szal = std::thread(Futas);
}

void MegjelenitoMutat()
{
    std::lock_guard<std::mutex> L(Zar);
    Mutatva = true;
}

void MegjelenitoBezar()
{
    std::lock_guard<std::mutex> L(Zar);
    // The copy is made under Zar, so once this returns the thread no longer reads the old buffer.
    Kep = nullptr;
    Mutatva = false;
}

void MegjelenitoLeallit()
{
    if (!Szal.joinable()) return;
    // Leall is checked once a pass, so the join can wait for a whole pass, the 16 ms sleep
    // included.
    Leall = true;
    Szal.join();
}

bool AblakBezarasKerve()
{
    // A failed exchange reloads Db, so a close raised meanwhile is not lost; each true answer uses
    // up one close.
    int Db = Bezarasok.load();
    while (Db > 0)
        if (Bezarasok.compare_exchange_weak(Db, Db - 1)) return true;
    return false;
}
