#pragma once
// The daily protocol and the blank daily forms through the report engine:
// one row per group and per selected parameter, one form per day from the
// start date, the date line "Zeile_1" in every page head.

#include "core/tagessatz.h"
#include "report/berichtsjob.h"
#include "report/eintragsliste.h"

#include <functional>
#include <optional>

namespace tavona {
class Dialoge;
}
namespace tavona::katalog {
class Katalog;
}

namespace tavona::bericht {

struct Formularlauf {
    const katalog::Katalog& katalog;
    const Eintragsliste& liste;
    double Startdatum = 0.0;
    int Anzahl = 1;
    // The day's values for the protocol; empty for blank forms. Nothing when
    // the day could not be read.
    std::function<std::optional<Tagessatz>(double)> Tag;
    char Dezimaltrenner = ',';
    Fehlermeldung melden{};
};

// "Tagesformular für " + the date in the long format.
std::string Zeile_1(double datum);

// The define routine: phase 1 declares sample fields, phase 2 real values only.
void Tagesformulare_definieren(Berichtsjob& job, const Formularlauf& lauf, int phase, double datum);

// Before printing: nothing selected is refused; fewer than `katalogwerte`
// selected asks whether to print anyway. False cancels the print.
bool Auswahl_pruefen(Dialoge& dialoge, const Eintragsliste& liste, int katalogwerte);

// Phase 2 and the rows of every copy. False when a day could not be read.
bool Tagesformulare_drucken(Berichtsjob& job, const Formularlauf& lauf);

} // namespace tavona::bericht
