// Test help: a scratch working directory for the files the program reads and writes, left again at the end.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct TMunkakonyvtar {
    std::filesystem::path Regi = std::filesystem::current_path();
    std::filesystem::path Ut;

    TMunkakonyvtar()
    {
        char Minta[] = "/tmp/vadonles_munka_XXXXXX";
        Ut = mkdtemp(Minta);
        std::filesystem::current_path(Ut);
    }
    ~TMunkakonyvtar()
    {
        std::filesystem::current_path(Regi);
        std::filesystem::remove_all(Ut);
    }
    void Fajl(const std::string& Nev, const std::string& Tartalom) const { std::ofstream(Ut / Nev, std::ios::binary) << Tartalom; }
    std::string Tartalom(const std::string& Nev) const
    {
        std::ifstream Be(Ut / Nev, std::ios::binary);
        return {std::istreambuf_iterator<char>(Be), {}};
    }
    // The names in a folder of the directory, sorted.
    std::vector<std::string> Fajlok(const std::string& Mappa = ".") const
    {
        std::vector<std::string> Nevek;
        for (const auto& E : std::filesystem::directory_iterator(Ut / Mappa)) Nevek.push_back(E.path().filename().string());
        std::sort(Nevek.begin(), Nevek.end());
        return Nevek;
    }
};
