#pragma once
// The road of an annual report from the main window: the annual report
// dialog, what the report fetches from the server, and the report window
// of the chosen form, whose closing stores the year's statistics.
//
//   jahr::Jahresbericht_starten(bearbeitung, jahreseinstellungen_, jahr::Jahresform::Monatswerte);

#include "month/ui/einstellungen_bearbeiten.h"
#include "year/jahresbericht.h"

namespace tavona::jahr {

enum class Jahresform {
    Monatswerte,  // "Jahresbericht mit Monatswerten": the drawn report `TFo_PRT4`
    Tabellarisch, // "Jahresbericht tabellarisch": the grid of `TFo_JahrExport`
    Kurz,         // "Jahresbericht in Kurzform": the grid and the template report
};

// The report with month values switches the moving-minimum method on before
// the dialog shows; the other forms keep the previous choice.
void Jahresbericht_starten(const monat::Einstellungsbearbeitung& b,
                           Jahreseinstellungen& einstellungen, Jahresform form);

} // namespace tavona::jahr
