#pragma once
// A small plant written through the protocol for the tavona-cli month tests:
// February 2024 of plant 1 "Nord", whose figures are worked out by hand in
// the tests. `Nord_anlegen` stores its catalogue, groups, LIMITS.INI and two
// users (Meier, level 1, "M1"; Schulz, level 3, "S1") and writes the 29 days.

#include "arbeitsplatz.h"
#include "catalogue/katalog.h"
#include "catalogue/katalogsatz.h"
#include "catalogue/satzfolge.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/tagessatz.h"
#include "testserver.h"

#include <QtTest>

#include <map>
#include <string>
#include <vector>

namespace tavona::test::nord {

// The plant's parameters: weather key, inflow minimum (l/s), maximum (l/s)
// and total (m³/d), effluent BSB, influent BSB load, a temperature.
constexpr int kWetter = 1, kZulauf1 = 10, kZulauf2 = 11, kZulauf3 = 12;
constexpr int kBSB_Ablauf = 20, kBSB_Fracht = 30, kTemperatur = 40;

inline katalog::Katalogsatz Satz(int index, const std::string& name, const std::string& einheit,
                                 double oben, int dezimalen) {
    katalog::Katalogsatz s;
    s.Index = std::uint16_t(index);
    s.Gruppe = katalog::ist_reserviert(index) ? 2 : 1;
    s.Name = name;
    s.Einheit = einheit;
    s.Eingabe_oben = 1e9;
    s.Warnung_oben = oben;
    s.Stellen = 8;
    s.Dezimalen = std::uint8_t(dezimalen);
    return s;
}

inline std::string XNAM32() {
    std::vector<katalog::Katalogsatz> saetze = {
        Satz(kWetter, "Wetter", "-", 7, 0),
        // Quotes and a backslash travel escaped in the JSON.
        Satz(kZulauf1, "Zulauf \"min.\" \\", "l/s", 1e9, 1),
        Satz(kZulauf2, "Zulauf max.", "l/s", 1e9, 1),
        Satz(kZulauf3, "Zulaufmenge", "m³/d", 1e9, 0),
        // The catalogue's upper limit 15; the permit limit 25 decides.
        Satz(kBSB_Ablauf, "BSB Ablauf", "mg/l", 15, 1),
        Satz(kBSB_Fracht, "BSB-Fracht Zulauf", "kg/d", 1e9, 1),
        Satz(kTemperatur, "Temperatur", "°C", 40, 1),
    };
    for (int i = 181; i <= 189; ++i)
        saetze.push_back(Satz(i, "Jahreswert", "-", 1e9, 0));
    return katalog::Saetze_schreiben(saetze);
}

inline std::string LIMITS() {
    const std::map<std::string, int> rollen = {{"Zulauf1", kZulauf1},
                                               {"Zulauf2", kZulauf2},
                                               {"Zulauf3", kZulauf3},
                                               {"MesAbl1", kBSB_Ablauf},
                                               {"FraZul1", kBSB_Fracht}};
    std::string ini = "[Anlage]\r\nAusbaugroesse=20000\r\n"
                      "[Jahresbericht]\r\nBSB-Limit=25\r\n";
    std::string sektion;
    for (int g = 0; g < limits_ini::kRollengruppen; ++g) {
        const auto art = limits_ini::Rollenart_von(limits_ini::Rollengruppe(g));
        if (sektion != art.sektion)
            ini += "[" + (sektion = art.sektion) + "]\r\n";
        for (int zeile = 1; zeile <= art.zeilen; ++zeile) {
            const std::string name = art.praefix + std::to_string(zeile);
            const auto r = rollen.find(name);
            ini += name + "=" + std::to_string(r == rollen.end() ? 0 : r->second) + "\r\n";
        }
    }
    return ini;
}

// February 2024 (1.2. is a Thursday). Dry weather on Monday 5. to Thursday
// 8. and Saturday 10., no weather key on the 29th, rain on the other days.
struct Trockentag {
    int tag;
    double min, menge;
};
constexpr Trockentag kTrocken[] = {
    {5, 22, 3000}, {6, 20, 3100}, {7, 20, 3456}, {8, 25, 3200}, {10, 18, 2800}};

inline Tagessatz Februartag(int tag) {
    Tagessatz satz = Tagessatz::leer({2024, 2, tag});
    satz.setze(kZulauf1, 30);
    satz.setze(kZulauf3, 5000);
    if (tag < 29)
        satz.setze(kWetter, 3);
    for (const auto& t : kTrocken)
        if (t.tag == tag) {
            satz.setze(kWetter, 1);
            satz.setze(kZulauf1, t.min);
            satz.setze(kZulauf3, t.menge);
        }
    const double bsb[] = {10, 20, 26, 14};
    if (tag <= 4)
        satz.setze(kBSB_Ablauf, bsb[tag - 1]);
    if (tag <= 20)
        satz.setze(kBSB_Fracht, tag <= 10 ? 600 : 660);
    satz.setze(kTemperatur, 1.5 * tag);
    return satz;
}

inline void Nord_anlegen(Testserver& server) {
    server.datei_ablegen(1, "XNAM32.TVW", XNAM32());
    server.datei_ablegen(1, "XGRUP.TVW", "1,Betrieb\r\n2,JAHRESBERICHT\r\n");
    server.datei_ablegen(1, "LIMITS.INI", LIMITS());
    server.verwaltung({"benutzer-anlegen", "Meier", "--stufe", "1", "--passwort", "M1"});
    server.verwaltung({"benutzer-anlegen", "Schulz", "--stufe", "3", "--passwort", "S1"});
    Arbeitsplatz a(server.port());
    QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
    QVERIFY(a.laden(kNord));
    for (int tag = 1; tag <= 29; ++tag) {
        a.daten().Empfangssatz = Februartag(tag);
        QVERIFY(a.verbindung.DatenSpeichern(kNord, Datum_kodieren(2024, 2, tag)));
    }
}

} // namespace tavona::test::nord
