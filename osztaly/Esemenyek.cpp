// The live updates: the last events of every class in one queue under a mutex; viewers wait on its condition variable.
#include "Esemenyek.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

constexpr size_t MEGORZOTT = 1024;  // events kept for the viewers still writing the ones before
constexpr auto GYUJTES = std::chrono::milliseconds(50);  // a viewer's wait for the events that follow the first

struct TEsemeny {
    uint64_t Szam;
    std::string Kod, Szoveg;
    bool Vegso;
};

std::mutex Zar;
std::condition_variable Jelzes;
std::deque<TEsemeny> Sor;
uint64_t Utolso = 0;
int Nezok = 0;
bool Leall = false;

}  // namespace

void EsemenyKuldes(const std::string& Kod, std::string_view Tipus, std::string_view Adat, bool Vegso)
{
    std::string Szoveg = "event: ";
    Szoveg.append(Tipus).append("\ndata: ").append(Adat).append("\n\n");
    {
        std::lock_guard<std::mutex> Lakat(Zar);
        Sor.push_back({++Utolso, Kod, std::move(Szoveg), Vegso});
        if (Sor.size() > MEGORZOTT) Sor.pop_front();
    }
    Jelzes.notify_all();
}

bool NezoBelepes(const std::string& Kod, int Max, TNezo& N)
{
    std::lock_guard<std::mutex> Lakat(Zar);
    if (Nezok >= Max) return false;
    ++Nezok;
    N = {Kod, Utolso, false};
    return true;
}

void NezoKilepes()
{
    std::lock_guard<std::mutex> Lakat(Zar);
    --Nezok;
}

bool EsemenyVaras(TNezo& N, std::chrono::milliseconds Ido, std::string& Szoveg)
{
    const auto Hatarido = std::chrono::steady_clock::now() + Ido;
    std::unique_lock<std::mutex> Lakat(Zar);
    Szoveg.clear();
    while (!Leall && !N.Vege) {
        if (!Sor.empty() && Sor.front().Szam > N.Utan + 1) return false;  // some were forgotten unseen
        for (const TEsemeny& E : Sor) {
            if (E.Szam <= N.Utan || E.Kod != N.Kod) continue;
            Szoveg += E.Szoveg;
            N.Vege = N.Vege || E.Vegso;
        }
        N.Utan = Utolso;
        if (!Szoveg.empty()) return true;
        if (!Jelzes.wait_until(Lakat, Hatarido, [&] { return Leall || Utolso > N.Utan; })) {
            Szoveg = ": \n\n";
            return true;
        }
        // The rest of a burst of sends gathered, so that a class sending at once wakes each viewer a few times,
        // not once for every run.
        Jelzes.wait_for(Lakat, GYUJTES, [&] { return Leall; });
    }
    return false;
}

void EsemenyekLeallitas()
{
    {
        std::lock_guard<std::mutex> Lakat(Zar);
        Leall = true;
    }
    Jelzes.notify_all();
}
