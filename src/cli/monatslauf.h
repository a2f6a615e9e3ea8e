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

// The option's whole number in von..bis, else an `Aufruffehler`.
int Zahlangabe(const Optionen& o, const std::string& name, int von, int bis);

// "M/JJJJ" as the messages name a month.
std::string Monat_Jahr(int monat, int jahr);

// The diary holds the month from its first day in the diary (the 1st, or the
// diary's first day in the month it begins) to its last.
bool Monat_vollstaendig(const net::MyDataInfo& fenster, int monat, int jahr);

// A `Befehlsfehler` unless the year shares at least one day with the diary.
void Jahr_pruefen(const net::MyDataInfo& fenster, int anlage, int jahr);

// Logs on the user of "--benutzer" with the password of "--passwort" (or
// standard input, or asked for) and demands `recht`.
void Anmelden_mit_Recht(Arbeitsplatz& platz, const Optionen& o, Recht recht);

// The same for the right to store month results; a pump station has none
// to store.
void Zum_Speichern_anmelden(Arbeitsplatz& platz, const Optionen& o);

// The run as the settings dialog fills it from the plant's presets.
monat::Berichtslauf Berichtslauf_vorgeben(Arbeitsplatz& platz, int monat, int jahr);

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
