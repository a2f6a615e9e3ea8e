// Speed of the annual evaluation: `Jahresbericht_erstellen` on the year 2023
// of the demo plant "Musterstadt" from local files (twelve month files, the
// annual data file, twelve month results made by the monthly evaluation
// beforehand), with the annual wastewater by the moving minimum and from the
// dry-weather inflow.

#include "demomonat.h"
#include "year/jahresauswertung.h"
#include "year/jahresbericht_erstellen.h"
#include "year/jahresumgebung.h"

#include <benchmark/benchmark.h>

using namespace tavona;

namespace {

constexpr int kJahr = 2023;

// Builds the local files the annual evaluation reads, on top of a Demomonat whose folder and
// environment it reuses: one file per month, all months joined as the annual data file, the annual
// column list, and twelve month results.
struct Demojahr {
    Demojahr() {
        const auto k = server::demo::Katalog_Musterstadt();
        const auto beginn = std::int64_t(Datum_kodieren(kJahr, 1, 1));
        const auto ende = std::int64_t(Datum_kodieren(kJahr, 12, 31));
        const auto wetter = server::demo::Wetterreihe(beginn, ende, 42);
        // The days are made with the formula catalogue that Demomonat loaded.
        const auto tage = server::demo::Tage_Musterstadt(k, d.anlage.katalog, wetter);
        std::string jahrdat;
        for (int m = 1; m <= 12; ++m) {
            std::string monat;
            // Each month's file holds only the days whose month is m; jahrdat gets the months
            // appended from January to December.
            for (const auto& t : tage)
                if (t.datum().monat == m)
                    monat += t.schreiben();
            test::datei_schreiben(d.tmp / monat::Monatsdatei_Name("localhost", "@_ANL1", m, kJahr),
                                  monat);
            jahrdat += monat;
        }
        test::datei_schreiben(d.tmp / jahr::kJahresdatei, jahrdat);
        test::datei_schreiben(d.tmp / jahr::kJahresspalten, k.JPARM32());
        Monatsergebnisse_schreiben(double(beginn));
    }

    // Every month evaluated unattended, its result kept as "LEIST_" file.
    void Monatsergebnisse_schreiben(double beginn) {
        d.server.daten().DataInfo.MinDatum = beginn;
        d.server.daten().DataInfo.MaxDatum = Datum_kodieren(2024, 3, 31);
        d.u.unbeaufsichtigt = true;
        for (int m = 1; m <= 12; ++m) {
            // lauf is shared with Demomonat and overwritten per month; after the loop it stays at
            // December 2023, not March 2024.
            d.lauf.Jahr = kJahr;
            d.lauf.Monat = m;
            const auto e = monat::Monat_Auswerten(d.u, d.lauf);
            // Each result is serialised and stored in the program folder under the month-result
            // file name for its month.
            test::datei_schreiben(d.tmp / monat::Monatsergebnis_Dateiname(m, kJahr),
                                  monat::Monatsergebnis_schreiben(e.Ergebnis));
        }
    }

    jahr::Jahresumgebung umgebung() { return jahr::Jahresumgebung_fuer(d.mu, d.limits, d.anlage); }

    bench::Demomonat d;
};

// The setup, including twelve monthly evaluations, runs once before the timing loop, so the loop
// times only Jahresbericht_erstellen.
void Jahresbericht(benchmark::State& state, bool gleitendes_minimum) {
    Demojahr j;
    jahr::Jahreseinstellungen e;
    e.Jahr = kJahr;
    e.Gleitendes_Minimum = gleitendes_minimum;
    auto u = j.umgebung();
    jahr::Jahresbericht b;
    for (auto _ : state) {
        b = jahr::Jahresbericht_erstellen(u, e, std::nullopt);
        if (!b.ausgewertet)
            state.SkipWithError("Jahresbericht nicht ausgewertet");
        benchmark::DoNotOptimize(b);
    }
    // The counters come from the report of the last iteration.
    state.counters["JSW"] = b.JSW;
    state.counters["Fremdwasser%"] = b.Fremdwasser_Prozent;
    state.counters["Monate"] = b.LetzterMonat;
    state.counters["TW-Tage"] = jahr::Anzeigewerte(b)[181].Anzahl;
}

void BM_Jahresbericht_gleitendes_Minimum(benchmark::State& state) {
    Jahresbericht(state, true);
}
BENCHMARK(BM_Jahresbericht_gleitendes_Minimum)->Unit(benchmark::kMillisecond);

void BM_Jahresbericht_Trockenwetter(benchmark::State& state) {
    Jahresbericht(state, false);
}
BENCHMARK(BM_Jahresbericht_Trockenwetter)->Unit(benchmark::kMillisecond);

} // namespace
