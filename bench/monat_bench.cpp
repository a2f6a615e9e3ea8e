// Speed of the monthly evaluation: `Monat_Auswerten` on 31 days of the demo
// plant "Musterstadt" from a local month file, alone and with the month's
// text and internal-variable files written afterwards.

#include "demomonat.h"
#include "month/variablenliste.h"

#include <benchmark/benchmark.h>

using namespace tavona;

namespace {

void Auswerten(benchmark::State& state, bool mit_Dateien) {
    bench::Demomonat d;
    const monat::Variablenliste variablen;
    monat::Monatsergebnis ergebnis;
    for (auto _ : state) {
        const auto m = monat::Monat_Auswerten(d.u, d.lauf);
        if (m.Fehler)
            state.SkipWithError("Auswertung mit Fehler");
        if (mit_Dateien)
            monat::Monatsdateien_schreiben(d.u, d.lauf, m, variablen);
        ergebnis = m.Ergebnis;
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["TW-Tage"] = ergebnis.TW_Tage;
    state.counters["Fremdwasser%"] = ergebnis.Fremdwasseranteil;
    state.counters["EW"] = ergebnis.Einwohnerwerte;
}
void BM_Monat_Auswerten(benchmark::State& state) {
    Auswerten(state, false);
}
BENCHMARK(BM_Monat_Auswerten)->Unit(benchmark::kMicrosecond);

// Each file is written beside and renamed over the old one.
void BM_Monat_Auswerten_mit_Dateien(benchmark::State& state) {
    Auswerten(state, true);
}
BENCHMARK(BM_Monat_Auswerten_mit_Dateien)->Unit(benchmark::kMicrosecond);

} // namespace
