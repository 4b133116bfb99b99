// The host in the addresses the server gives out: where students' phones and the board reach it.
#pragma once
#include <string>

// The address listened on, or for every interface ("0.0.0.0", "::" or empty) the machine's first IPv4 address that
// is not a loopback one (127.0.0.1 where there is none).
std::string KulsoGazda(const std::string& Cim);
