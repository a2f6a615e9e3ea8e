#pragma once
// One month of one plant evaluated as the monthly report does it, for the
// commands `monat-auswerten` and `monatsbericht`: the plant is loaded, the
// user logged on when the result is to be stored, the month file and the
// stored results fetched, the month evaluated unattended (what the report
// would have asked goes to stderr) and, on request, stored.

#include "cli/arbeitsplatz.h"
#include "month/monat_auswerten.h"

#include <set>
#include <string>

namespace tavona::cli {

class Optionen;

// "--anlage", "--monat", "--jahr", "--benutzer", "--passwort" and the switch
// "--speichern", which every month command takes.
extern const std::set<std::string> kMonatsoptionen;
extern const std::set<std::string> kMonatsschalter;

class Monatslauf {
public:
    // Runs everything; a failure is a `Befehlsfehler`, a faulty option an `Aufruffehler`.
    Monatslauf(Arbeitsplatz& platz, const Optionen& o);
    Monatslauf(const Monatslauf&) = delete;
    Monatslauf& operator=(const Monatslauf&) = delete;

    int Anlage = 0;
    monat::Monatsumgebung mu;
    monat::Berichtslauf lauf;
    monat::Auswertungsumgebung u;
    monat::Monatsauswertung m;
};

} // namespace tavona::cli
