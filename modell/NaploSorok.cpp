// The run log's lines: a semicolon-separated file of the parameters, a line every period, and the run time at the end.
#include "Modell.h"
#include "kilepes.h"
#include "nyelv.h"
#include "ora.h"

namespace {

// Whole numbers are written with width 0, so the semicolon-separated fields carry no padding.
void Egesz(int64_t Ertek) { Write(F, Ertek, 0); }

// Rounded to a whole number, halves away from zero.
void Atlag(double Ertek) { Write(F, Ertek, 0, 0); }

// Probabilities are written with width 5 and three decimals, in the header's RaSz, RaH, ZsSz and
// ZsH fields.
void Valoszinuseg(double Ertek) { Write(F, Ertek, 5, 3); }

void Ido(uint16_t O, uint16_t P, uint16_t MP, uint16_t MP100)
{
    // The time is written as hours:minutes:seconds,hundredths, each field with width 0, and the
    // line is ended here.
    Egesz(O), Write(F, ":"), Egesz(P), Write(F, ":"), Egesz(MP), Write(F, ","), Egesz(MP100);
    WriteLn(F);
}

void IdoszakSor(double RaAtlag, double ZsAtlag)
{
    // One data line in the column order of the header's last line (T;RaDb;ZsDb;RaAtl;ZsAtl;), each
    // field followed by a semicolon.
    Egesz(T), Write(F, ";"), Egesz(RaDb), Write(F, ";"), Egesz(ZsDb), Write(F, ";");
    Atlag(RaAtlag), Write(F, ";"), Atlag(ZsAtlag), WriteLn(F, ";");
}

}  // namespace

// F must already be open for writing; it is closed at the end, so every later line needs
// NaploUjranyitas first.
void NaploFejlec()
{
    WriteLn(F, "Okologia - Ragadozas;");
    Write(F, "Kezdesi ido:;"), Ido(Ora, Perc, MPerc, MPerc100);
    Write(F, "N:;"), Egesz(N), Write(F, ";M:;"), Egesz(M), WriteLn(F, ";");
    Write(F, "Ra0:;"), Egesz(Ra0), Write(F, ";Zs0:;"), Egesz(Zs0), WriteLn(F, ";");
    Write(F, "RaSz:;"), Valoszinuseg(RaSz), Write(F, ";RaH:;"), Valoszinuseg(RaH), WriteLn(F, ";");
    Write(F, "ZsSz:;"), Valoszinuseg(ZsSz), Write(F, ";ZsH:;"), Valoszinuseg(ZsH), WriteLn(F, ";");
    WriteLn(F, "T;RaDb;ZsDb;RaAtl;ZsAtl;");
    Close(F);
}

void NaploIdoszakIras(double RaAtlag, double ZsAtlag)
{
    IdoszakSor(RaAtlag, ZsAtlag);
    Close(F);
}

void NaploZaroIras()
{
    // Time units of the last, unfinished period. For example, T = 450 gives 50, and the sums
    // divided by 50 are its averages; with T a multiple of 200 no extra line is written.
    const int32_t Maradek = T % IDODIAGVALT;
    if (Maradek > 0) IdoszakSor(RaAtl / Maradek, ZsAtl / Maradek);
    uint16_t OraV, PercV, MPercV, MPerc100V;
    GetTime(OraV, PercV, MPercV, MPerc100V);
    const double DeltaT = FutasiIdo(Ora, Perc, MPerc, MPerc100, OraV, PercV, MPercV, MPerc100V);
    Write(F, "Veg-ido:;"), Ido(OraV, PercV, MPercV, MPerc100V);
    Write(F, "Ossz futasi ido:;"), Write(F, DeltaT, 5, 2), WriteLn(F, ";");
    Close(F);
}

// Reopens F for appending, and checks that it opened.
void NaploUjranyitas()
{
    Append(F);
    if (IOResult() != 0) FutasiHiba(FUTASI_IO_HIBA, "a naplófájl nem nyitható meg újra írásra."_t);
}

double FutasiIdo(uint16_t Ora0, uint16_t Perc0, uint16_t MPerc0, uint16_t MPerc1000, uint16_t Ora1, uint16_t Perc1,
                 uint16_t MPerc1, uint16_t MPerc1001)
{
    // Seconds since midnight, plus hundredths. For example, a start of 23:59:59,50 gives 86399.5
    // and an end of 0:00:01,00 gives 1.0, so the day is added: 1.0 − 86399.5 + 86400 = 1.5
    // seconds.
    const double Kezdet = (Ora0 * 3600 + Perc0 * 60 + MPerc0) + MPerc1000 / 100.0;
    const double Veg = (Ora1 * 3600 + Perc1 * 60 + MPerc1) + MPerc1001 / 100.0;
    constexpr double NAP = 24 * 3600;
    return Veg >= Kezdet ? Veg - Kezdet : Veg - Kezdet + NAP;
}
