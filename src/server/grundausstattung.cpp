#include "server/grundausstattung.h"

#include "core/bytes.h"
#include "core/win1252.h"
#include "server/ini_text.h"

#include <utility>

namespace tavona::server {
namespace {

constexpr std::size_t kRechtBytes = 32;
constexpr int kRechtezahl = 20;

struct Recht {
    const char* name;
    unsigned char stufe;
};

// Level = the highest user level that may use the right (1 = administrator).
constexpr Recht kRechte[] = {
    {"Monatsprotokoll speichern", 1},
    {"Jahresbericht speichern", 1},
    {"Grenzwerte ändern", 1},
    {"Monatsprotokoll einstellen", 2},
    {"Parameter-Indizes einstellen", 1},
    {"Messwerte eingeben", 3},
    {"Schnelleingabe", 3},
    {"AQS-Werte eingeben", 3},
    {"Mit externen Servern verbinden", 1},
    {"Online-Daten abrufen", 2},
};

struct Eintrag {
    const char* sektion;
    const char* schluessel;
    const char* wert;
};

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

std::string Rechte_vorgabe() {
    std::string datei(kRechtBytes * kRechtezahl, '\0');
    for (std::size_t k = 0; k < std::size(kRechte); ++k) {
        char* satz = datei.data() + k * kRechtBytes;
        schreibe_kurzstring(satz, kRechtBytes - 2, utf8_nach_win1252(kRechte[k].name));
        satz[kRechtBytes - 1] = char(kRechte[k].stufe);
    }
    return datei;
}

void Grundausstattung_anlegen(Dateiablage& dateien, Benutzerverwaltung& benutzer) {
    dateien.ablegen(0, "SERVER.INI", Server_ini_vorgabe());
    dateien.ablegen(0, "RECHTE.TVW", Rechte_vorgabe());
    benutzer.anlegen(kVorgabeBenutzer, kVorgabeKennwort, kVorgabeStufe);
}

} // namespace tavona::server
