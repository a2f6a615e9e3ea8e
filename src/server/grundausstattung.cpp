/*
 * Seeds a new data directory. SERVER.INI is built from the fixed entry table; it is stored with
 * the rights table, the variable list and the self-monitoring template under plant number 0. The
 * default user from the header's constants is then created.
 */
#include "server/grundausstattung.h"

#include "core/rechte.h"
#include "server/demo_eigenueberwachung.h"
#include "server/ini_text.h"
#include "server/variablenvorgabe.h"

#include <utility>

namespace tavona::server {
namespace {

struct Eintrag {
    const char* sektion;
    const char* schluessel;
    const char* wert;
};

// Written in table order into the ini text, each value under its section and key.
constexpr Eintrag kServerIni[] = {
    {"Personen", "Unterzeichner1", "Betriebsleiter"},
    {"Personen", "Unterzeichner2", "Gewässerschutzbeauftragter"},
    {"Personen", "Unterzeichner3", "Dienstvorgesetzter"},
    {"Personen", "Betriebsleiter", "Fritz Muster"},
    {"Personen", "Gewaesserschutz", "Max Muster"},
    {"Personen", "Dienstvorgesetzter", "Dr. B.Muster"},
    {"Personen", "Buergermeister", "Dr. B.Muster"},
    {"Dateien", "Eigenüberwachung", "EigUebOnline"},
    {"Dateien", "Eigenbindung", "EIGENUEB_BINDUNG.TVW"},
    {"Dateien", "InterneVariable", "TAVONA_VARIABLE.TVW"},
    {"Anlage", "Klaerwerk", "Musterstadt"},
    {"Anlage", "Landkreis", "----"},
};

} // namespace

std::string Server_ini_vorgabe() {
    // "Multi" lists the plants; it stays empty until the first plant is added.
    IniText ini("[Multi]\r\n");
    for (const auto& e : kServerIni)
        ini.setzen(e.sektion, e.schluessel, e.wert);
    return ini.inhalt();
}

void Grundausstattung_anlegen(Dateiablage& dateien, Benutzerverwaltung& benutzer) {
    // The server-wide files all go under plant number 0.
    dateien.ablegen(0, "SERVER.INI", Server_ini_vorgabe());
    dateien.ablegen(0, Rechtetabelle::kDateiname, Rechtedatei_schreiben(Standardrechte()));
    dateien.ablegen(0, kVariablendatei, Variablenliste_vorgabe());
    dateien.ablegen(0, kEigenvorlage, Eigenueberwachung_vorlage());
    benutzer.anlegen(kVorgabeBenutzer, kVorgabeKennwort, kVorgabeStufe);
}

} // namespace tavona::server
