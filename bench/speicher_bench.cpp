// Round trips of "DR" and "DW" per second against the data server with its
// two stores, with 1 and with 20 workstations at once: (a) one server on its
// SQLite file, (b) one server on PostgreSQL, (c) two servers on the same
// PostgreSQL database, the workstations spread over both. Every workstation
// is a blocking client on its own thread, reading or writing days of its own.
// PostgreSQL runs as a throw-away cluster of this process that flushes every
// commit to disk, as SQLite does with its full synchronisation.
//
// Run by hand from the build's bin folder, e.g.
//   tavona_speicher_bench --benchmark_repetitions=3

#include "core/kalender.h"
#include "gemeinsam/pg_cluster.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "server/servertest.h"
#include "server/testclient.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

using namespace tavona;
using namespace tavona::test;

namespace {

// The benchmark's cluster, started by main on the main thread.
std::unique_ptr<PgCluster> cluster;

enum Aufbau { SQLite = 0, PostgreSQL = 1, ZweimalPostgreSQL = 2 };
enum Befehl { Lesen = 0, Schreiben = 1 };

constexpr int kJeRunde = 50; // requests per workstation and iteration

struct Standort {
    TempVerzeichnis daten;
    std::unique_ptr<Serverprozess> server;
};

class Installation {
public:
    Installation(Aufbau aufbau, int arbeitsplaetze) {
        std::vector<std::string> speicher;
        if (aufbau != SQLite)
            speicher = {"--datenbank", cluster->neue_datenbank()};
        for (int i = 0; i < (aufbau == ZweimalPostgreSQL ? 2 : 1); ++i)
            standorte_.push_back(std::make_unique<Standort>());
        std::vector<std::string> anlegen = {"--daten",        standorte_[0]->daten.pfad().string(),
                                            "--heute",        kHeute,
                                            "anlage-anlegen", "Nord",
                                            "--beginn",       "01.01.2024"};
        anlegen.insert(anlegen.end(), speicher.begin(), speicher.end());
        if (tavona_server(anlegen).code != 0)
            throw std::runtime_error("Anlage lässt sich nicht anlegen");
        for (auto& s : standorte_) {
            std::vector<std::string> zusatz = {"--heute", kHeute};
            zusatz.insert(zusatz.end(), speicher.begin(), speicher.end());
            s->server = std::make_unique<Serverprozess>(s->daten.pfad(), zusatz);
        }
        for (int i = 0; i < arbeitsplaetze; ++i) {
            const auto& s = *standorte_[std::size_t(i) % standorte_.size()];
            clients_.push_back(std::make_unique<Testclient>(s.server->port()));
            if (!clients_.back()->anmelden(kVerwalter, kVerwalterKennwort))
                throw std::runtime_error("Anmeldung abgelehnt");
        }
    }

    // Every workstation sends its round of requests at the same time;
    // false when one was not answered with "OK".
    bool runde(Befehl befehl, int nummer) {
        std::vector<std::thread> faeden;
        std::vector<char> gut(clients_.size(), 1);
        for (std::size_t i = 0; i < clients_.size(); ++i)
            faeden.emplace_back([&, i] {
                // Each workstation its own day, so writes do not wait for each other.
                const std::string tag =
                    Datum_formatieren(Datum_kodieren(2024, 1, 1) + double(i % 70));
                for (int n = 0; n < kJeRunde && gut[i]; ++n) {
                    const auto antwort = befehl == Lesen
                                             ? clients_[i]->anfrage("DR", kAnlage, tag)
                                             : clients_[i]->anfrage("DW", kAnlage, tag, "",
                                                                    Tag_mit_Wert(tag, nummer + n));
                    gut[i] = antwort.kopf.sAntwort == "OK";
                }
            });
        for (auto& f : faeden)
            f.join();
        return std::all_of(gut.begin(), gut.end(), [](char g) { return g != 0; });
    }

private:
    std::vector<std::unique_ptr<Standort>> standorte_;
    std::vector<std::unique_ptr<Testclient>> clients_;
};

void BM_Rundreisen(benchmark::State& state) {
    const auto aufbau = Aufbau(state.range(0));
    const int arbeitsplaetze = int(state.range(1));
    const auto befehl = Befehl(state.range(2));
    if (aufbau != SQLite)
        if (const auto fehlt = PostgreSQL_fehlt()) {
            state.SkipWithError(fehlt->c_str());
            return;
        }
    Installation installation(aufbau, arbeitsplaetze);
    int nummer = 0;
    for (auto _ : state)
        if (!installation.runde(befehl, nummer++)) {
            state.SkipWithError("Anfrage abgelehnt");
            break;
        }
    state.SetItemsProcessed(state.iterations() * arbeitsplaetze * kJeRunde);
    state.SetLabel(std::string(aufbau == SQLite       ? "SQLite"
                               : aufbau == PostgreSQL ? "PostgreSQL"
                                                      : "2 Server, PostgreSQL") +
                   (befehl == Lesen ? " DR" : " DW"));
}
BENCHMARK(BM_Rundreisen)
    ->ArgsProduct({{SQLite, PostgreSQL, ZweimalPostgreSQL}, {1, 20}, {Lesen, Schreiben}})
    ->ArgNames({"Aufbau", "Arbeitsplaetze", "DW"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The cluster from the main thread: it stops with the thread that started it.
    if (!PostgreSQL_fehlt())
        cluster = std::make_unique<PgCluster>(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
