// The presenter: an SDL window on a thread of its own shows the frames the program hands it, about 60 times a second.
#include <SDL.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "megjelenito.h"
#include "paletta.h"

namespace {

std::mutex Zar;  // guards the fields below; the program's drawing never takes it
std::vector<uint8_t> Kocka;  // the last frame handed over
int Szel = 0, Mag = 0;
bool Nyitva = false;   // the surface is open
bool Mutatva = false;  // and something visible was drawn on it
bool Uj = false;       // Kocka has not been shown yet

std::thread Szal;
std::atomic<bool> Eletben{false};  // a window can be shown: the frames are worth copying
std::atomic<bool> Keres{false};
std::atomic<bool> Latszik{false};
std::atomic<bool> Leall{false};
std::atomic<int> Bezarasok{0};

void Futas()
{
    // No display: the surface works without a window.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    // Software rendering: a small palette picture needs no graphics driver, nor the threads of one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* Ablak = SDL_CreateWindow("Vadonles", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* Rajzolo = Ablak ? SDL_CreateRenderer(Ablak, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!Rajzolo) {
        if (Ablak) SDL_DestroyWindow(Ablak);
        SDL_Quit();
        return;
    }
    SDL_RenderSetIntegerScale(Rajzolo, SDL_TRUE);
    Eletben = true;
    SDL_Texture* Textura = nullptr;
    int TSzel = 0, TMag = 0;
    bool Lathato = false;
    std::vector<uint8_t> Masolat;
    std::vector<uint32_t> Keppontok;

    while (!Leall) {
        SDL_Event E;
        bool Friss = false;  // the window needs painting: a new frame, or the window was uncovered or resized
        while (SDL_PollEvent(&E)) {
            if (E.type == SDL_QUIT || (E.type == SDL_WINDOWEVENT && E.window.event == SDL_WINDOWEVENT_CLOSE)) ++Bezarasok;
            if (E.type == SDL_WINDOWEVENT) Friss = true;
        }
        bool Kell, UjKocka = false;
        {
            std::lock_guard<std::mutex> L(Zar);
            Kell = Nyitva && Mutatva && (Uj || Lathato);  // the window appears with its first frame
            if (Uj) {
                Masolat.swap(Kocka);
                Kocka.resize(Masolat.size());
                Uj = false;
                UjKocka = Friss = true;
                if (Szel != TSzel || Mag != TMag) {
                    if (Textura) SDL_DestroyTexture(Textura);
                    TSzel = Szel, TMag = Mag;
                    Textura = SDL_CreateTexture(Rajzolo, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, TSzel, TMag);
                    SDL_RenderSetLogicalSize(Rajzolo, TSzel, TMag);
                    SDL_SetWindowMinimumSize(Ablak, TSzel, TMag);  // scaled by whole factors, never down
                }
            }
            Keres = Nyitva && Mutatva;
        }
        if (Kell != Lathato) {
            Lathato = Kell;
            if (Lathato) {
                SDL_SetWindowSize(Ablak, TSzel, TMag);
                SDL_ShowWindow(Ablak);
            } else {
                SDL_HideWindow(Ablak);
            }
            Latszik = Lathato;
            Friss = true;
        }
        if (Lathato && Textura && UjKocka) {
            Keppontok.resize(Masolat.size());
            for (size_t I = 0; I < Masolat.size(); ++I) Keppontok[I] = PALETTA[Masolat[I] & 15];
            SDL_UpdateTexture(Textura, nullptr, Keppontok.data(), TSzel * 4);
        }
        if (Lathato && Textura && Friss) {
            SDL_SetRenderDrawColor(Rajzolo, 0, 0, 0, 255);
            SDL_RenderClear(Rajzolo);
            SDL_RenderCopy(Rajzolo, Textura, nullptr, nullptr);
            SDL_RenderPresent(Rajzolo);
        }
        SDL_Delay(16);
    }
    Eletben = false;
    Keres = false;
    Latszik = false;
    if (Textura) SDL_DestroyTexture(Textura);
    SDL_DestroyRenderer(Rajzolo);
    SDL_DestroyWindow(Ablak);
    SDL_Quit();
}

// Ctrl+C and SIGTERM always reach the program's own thread, never the window's.
void SzalInditas()
{
    sigset_t Jelzesek, Regi;
    sigemptyset(&Jelzesek);
    sigaddset(&Jelzesek, SIGINT);
    sigaddset(&Jelzesek, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &Jelzesek, &Regi);
    Szal = std::thread(Futas);
    pthread_sigmask(SIG_SETMASK, &Regi, nullptr);
}

}  // namespace

void MegjelenitoMegnyit(int Szelesseg, int Magassag)
{
    {
        std::lock_guard<std::mutex> L(Zar);
        Szel = Szelesseg, Mag = Magassag;
        Kocka.assign(size_t(Szel) * Mag, 0);
        Nyitva = true;
        Mutatva = Uj = false;
    }
    if (!Szal.joinable()) SzalInditas();
}

void MegjelenitoMutat()
{
    std::lock_guard<std::mutex> L(Zar);
    Mutatva = true;
}

void MegjelenitoBezar()
{
    std::lock_guard<std::mutex> L(Zar);
    Nyitva = Mutatva = Uj = false;
    Keres = false;
}

void MegjelenitoLeallit()
{
    if (!Szal.joinable()) return;
    Leall = true;
    Szal.join();
}

bool MegjelenitoKer() { return Keres.load(std::memory_order_relaxed); }

bool MegjelenitoLatszik() { return Latszik.load(std::memory_order_relaxed); }

void MegjelenitoKepkocka(const uint8_t* Kep)
{
    if (!Eletben) return;
    std::lock_guard<std::mutex> L(Zar);
    if (!Nyitva) return;
    std::copy(Kep, Kep + Kocka.size(), Kocka.begin());
    Uj = true;
    Keres = false;
}

bool AblakBezarasKerve()
{
    int Db = Bezarasok.load();
    while (Db > 0)
        if (Bezarasok.compare_exchange_weak(Db, Db - 1)) return true;
    return false;
}
