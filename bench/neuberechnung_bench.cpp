// The admin command "neuberechnung" over the whole diary of the demo plant
// "Musterstadt" (two years and more): once when nothing changes, once when a
// changed option changes a value on nearly every day. Argument 0: the SQLite
// file; 1: a PostgreSQL database of a throw-away cluster that flushes every
// commit to disk.

#include "core/ini_datei.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "server/dateiablage.h"
#include "server/demo_anlagen.h"
#include "server/demo_installation.h"
#include "server/ini_text.h"
#include "server/neuberechnung.h"
#include "server/speicher.h"

#include "gemeinsam/pg_cluster.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <benchmark/benchmark.h>

using namespace tavona;
using namespace tavona::server;

namespace {

test::PgCluster& Cluster() {
    static test::PgCluster dauerhaft(true);
    return dauerhaft;
}

class Demodaten {
public:
    explicit Demodaten(bool postgres)
        : db_(Speicher_oeffnen({ordner_.pfad(), postgres ? Cluster().neue_datenbank() : ""})) {
        Demo_anlegen(*db_, std::int64_t(Datum_kodieren(2025, 12, 12)));
    }

    // The monthly sum of the inflow starts again each month ("1") or never ("0").
    void Summenoption(const std::string& option) {
        Dateiablage dateien(*db_);
        IniText ini(dateien.lesen(1, "LIMITS.INI").value());
        const auto k = limits_ini::Summenberechnung(demo::musterstadt::Zulauf_Monatssumme);
        ini.setzen(k.sektion, k.name, option);
        dateien.ablegen(1, "LIMITS.INI", ini.inhalt());
    }
    Neuberechnung neu_berechnen() {
        return Formeln_neu_berechnen(*db_, 1, std::nullopt, std::nullopt, [](auto&) {});
    }

private:
    test::TempVerzeichnis ordner_;
    std::unique_ptr<Datenbank> db_;
};

// PostgreSQL only where it is installed.
bool ohne_Speicher(benchmark::State& state) {
    const auto fehlt = state.range(0) ? test::PostgreSQL_fehlt() : std::nullopt;
    if (fehlt)
        state.SkipWithError(fehlt->c_str());
    return fehlt.has_value();
}

void BM_Neuberechnung_ohne_Aenderung(benchmark::State& state) {
    if (ohne_Speicher(state))
        return;
    Demodaten demo(state.range(0) != 0);
    for (auto _ : state) {
        const Neuberechnung n = demo.neu_berechnen();
        state.counters["Tage"] = n.geprueft;
        state.counters["geaendert"] = n.geaenderte_Tage;
    }
}
BENCHMARK(BM_Neuberechnung_ohne_Aenderung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Neuberechnung_fast_jeder_Tag_geaendert(benchmark::State& state) {
    if (ohne_Speicher(state))
        return;
    Demodaten demo(state.range(0) != 0);
    bool monatlich = true;
    for (auto _ : state) {
        state.PauseTiming();
        monatlich = !monatlich;
        demo.Summenoption(monatlich ? "1" : "0");
        state.ResumeTiming();
        const Neuberechnung n = demo.neu_berechnen();
        state.counters["Tage"] = n.geprueft;
        state.counters["geaendert"] = n.geaenderte_Tage;
    }
}
BENCHMARK(BM_Neuberechnung_fast_jeder_Tag_geaendert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
