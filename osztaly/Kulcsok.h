// The class's code and the teacher's key, made from the system's random bytes, and a comparison in constant time.
#pragma once
#include <string>
#include <string_view>

inline constexpr std::string_view OSZTALY_KOD_BETUK = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr size_t OSZTALY_KOD_HOSSZ = 6;
inline constexpr size_t TANAR_KULCS_HOSSZ = 32;

// 6 letters of OSZTALY_KOD_BETUK, each equally likely.
std::string UjOsztalyKod();
// 32 lowercase hex digits: 128 random bits.
std::string UjTanarKulcs();
// Whether A and B are equal, in a time that depends only on their lengths.
bool AzonosKulcs(std::string_view A, std::string_view B);
// Whether S has the form of a class code.
bool OsztalyKodAlaku(std::string_view S);
