// Speed of the period statistics: one year of day records with 60 selected
// parameters read from a period container, with both percentiles of each
// (30 intervals), and the cumulative frequency table of one series of 366
// values.

#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/tagessatz.h"
#include "core/uhr.h"
#include "stats/periodenstatistik.h"
#include "stats/summenhaeufigkeit.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

using namespace tavona;
using namespace tavona::statistik;

namespace {

constexpr int kParameter = 60;
const Zeitraum kJahr{{2024, 1, 1}, {2024, 12, 31}};

// A repeatable series of n values from a fixed seed: each element takes one draw, and when that
// draw is divisible by 25 (about one in 25) it becomes kFehlwert, otherwise a lognormal value.
std::vector<double> Reihe(std::size_t n, unsigned saat) {
    std::mt19937 zufall(saat);
    std::lognormal_distribution<double> wert(3.0, 0.6);
    std::vector<double> v(n);
    for (auto& x : v)
        x = zufall() % 25 == 0 ? kFehlwert : wert(zufall);
    return v;
}

// Writes one empty-based day record per day of kJahr into STATDAT.ZZZ, in a temp folder named by
// the process id; the destructor removes the folder and ignores errors.
struct Jahrescontainer {
    std::filesystem::path ordner = std::filesystem::temp_directory_path() /
                                   ("tavona-statistik-bench-" + std::to_string(::getpid()));
    std::filesystem::path datei = ordner / "STATDAT.ZZZ";

    Jahrescontainer() {
        std::filesystem::create_directories(ordner);
        std::ofstream aus(datei, std::ios::binary);
        std::mt19937 zufall(7);
        const double start = Datum_kodieren(kJahr.Von);
        // Both ends are included and 2024 is a leap year, so the container holds 366 records.
        for (double d = start; d <= Datum_kodieren(kJahr.Bis); d += 1.0) {
            Tagessatz s = Tagessatz::leer(Datum_dekodieren(d));
            // Parameter 1 gets 1 to 7; parameters 2 to 60 get hundredths from 0.00 to 999.99, as
            // zufall() % 100000 lies in 0..99999.
            s.setze(1, double(zufall() % 7 + 1));
            for (int p = 2; p <= kParameter; ++p)
                s.setze(p, double(zufall() % 100000) / 100.0);
            aus << s.schreiben();
        }
    }
    ~Jahrescontainer() {
        std::error_code ec;
        std::filesystem::remove_all(ordner, ec);
    }
};

void BM_Statistik_Jahr_60_Parameter(benchmark::State& state) {
    // The container is written before the timed loop, so only reading and computing are measured.
    Jahrescontainer c;
    Stumme_Dialoge dialoge;
    const FesteUhr uhr(Datum_kodieren(2025, 1, 1));
    Protokoll protokoll(c.ordner, uhr);
    std::vector<int> indizes;
    for (int p = 1; p <= kParameter; ++p)
        indizes.push_back(p);
    const Parameterwahl wahl = Wahl_aus(indizes);
    for (auto _ : state) {
        // Each iteration reads the whole file again and computes all selected parameters.
        auto s = Statistik_berechnen(c.datei, kJahr, wahl, dialoge, protokoll);
        if (!s.gueltig)
            state.SkipWithError("Statistik ungültig");
        SumHauf(s, wahl, 90, dialoge);
        // DoNotOptimize keeps the result alive so the compiler cannot drop the computation.
        benchmark::DoNotOptimize(s.WertLimit2);
    }
}
BENCHMARK(BM_Statistik_Jahr_60_Parameter)->Unit(benchmark::kMillisecond);

void BM_Summentabelle_366(benchmark::State& state) {
    const auto werte = Reihe(366, 3);
    for (auto _ : state) {
        // state.range(0) is the interval count, 16 or 30 from the registrations below.
        auto t = Tabelle_berechnen(werte, int(state.range(0)), 90);
        benchmark::DoNotOptimize(t.WertLimit2);
    }
}
BENCHMARK(BM_Summentabelle_366)->Arg(16)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace
