/*
 * Test data flows from record builders and an INI-text generator into the fake server's file map
 * for plant "@_ANL1". The fixture then gives the loader one Katalogumgebung built from its own
 * session, fake server, scripted dialogs, clock, log and three settings files. It also returns the
 * log without time stamps for comparison. The environment is declared after every member it is
 * built from, and C++ initialises members in declaration order, so that order has to stay.
 */
#pragma once
// A plant for the catalogue tests: program folder, settings files, a fake
// server holding the plant's files, scripted boxes and the log.

#include "catalogue/anlagenkatalog.h"
#include "catalogue/katalogsatz.h"
#include "catalogue/katalogumgebung.h"
#include "catalogue/satzfolge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tavona::test {

// Defaults: the name "Wert <index>" when none is given, and the unit "mg/l". Index and group are
// converted to 16-bit fields, so values outside those ranges wrap.
inline katalog::Katalogsatz Satz(int index, int gruppe, std::string name = "",
                                 std::string formel = "") {
    katalog::Katalogsatz s;
    s.Index = std::uint16_t(index);
    s.Gruppe = std::int16_t(gruppe);
    s.Name = name.empty() ? "Wert " + std::to_string(index) : std::move(name);
    s.Einheit = "mg/l";
    s.Formel = std::move(formel);
    return s;
}

// The bytes of a name file as the program's own writer produces them, so the test data uses the
// same format the program writes.
inline std::string XNAM32(const std::vector<katalog::Katalogsatz>& saetze) {
    return katalog::Saetze_schreiben(saetze);
}

// Every index role key present: 0 (not used), minimum and total inflow
// configured (56, 61), so that a plant loads without configuration messages;
// `werte` sets other keys ("MesAbl1" → 36).
inline std::string Vollstaendige_Rollen(const std::map<std::string, int>& werte = {}) {
    std::string ini;
    std::string sektion;
    // Walks every role group in order and writes a section header only when the section changes,
    // so consecutive groups of one section share a header.
    for (int g = 0; g < limits_ini::kRollengruppen; ++g) {
        const auto art = limits_ini::Rollenart_von(limits_ini::Rollengruppe(g));
        if (sektion != art.sektion)
            ini += "[" + (sektion = art.sektion) + "]\r\n";
        for (int zeile = 1; zeile <= art.zeilen; ++zeile) {
            const std::string name = art.praefix + std::to_string(zeile);
            const auto gesetzt = werte.find(name);
            const int wert = gesetzt != werte.end() ? gesetzt->second
                             : name == "Zulauf1"    ? 56
                             : name == "Zulauf3"    ? 61
                                                    : 0;
            // Each line ends in CR LF, like the other INI texts written by these tests.
            ini += name + "=" + std::to_string(wert) + "\r\n";
        }
    }
    return ini;
}

class KatalogAnlage : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    Sitzung sitzung = Testsitzung(tmp, Datum_kodieren(2024, 3, 15));
    FakeServer server{tmp.pfad()};
    SkriptDialoge dialoge;
    FesteUhr uhr{Datum_kodieren(2024, 3, 15)};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei tavona_ini{tmp / "TAVONA.INI"};
    Einstellungsdatei server_ini{tmp / "SERVER.INI"};
    Einstellungsdatei limits_ini{tmp / "LIMITS.INI"};
    katalog::Katalogumgebung u{sitzung,    server,     dialoge,    protokoll,
                               tavona_ini, server_ini, limits_ini, uhr};
    katalog::Anlagenkatalog ziel;

    // The fake server's file map for plant "@_ANL1". Tests put the plant's files here by name
    // before a load.
    std::map<std::string, std::string>& anlage() { return server.dateien["@_ANL1"]; }

    // Log lines without their time stamps.
    std::vector<std::string> protokolltexte() const {
        std::vector<std::string> texte;
        for (const auto& zeile : protokoll.zeilen()) {
            // The text of a log line follows " > ". A line without that marker is kept whole.
            const auto pfeil = zeile.find(" > ");
            texte.push_back(pfeil == std::string::npos ? zeile : zeile.substr(pfeil + 3));
        }
        return texte;
    }
};

} // namespace tavona::test
