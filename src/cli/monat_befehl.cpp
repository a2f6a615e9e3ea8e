// "tavona-cli monat-auswerten": the monthly evaluation of the report
// "Monatsbericht" without windows, as text or JSON on stdout. With
// --speichern the month result and "MOTXT_" go to the server as the report
// window stores them; with --alle every complete month of the year is
// evaluated and stored.

#include "cli/alle_monate.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/monatsausgabe.h"
#include "cli/monatslauf.h"

#include <iostream>

namespace tavona::cli {

int Monat_auswerten(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    auto schalter = kMonatsschalter;
    schalter.insert({"--json", "--alle"});
    const Optionen o(args, kMonatsoptionen, schalter);
    if (o.schalter("--alle"))
        return Alle_Monate(platz, o);
    const Monatslauf l(platz, o);
    const Monatsausgabe ausgabe{l.Anlage, l.lauf.Monat, l.lauf.Jahr, platz.anlage, l.m};
    std::cout << (o.schalter("--json") ? Monat_als_Json(ausgabe).schreiben() + "\n"
                                       : Monat_als_Text(ausgabe));
    return std::cout.flush() ? 0 : 1;
}

} // namespace tavona::cli
