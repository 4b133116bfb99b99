// The class board's HTTP server: the page's files, the API of classes, runs and experiments, and the live updates.
#pragma once
#include <cstdint>
#include <string>

#include "Ellenorzes.h"

struct TKiszolgaloBeallitas {
    std::string Cim;    // the address listened on ("0.0.0.0": every interface)
    int Port = 8080;    // 0: any free port
    std::string Oldal;  // the page's folder
    std::string Gazda;  // the host in the addresses given out (students', QR, teacher's)
};

// Binds the address and sets the routes up; false with the reason in Hiba. The port bound is given back (the one
// asked for, or the free one chosen for 0).
bool KiszolgaloInditas(const TKiszolgaloBeallitas& B, int& Port, std::string& Hiba);
// Serves until KiszolgaloLeallitas, on the calling thread.
void KiszolgaloFutas();
// Lets the live viewers go and stops the server; KiszolgaloFutas returns once every request is answered.
void KiszolgaloLeallitas();

// The server's address as it is given out, http://HOST:PORT, and the students' address of a class in it:
// http://HOST:PORT/?osztaly=KOD.
const std::string& KiszolgaloCim();
std::string DiakCim(const std::string& Kod);
// A finished check told to the class's live viewers (the checks' callback).
void EllenorzesEsemeny(TFajta Fajta, int64_t Szam, const std::string& Allapot);
