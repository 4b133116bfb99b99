// The fields of a semicolon-separated line read back: taken off one by one, numbers only when whole.
#pragma once
#include <charconv>
#include <string_view>

// The next field up to ";" (or the line's end), taken off the front of Sor.
inline std::string_view Mezo(std::string_view& Sor)
{
    const size_t Hol = Sor.find(';');
    const std::string_view M = Sor.substr(0, Hol);
    Sor.remove_prefix(Hol == std::string_view::npos ? Sor.size() : Hol + 1);
    return M;
}

// Whether the whole field is a number, then in V.
template <typename TErtek>
bool Szam(std::string_view M, TErtek& V)
{
    const auto [Veg, Kod] = std::from_chars(M.data(), M.data() + M.size(), V);
    return !M.empty() && Kod == std::errc() && Veg == M.data() + M.size();
}
