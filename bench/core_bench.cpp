// Speed of the helpers every evaluation leans on.

#include "core/ini_datei.h"
#include "core/tagessatz.h"
#include "core/zahlen.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

using namespace tavona;

static void BM_Tagessatz_lesen(benchmark::State& state) {
    const std::string bytes = Tagessatz::leer({2024, 3, 7}).schreiben();
    for (auto _ : state)
        benchmark::DoNotOptimize(Tagessatz::lesen(bytes));
}
BENCHMARK(BM_Tagessatz_lesen);

static void BM_Zahl_formatieren(benchmark::State& state) {
    double wert = 1234.5678;
    for (auto _ : state)
        benchmark::DoNotOptimize(Zahl_formatieren(wert, 2));
}
BENCHMARK(BM_Zahl_formatieren);

// A plant's LIMITS.INI of a few hundred keys, read key by key as the catalogue load does.
static void BM_Ini_lesen(benchmark::State& state) {
    const auto pfad = std::filesystem::temp_directory_path() / "tavona_bench_LIMITS.INI";
    {
        std::ofstream aus(pfad, std::ios::binary);
        for (int s = 0; s < 20; ++s) {
            aus << "[Sektion" << s << "]\r\n";
            for (int k = 0; k < 20; ++k)
                aus << "Schluessel" << k << "=" << k * 1.5 << "\r\n";
        }
    }
    IniDatei ini(pfad);
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.lese_ganzzahl("sektion19", "schluessel19", 0));
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_Ini_lesen);
