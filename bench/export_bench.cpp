// The export of two years of 40 parameters, in each of the three formats.
// The day records come from memory, so the figures are those of the export
// itself; over the network every day costs one "DR" round trip on top.

#include "catalogue/katalog.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "exchange/datenexport.h"
#include "exchange/tage_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <benchmark/benchmark.h>

using namespace tavona;
using namespace tavona::austausch;

namespace {

const double kVon = Datum_kodieren(2023, 1, 1);
const double kBis = Datum_kodieren(2024, 12, 31);

std::vector<int> Indizes() {
    std::vector<int> indizes;
    for (int i = 2; i < 42; ++i)
        indizes.push_back(i);
    return indizes;
}

katalog::Katalog Katalog() {
    katalog::Katalog k;
    for (int i : Indizes()) {
        katalog::Katalogeintrag e;
        e.Index = i;
        e.Name = "Parameter " + std::to_string(i);
        katalog::Parameterdaten d;
        d.Gruppe = 1 + i % 5;
        d.Dezimalen = i % 4;
        k.aufnehmen(std::move(e), d);
    }
    return k;
}

void Export(benchmark::State& state, Exportformat format) {
    test::TempVerzeichnis ordner;
    test::TageServer server;
    server.fuellen(kVon, kBis, Indizes(), [](int i, double tag) {
        // Every seventh value is missing, as lab values are.
        return (int(tag) + i) % 7 == 0 ? kFehlwert : i * 10.0 + (int(tag) % 97) / 7.0;
    });
    Sitzung sitzung;
    sitzung.Anlagenkennung = "@_ANL1";
    test::SkriptDialoge dialoge;
    FesteUhr uhr(kBis);
    Protokoll protokoll(ordner.pfad(), uhr);
    Exportumgebung u{sitzung, server, dialoge, protokoll};
    Exportauftrag auftrag{Exportspalten(Katalog(), Indizes()), kVon, kBis, {}, ordner / "export"};
    auftrag.Optionen.Format = format;
    auftrag.Optionen.mit_Datum = true;
    auftrag.Optionen.Namen = true;
    auftrag.Optionen.Fehlwert_leer = format == Exportformat::Text;
    for (auto _ : state)
        if (!Daten_exportieren(u, auftrag))
            state.SkipWithError("Export fehlgeschlagen");
    state.counters["Tage"] = double(server.tage.size());
    state.counters["Bytes"] = double(std::filesystem::file_size(auftrag.Ziel));
}

} // namespace

BENCHMARK_CAPTURE(Export, csv, Exportformat::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, xls, Exportformat::Excel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, xlsx, Exportformat::Xlsx)->Unit(benchmark::kMillisecond);
