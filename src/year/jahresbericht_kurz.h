#pragma once
// "Jahresbericht in Kurzform": the annual figures handed to the report
// engine. The texts are gathered first (`Jahreskurzinhalt_bauen`), so that
// the window, the template designer and tavona-cli lay out the same report
// with `Jahresbericht_kurz`.

#include "month/monatsbericht_kurz.h"
#include "report/berichtsjob.h"
#include "year/jahresblatt.h"

#include <vector>

namespace tavona::jahr {

using monat::Textfelder;

struct Jahreskurzinhalt {
    // Every text variable but "Text1", which needs the page count.
    Textfelder Variablen;
    // The rows of ":TT_Bescheidswerte", ":TT_Fremdwasser", ":TT_FremdwasserQuer"
    // and ":TT_Jahresparameter".
    std::vector<Textfelder> Bescheidswerte, Fremdwasser, FremdwasserQuer, Jahresparameter;
};

Jahreskurzinhalt Jahreskurzinhalt_bauen(const Jahresblattquellen& q);

// Both phases on a job whose template is set, then again when "Text1" must
// name another page count. The engine's refusals go to `melden`.
void Jahresbericht_kurz(bericht::Berichtsjob& job, const Jahreskurzinhalt& inhalt,
                        const bericht::Fehlermeldung& melden);

} // namespace tavona::jahr
