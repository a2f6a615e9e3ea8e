// Round trips of the client connection on loopback: "DR", "DW" and a month's
// "RX" against the real tavona-server (plant "Nord" of the integration tests), and
// "DR" against an echo server of the same framing that answers at once with a
// fixed day record, the floor set by the sockets and the client's event loop.
// The echo runs both as a process of its own, like the real server, and on a
// thread of this process. Run by hand from the build's bin folder, best with
// --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true, as
// loopback timings drift with the machine's load.

#include "core/kalender.h"
#include "core/tagessatz.h"
#include "echoserver.h"
#include "gemeinsam/passwortblock.h"
#include "integration/arbeitsplatz.h"
#include "integration/testserver.h"
#include "net/protokoll/befehle.h"
#include "net/protokoll/tcp_header.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace tavona;
using namespace tavona::test;

namespace {

constexpr int kJanuar = 31;

std::string DR_Antwort() {
    net::MyTCPheader kopf;
    kopf.sAnlage = kNord;
    kopf.sDatum = "05.01.2024";
    kopf.sBefehl = "DR";
    kopf.sAntwort = net::kOK;
    kopf.sText = "4";
    return net::Nachricht_bauen(kopf, Tagessatz::leer({2024, 1, 5}).schreiben(),
                                net::Pruefsummenart::Wertsumme);
}

// One "DR" per iteration, the days of January in turn.
void Tage_lesen(benchmark::State& state, Arbeitsplatz& a) {
    const double erster = Datum_kodieren(2024, 1, 1);
    int tag = 0;
    for (auto _ : state) {
        if (!a.verbindung.ServerBefehl("DR", kNord, erster + tag)) {
            state.SkipWithError("DR fehlgeschlagen");
            break;
        }
        tag = (tag + 1) % kJanuar;
    }
    state.SetItemsProcessed(state.iterations());
}

void Monat_lesen(benchmark::State& state, Arbeitsplatz& a) {
    a.daten().Transferdatei = "127_0_0_1_@_ANL1_DATA_1_2024.zzz";
    for (auto _ : state) {
        if (!a.verbindung.ServerBefehl("RX", kNord, Datum_kodieren(2024, 1, 1))) {
            state.SkipWithError("RX fehlgeschlagen");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kJanuar * kTagessatzBytes));
}

// One "DW" per iteration by the administrator, the days of January in turn,
// each with a new value: every write is a committed transaction on disk.
void Tage_schreiben(benchmark::State& state, Arbeitsplatz& a) {
    const double erster = Datum_kodieren(2024, 1, 1);
    int tag = 0;
    double wert = 0.0;
    for (auto _ : state) {
        Tagessatz satz = Tagessatz::leer(Datum_dekodieren(erster + tag));
        satz.setze(2, ++wert);
        a.daten().Empfangssatz = satz;
        if (!a.verbindung.DatenSpeichern(kNord, erster + tag)) {
            state.SkipWithError("DW fehlgeschlagen");
            break;
        }
        tag = (tag + 1) % kJanuar;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

int main(int argc, char** argv) {
    // The echo process is forked before Qt starts any thread.
    using Ort = bench::Echoserver::Ort;
    bench::Echoserver echo_prozess(DR_Antwort(), Ort::Prozess);
    bench::Echoserver echo_faden(DR_Antwort(), Ort::Faden);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Testserver server;
    Arbeitsplatz am_server(server.port());
    if (!am_server.laden(kNord))
        return 1;
    Arbeitsplatz am_echo_prozess(echo_prozess.port());
    Arbeitsplatz am_echo_faden(echo_faden.port());
    for (Arbeitsplatz* a : {&am_echo_prozess, &am_echo_faden})
        a->daten().DataInfo = am_server.daten().DataInfo;

    const auto DR = [](const char* name, Arbeitsplatz& a) {
        benchmark::RegisterBenchmark(name, [&a](benchmark::State& s) { Tage_lesen(s, a); })
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    };
    DR("DR/tavona-server", am_server);
    DR("DR/Echoserver-Prozess", am_echo_prozess);
    DR("DR/Echoserver-Faden", am_echo_faden);
    am_server.daten().Benutzer = "NRNVMWY";
    am_server.daten().Passwortblock = Passwortblock("TAVONA");
    if (!am_server.verbindung.ServerBefehl("PP", kNord, Datum_kodieren(2024, 1, 1)))
        return 1;
    benchmark::RegisterBenchmark("DW/tavona-server",
                                 [&](benchmark::State& s) { Tage_schreiben(s, am_server); })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RX/tavona-server/Januar",
                                 [&](benchmark::State& s) { Monat_lesen(s, am_server); })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
