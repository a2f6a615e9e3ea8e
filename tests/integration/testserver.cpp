/*
 * Runs a tavona-server for the tests: the constructor creates the two plants with admin commands
 * on the data directory before the first start. Every later admin call or start reuses that
 * directory and the fixed date kHeute.
 */
#include "testserver.h"

#include <stdexcept>
#include <utility>

namespace tavona::test {

Testserver::Testserver(std::vector<std::string> zusatz) : zusatz_(std::move(zusatz)) {
    verwaltung({"anlage-anlegen", "Nord", "--beginn", "01.01.2024"});
    verwaltung({"anlage-anlegen", "Süd", "--beginn", "01.03.2024"});
    starten();
}

std::string Testserver::verwaltung(const std::vector<std::string>& args) {
    std::vector<std::string> alle = {"--daten", daten_.pfad().string(), "--heute", kHeute};
    alle.insert(alle.end(), args.begin(), args.end());
    const Ergebnis e = tavona_server(alle);
    if (e.code != 0)
        throw std::runtime_error("tavona-server " + args.front() + ": " + e.fehler);
    return e.ausgabe;
}

void Testserver::datei_ablegen(int anlage, const std::string& name, const std::string& inhalt) {
    // The file is first written into the separate ablage_ directory, and the admin command is then
    // given that path.
    datei_schreiben(ablage_ / name, inhalt);
    verwaltung({"datei-ablegen", "--anlage", std::to_string(anlage), (ablage_ / name).string()});
}

void Testserver::starten(std::uint16_t port) {
    // The previous Serverprozess is destroyed before the new one is constructed, so a call with
    // the old port, as after a kill, replaces the process.
    prozess_.reset();
    std::vector<std::string> args = {"--heute", kHeute, "--port", std::to_string(port)};
    args.insert(args.end(), zusatz_.begin(), zusatz_.end());
    prozess_ = std::make_unique<Serverprozess>(daten_.pfad(), args);
}

std::string Testserver::anfragenprotokoll() const {
    return datei_lesen(daten_ / "tavona-server.log");
}

} // namespace tavona::test
