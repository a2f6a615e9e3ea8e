// Speed of the formula engine: every formula parameter of the demo plant
// "Musterstadt", three passes, one day, as each stored day costs.

#include "core/kalender.h"
#include "formula/formel_berechnen.h"
#include "server/demo_katalog.h"
#include "server/demo_klaerwerk.h"
#include "server/demo_limits.h"
#include "server/demo_wetter.h"
#include "server/formelkatalog.h"

#include <benchmark/benchmark.h>

using namespace tavona;
using namespace tavona::server;

// tage[14] and tage[13] need at least 15 generated days, which the range beginn to beginn + 14
// supplies. The day is copied inside the loop so each iteration computes from the same input, with
// the day before as the previous day.
static void BM_Formeln_eines_Tages(benchmark::State& state) {
    const demo::Demokatalog k = demo::Katalog_Musterstadt();
    const katalog::Katalog formeln =
        Formelkatalog(k.XNAM32(), k.XGRUP(), demo::Limits_Musterstadt(k));
    const auto beginn = std::int64_t(Datum_kodieren(2024, 3, 1));
    const auto wetter = demo::Wetterreihe(beginn, beginn + 14, 42);
    const auto tage = demo::Tage_Musterstadt(k, formeln, wetter);
    const formel::Formelmeldungen stumm;
    int formelzahl = 0;
    // Counts parameters 1 to Wertzahl that carry a non-empty formula; the result is reported as
    // the Formeln counter.
    for (int p = 1; p <= formeln.Wertzahl(); ++p)
        formelzahl += !formeln.eintrag(p).Formel.empty();
    for (auto _ : state) {
        Tagessatz tag = tage[14];
        formel::Formeln_Berechnen(tag, tage[13], formeln, stumm);
        benchmark::DoNotOptimize(tag);
    }
    state.counters["Formeln"] = formelzahl;
}
BENCHMARK(BM_Formeln_eines_Tages);
