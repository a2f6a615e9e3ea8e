#pragma once
// "Übersicht der Bemerkungen": the remarks of the twelve months of a year in
// one document, built on this workstation and never sent.

#include "remarks/bemerkungen.h"
#include "remarks/rtf.h"

#include <vector>

namespace tavona::bemerkung {

struct Jahresuebersicht {
    Rtf_Dokument dokument;
    std::vector<int> Monate;     // the months whose remarks it holds
    std::vector<int> Netzfehler; // the months the server did not answer for
};

// Heading "Bemerkungen des Jahres " + year, then per month with remarks an
// empty line and the month's document, formatting kept, its heading shortened
// to month and year. A month the server does not answer for is reported with
// the message of a failed fetch and left out.
Jahresuebersicht Jahresuebersicht_bauen(Bemerkungsumgebung& u, int jahr);

// The heading of a month document, its first line with text, loses a leading
// "Bemerkungen für ": the month blocks of the overview begin with month and
// year. The operators' own text keeps those words wherever they stand.
void Monatsueberschrift_kuerzen(Rtf_Dokument& monat);

} // namespace tavona::bemerkung
