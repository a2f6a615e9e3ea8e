/*
 * Runs the real data server in demo mode on a temporary data folder and reaches its files through
 * the server's command-line tool. It also sets up a workstation whose settings point at that
 * server. A workstation is used in this order: construct, then anmelden, then laden or
 * Limits_senden. The constructor writes address, port and time-out into TAVONA.INI and fixes the
 * session's folder, plant and working date. anmelden sends "PP", laden sends "DI" before loading
 * names and groups, and Limits_senden transfers LIMITS.INI with "WX".
 */
#include "demo_arbeitsplatz.h"

#include "catalogue/katalog_laden.h"
#include "core/tavona_ini.h"
#include "gemeinsam/passwortblock.h"

namespace tavona::test {

Demoserver::Demoserver()
    : prozess_(std::make_unique<Serverprozess>(daten_.pfad(), std::vector<std::string>{"--demo"})) {
}

std::string Demoserver::datei(int anlage, const std::string& name) {
    // The fetched copy goes into the server's data folder under a "geholt_" prefix and is then
    // read back as bytes.
    const auto ziel = daten_ / ("geholt_" + name);
    tavona_server({"--daten", daten_.pfad().string(), "datei-holen", "--anlage",
                   std::to_string(anlage), name, ziel.string()});
    return datei_lesen(ziel);
}

void Demoserver::ablegen(int anlage, const std::string& name, const std::string& inhalt) {
    const TempVerzeichnis ablage;
    const auto quelle = ablage / name;
    // The source file carries its final name, since the tool is given only its path.
    datei_schreiben(quelle, inhalt);
    tavona_server({"--daten", daten_.pfad().string(), "datei-ablegen", "--anlage",
                   std::to_string(anlage), quelle.string()});
}

Demoarbeitsplatz::Demoarbeitsplatz(std::uint16_t port) {
    tavona_ini.schreibe(tavona_ini::Server, "127.0.0.1");
    tavona_ini.schreibe(tavona_ini::Port, port);
    tavona_ini.schreibe(tavona_ini::TimeOut, 5);
    sitzung.Programmverzeichnis = ordner.pfad();
    sitzung.Anlagenkennung = Sitzung::Kennung_fuer_Anlage(1);
    // The working date is the day before today by the system clock.
    sitzung.aktuelles_Datum = uhr.heute() - 1;
}

bool Demoarbeitsplatz::anmelden(const std::string& name, const std::string& kennwort) {
    verbindung.daten().Benutzer = name;
    verbindung.daten().Passwortblock = Passwortblock(kennwort);
    // True only when the command succeeds and the session then counts as logged on.
    return verbindung.ServerBefehl("PP", sitzung.Anlagenkennung, uhr.jetzt()) && sitzung.angemeldet;
}

katalog::Katalogumgebung Demoarbeitsplatz::umgebung() {
    return {sitzung, verbindung, dialoge, protokoll, tavona_ini, server_ini, limits_ini, uhr};
}

katalog::Ladestatus
Demoarbeitsplatz::laden(std::function<void(katalog::Anlagenkatalog&)> indexdialoge) {
    verbindung.ServerBefehl("DI", sitzung.Anlagenkennung, sitzung.aktuelles_Datum);
    auto u = umgebung();
    // Only the environment used for this load gets the dialog hook; an empty function is passed
    // when the caller gives none.
    u.Indexdialoge = std::move(indexdialoge);
    return katalog::Init_Names_und_Groups(u, anlage);
}

bool Demoarbeitsplatz::Limits_senden() {
    verbindung.daten().Transferdatei = "LIMITS.INI";
    return verbindung.ServerBefehl("WX", sitzung.Anlagenkennung, sitzung.aktuelles_Datum);
}

} // namespace tavona::test
