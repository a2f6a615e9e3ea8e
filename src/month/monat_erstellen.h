#pragma once
// `Monat_Erstellen`: one month of the table report, from fetching its data to
// storing its result, and "Alle Monate", the twelve months of a year in one
// unattended run. The window supplies where the log lines, the table and the
// text summary go and how the user is asked to log on.

#include "exchange/tabelle.h"
#include "month/einstellungen_berichtslauf.h"
#include "month/monat_auswerten.h"
#include "month/variablenliste.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavona::monat {

struct Monatserstellung {
    Auswertungsumgebung& auswertung;
    const Variablenliste& variablen;
    austausch::Tabelle& tabelle;
    std::vector<std::string>& textzeilen;
    // The log area of the window.
    std::function<void(const std::string&)> log;
    // Logs on when nobody is, then checks the right "Monatsprotokoll speichern".
    std::function<bool()> darf_speichern = [] { return false; };
    // Without asking: false when the user logged on does not hold that right,
    // so that "Neuen Monatsbericht speichern ?" is not asked in vain.
    std::function<bool()> kann_speichern = [] { return true; };
    // Started "kurz": the template report of the evaluated month, before it is stored.
    std::function<void(const Monatsauswertung&, const InterneVariablen&)> vorlagenbericht = {};
};

struct Erstellter_Monat {
    Monatsauswertung auswertung;
    InterneVariablen werte{};
    bool gespeichert = false; // the result and "MOTXT_" reached the server
};

// The month as the settings of `lauf` ask for it: a month computed afresh is
// stored when the user says so and has the right (a pump station has no
// month result: that is logged instead). With `alle_monate` it is
// part of the unattended year run: computed anew with the automatic
// extraneous water, the evaluation's boxes written to the log, stored at
// once. Only a complete evaluation is ever stored. Nothing when the month
// file could not be read.
std::optional<Erstellter_Monat> Monat_Erstellen(Monatserstellung& e, const Berichtslauf& lauf,
                                                int monat, int jahr, bool alle_monate);

// Months 1..12 of `jahr`, each followed by `details` (the details export);
// months outside the plant's date window are logged and skipped. The log is
// cleared by the caller.
void Alle_Monate_erstellen(Monatserstellung& e, const Berichtslauf& lauf, int jahr,
                           const std::function<void(int monat, const Monatsauswertung&)>& details);

} // namespace tavona::monat
