#pragma once
// A workstation of the demo server with what the monthly report windows
// work with: the month environment, the evaluation environment and a run.

#include "catalogue_ui/demo_arbeitsplatz.h"
#include "month/monat_auswerten.h"

#include <cstdint>

namespace tavona::test {

struct Monatsplatz {
    Demoarbeitsplatz a;
    monat::Monatsumgebung mu{a.sitzung, a.verbindung, a.dialoge, a.protokoll, a.tavona_ini, a.uhr};
    monat::Auswertungsumgebung au{mu, a.limits_ini, a.anlage};
    monat::Berichtslauf lauf;

    explicit Monatsplatz(std::uint16_t port) : a(port) {}
    // The plant manager logged on (saving reports needs the right), plant 1
    // loaded; the run set to `monat` of `jahr`.
    bool laden(int monat, int jahr) {
        lauf.Monat = monat;
        lauf.Jahr = jahr;
        return a.anmelden("BETRIEBSLEITER", "LEITUNG") && a.laden() == katalog::Ladestatus::Erfolg;
    }
};

} // namespace tavona::test
