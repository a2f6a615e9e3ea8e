// tavona-cli jahresbericht end to end: a process of its own against the real
// tavona-server with its demo plants on this computer, as a batch job runs
// it: connecting, loading the plant, fetching the year's statistics, day
// records and month results, evaluating the year and writing the JSON (or
// the drawn report as PDF). The month results of the year are stored once
// before ("monat-auswerten --alle"). Run by hand from the build's bin folder.

#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace tavona::test;

namespace {

// The demo diary runs from 01.01.2023 to the server's today: 2024 is a full year.
constexpr const char* kHeute = "15.06.2025";

struct Demoserver {
    Demoserver() {
        std::filesystem::create_directories(ordner / "programm");
        server = std::make_unique<Serverprozess>(
            daten.pfad(), std::vector<std::string>{"--demo", "--heute", kHeute});
        lauf("monat-auswerten --anlage 1 --jahr 2024 --alle --speichern --benutzer "
             "BETRIEBSLEITER --passwort LEITUNG");
    }

    int lauf(const std::string& args) const {
        return std::system((std::string(TAVONA_CLI_PFAD) + " --server 127.0.0.1 --port " +
                            std::to_string(server->port()) + " --verzeichnis " +
                            (ordner / "programm").string() + " " + args + " > /dev/null 2>&1")
                               .c_str());
    }

    TempVerzeichnis daten, ordner;
    std::unique_ptr<Serverprozess> server;
};

Demoserver& Demo() {
    static Demoserver d;
    return d;
}

void Jahresbericht(benchmark::State& state, const std::string& ausgabe) {
    const Demoserver& d = Demo();
    for (auto _ : state)
        if (d.lauf("jahresbericht --anlage 1 --jahr 2024 " + ausgabe) != 0)
            state.SkipWithError("tavona-cli jahresbericht ist fehlgeschlagen");
}

void BM_Jahresbericht_Json(benchmark::State& state) {
    Jahresbericht(state, "--json");
}
BENCHMARK(BM_Jahresbericht_Json)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Jahresbericht_Pdf(benchmark::State& state) {
    Jahresbericht(state, "--pdf " + (Demo().ordner / "jahr.pdf").string());
}
BENCHMARK(BM_Jahresbericht_Pdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
