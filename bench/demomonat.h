/*
 * Builds, in its constructor, a self-contained month workstation for the benchmarks. It writes the
 * demo plant's LIMITS.INI into the temporary folder, loads catalogue, plant values and indices
 * from it, and writes the March 2024 month file from generated weather and days. Members are
 * constructed in declaration order before the constructor body runs, so the folder, session,
 * server, dialogs, clock and log exist before the two environments that are built from them.
 * JaDialoge lets evaluations run without waiting for an operator.
 */
#pragma once
// A month of the demo plant "Musterstadt" (March 2024) as a workstation holds
// it before the monthly report: its catalogue, LIMITS.INI and the local month
// file in a temporary program folder, and the environment the evaluation
// takes. Every question is confirmed, as by an operator who accepts the
// proposed extraneous-water share.

#include "catalogue/anlagenkatalog.h"
#include "catalogue/anlagenwerte.h"
#include "catalogue/indizes.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "month/monat_auswerten.h"
#include "server/demo_katalog.h"
#include "server/demo_klaerwerk.h"
#include "server/demo_limits.h"
#include "server/demo_wetter.h"
#include "server/formelkatalog.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/temp_verzeichnis.h"

namespace tavona::bench {

class JaDialoge : public Dialoge {
public:
    void meldung(const std::string&) override {}
    void warnung(const std::string&) override {}
    bool frage(const std::string&) override { return true; }
    Antwort frage3(const std::string&) override { return Antwort::Ja; }
    std::optional<std::string> eingabe(const std::string&, const std::string&,
                                       const std::string& vorgabe) override {
        return vorgabe;
    }
};

struct Demomonat {
    Demomonat() {
        const server::demo::Demokatalog k = server::demo::Katalog_Musterstadt();
        const std::string limits_text = server::demo::Limits_Musterstadt(k);
        // The text goes to the path that the member `limits` names, and Anlagenwerte_lesen and
        // Indizes_lesen below read through `limits`, so the file must be written first.
        test::datei_schreiben(tmp / "LIMITS.INI", limits_text);
        sitzung.Programmverzeichnis = tmp.pfad();
        sitzung.Anlagenkennung = "@_ANL1";
        anlage.katalog = server::Formelkatalog(k.XNAM32(), k.XGRUP(), limits_text);
        // Plant values, then indices into `anlage.rollen`, then the measuring basis derived from
        // those roles: each step uses what the one before filled in.
        anlage.anlage = katalog::Anlagenwerte_lesen(limits, dialoge, false);
        katalog::Indizes_lesen(limits, anlage.anlage, anlage.rollen, dialoge, protokoll);
        anlage.Messbasis = katalog::Messbasis(anlage.rollen);

        // Day number of 1 March 2024; the weather series runs from it to 30 days later.
        const auto beginn = std::int64_t(Datum_kodieren(2024, 3, 1));
        const auto wetter = server::demo::Wetterreihe(beginn, beginn + 30, 42);
        std::string monat;
        for (const auto& tag : server::demo::Tage_Musterstadt(k, anlage.katalog, wetter))
            monat += tag.schreiben();
        // The name is built from host, plant code, month and year, so the month and year set below
        // must match the 3 and 2024 used here.
        test::datei_schreiben(tmp / monat::Monatsdatei_Name("localhost", "@_ANL1", 3, 2024), monat);
        lauf.Jahr = 2024;
        lauf.Monat = 3;
    }

    // tmp is declared first because the server, log and both settings files take its path; mu and
    // u come last because they are built from the members above them.
    test::TempVerzeichnis tmp;
    Sitzung sitzung;
    test::FakeServer server{tmp.pfad()};
    JaDialoge dialoge;
    FesteUhr uhr{Datum_kodieren(2024, 4, 2)};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei tavona_ini{tmp / "TAVONA.INI"};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    katalog::Anlagenkatalog anlage;
    monat::Monatsumgebung mu{sitzung, server, dialoge, protokoll, tavona_ini, uhr};
    monat::Auswertungsumgebung u{mu, limits, anlage};
    monat::Berichtslauf lauf;
};

} // namespace tavona::bench
