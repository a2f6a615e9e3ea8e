#pragma once
// The road of a monthly report from the main window: the run settings
// dialog, the month file, the overview list and the stored results, the
// report window, and storing the month's result after it closed.
//
//   monat::Monatsbericht_lang(bearbeitung, lauf_);

#include "month/einstellungen_berichtslauf.h"
#include "month/ui/einstellungen_bearbeiten.h"

namespace tavona::monat {

// "Monatsbericht mit Einzelwerten": the drawn report `TFo_MoPrt`.
void Monatsbericht_lang(const Einstellungsbearbeitung& b, Berichtslauf& lauf);
// "Monatsbericht in Kurzform": the template report of `TFo_Monatsberichte`.
void Monatsbericht_kurz(const Einstellungsbearbeitung& b, Berichtslauf& lauf);
// "Monatsbericht tabellarisch": `TFo_Monatsberichte` for the user's months.
void Monatsbericht_tabellarisch(const Einstellungsbearbeitung& b, Berichtslauf& lauf);

// The report chooser's way to a monthly report: it switches "Monatsberichte
// speichern" on before the settings dialog shows (the menu entries leave the
// previous choice). Saving still needs the right "Monatsprotokoll speichern".
//   chooser entry: monat::Monatsbericht_lang(b, monat::Aus_Berichtsauswahl(lauf_));
Berichtslauf& Aus_Berichtsauswahl(Berichtslauf& lauf);

} // namespace tavona::monat
