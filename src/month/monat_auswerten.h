#pragma once
// The monthly evaluation: one pass over the month file of the current plant
// that yields the statistics of every parameter, the dry-weather figures and
// the extraneous-water share, loads, population equivalents, stages and the
// month result record. The monthly report window, the table report and the
// command-line front end all call it with their own environment.

#include "month/einstellungen_berichtslauf.h"
#include "month/fremdwasser.h"
#include "month/monat_einlesen.h"
#include "month/monatsdatei.h"
#include "month/monatsergebnis.h"
#include "month/monatsfrachten.h"
#include "month/parameterstatistik.h"

#include <functional>
#include <string>

namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::monat {

struct Variablenliste;

struct Auswertungsumgebung {
    // Process state, server, boxes, log, TAVONA.INI and clock.
    Monatsumgebung& monat;
    // The current plant's LIMITS.INI in the program folder.
    Einstellungsdatei& limits_ini;
    const katalog::Anlagenkatalog& anlage;
    // The choice window of the decisive dry-weather day; none: never shown.
    Fremdwasserwahl* wahl = nullptr;
    // All months of a year in one go: nothing is asked, the choice window is
    // not shown, and what would have been asked goes to `lauflog`.
    bool unbeaufsichtigt = false;
    std::function<void(const std::string&)> lauflog = {};
};

struct Monatsauswertung {
    bool Fehler = false;
    // The result came from the stored record of the month.
    bool aus_Bericht = false;
    MonBuf tage;
    int gelesene_Tage = 0;
    PtStatRec Statistik;
    Trockenwetter TW;
    Messungstabelle Messungen;
    int Tage_mit_Zulauf = 0;
    Fremdwasserergebnis Fremdwasser;
    monat::Frachten Frachten;
    monat::Messmittel Messmittel;
    Monatsergebnis Ergebnis; // built anew for every evaluation
};

// "Monatsbericht": the pump-station evaluation for a pump station, the full
// one otherwise.
Monatsauswertung Monatsbericht_auswerten(Auswertungsumgebung& u, const Berichtslauf& lauf);

// The full evaluation, in memory; a failed one has `Fehler` set and is not
// to be shown or stored.
Monatsauswertung Monat_Auswerten(Auswertungsumgebung& u, const Berichtslauf& lauf);

// "MOTXT_" and "IntVarDat_" (named by the server's variable list) of a full
// evaluation into the program folder (failures are logged), before they are
// sent with the month result.
void Monatsdateien_schreiben(Auswertungsumgebung& u, const Berichtslauf& lauf,
                             const Monatsauswertung& m, const Variablenliste& variablen);

// Statistics only, with the catalogue's warning limits for every parameter.
Monatsauswertung Pumpe_Auswerten(Auswertungsumgebung& u, const Berichtslauf& lauf);

} // namespace tavona::monat
