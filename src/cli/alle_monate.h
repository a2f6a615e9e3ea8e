#pragma once
// "monat-auswerten --alle": the months of a year evaluated and stored in one
// unattended run.

#include "cli/arbeitsplatz.h"

namespace tavona::cli {

class Optionen;

// Exit status 0 when every complete month of the year was stored; a failure
// is a `Befehlsfehler`, a faulty option an `Aufruffehler`.
int Alle_Monate(Arbeitsplatz& platz, const Optionen& o);

} // namespace tavona::cli
