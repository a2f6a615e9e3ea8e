/*
 * Sets up a fixture that stores month results and month text files for plant "@_ANL1" on a fake
 * server, then runs the performance comparison over a month period with the fixture's limits and
 * options. Monatstext renders the seven tab-separated lines the month text parser reads. Tests
 * call speichern for each month of the period, adjust optionen or the dialog answers, then call
 * erstellen. They then inspect the server commands, the dialog texts and the written file.
 */
#pragma once
// A workstation for the performance comparison's tests: a server that keeps
// month results and "MOTXT_" files of plant 1, the scripted boxes and
// LIMITS.INI in a temporary folder.

#include "core/dateien.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "core/zahlen.h"
#include "month/monatsdatei.h"
#include "month/monatsergebnis.h"
#include "month/monatstext.h"
#include "performance/leistung_erstellen.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tavona::test {

// The lines of a "MOTXT_" file: per parameter BSB .. N-ges the influent mean
// and count and the pre-clarification mean and count, and the energy figures.
struct Monatstext {
    // Indexed 0..6 in the order of tags 20..26 written by text(). Everything is zero by default,
    // so a default Monatstext is a valid file with no measurements.
    std::array<double, 7> zulauf{}, vorklaerung{};
    std::array<int, 7> zulauf_anzahl{}, vorklaerung_anzahl{};
    // Kept as text so a test can supply a value that is no number, such as "kaputt".
    std::string strom_gesamt = "0,00", strom_bio = "0,00";

    // Each value line is its label followed by seven tag/value pairs with tag 20 + index. Means go
    // through Zahl_formatieren with 2 places and ','; counts are written as int. The effluent line
    // repeats the influent means, and the measurement count is fixed at 30.
    std::string text() const {
        const auto zeile = [](const char* anfang, const auto& werte, bool mittel) {
            std::string z = anfang;
            for (std::size_t j = 0; j < 7; ++j)
                z += "\t" + std::to_string(20 + j) + "\t" +
                     (mittel ? Zahl_formatieren(double(werte[j]), 2, ',')
                             : std::to_string(int(werte[j])));
            return z + "\r\n";
        };
        return zeile("Zulauf-Mittel_[mg/l]", zulauf, true) +
               zeile("Abl.Vorklär.Mit_[mg/l]", vorklaerung, true) +
               zeile("Ablauf-Mittel_[mg/l]", zulauf, true) +
               zeile("Zulauf-Anzahl", zulauf_anzahl, false) +
               zeile("Abl.Vorklär.-Anz.", vorklaerung_anzahl, false) + "Zulauf-Messungen\t30\r\n" +
               "Strom_Gesamt/Bio\t60\t" + strom_gesamt + "\t61\t" + strom_bio + "\r\n";
    }
};

class Leistungsarbeitsplatz : public ::testing::Test {
protected:
    // Each member below uses tmp or an earlier member, and members are initialised in declaration
    // order, so this order must stay.
    TempVerzeichnis tmp;
    Sitzung sitzung = Testsitzung(tmp, Datum_kodieren(2025, 3, 10));
    FakeServer server{tmp.pfad()};
    SkriptDialoge dialoge;
    // Frozen at the moment the fixture is built.
    FesteUhr uhr{Systemuhr().jetzt()};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei ini{tmp / "TAVONA.INI"};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    monat::Monatsumgebung u{sitzung, server, dialoge, protokoll, ini, uhr};
    limits_ini::Grenzwerte grenzwerte{.BSB = 25, .CSB = 90, .NGes = 18, .NH4 = 10, .P = 2};
    leistung::Leistungsoptionen optionen;

    // Keys the result by the first of the month and the text by its month file name; a second call
    // for the same month overwrites both.
    void speichern(int monat, int jahr, const monat::Monatsergebnis& e, const Monatstext& t = {}) {
        server.monatsergebnisse["@_ANL1"][Datum_kodieren(jahr, monat, 1)] =
            monat::Monatsergebnis_schreiben(e);
        server.dateien["@_ANL1"][monat::Monatstext_Dateiname(monat, jahr)] = t.text();
    }

    // Returns no value when the run stops early, such as on a wrong period. optionen is read at
    // call time, so tests set it before calling.
    std::optional<leistung::Erstellung> erstellen(int von_monat, int von_jahr, int bis_monat,
                                                  int bis_jahr) {
        return leistung::Leistungsvergleich_erstellen(
            u, limits, grenzwerte, {von_monat, von_jahr, bis_monat, bis_jahr}, optionen);
    }
};

} // namespace tavona::test
