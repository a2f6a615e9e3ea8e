#pragma once
// "Monatsbericht kurz": the month's figures handed to the report engine. The
// texts are gathered first (`Kurzberichtinhalt_bauen`), so that the window,
// the template designer and the command-line front end lay out the same
// report with `Monatsbericht_kurz`.

#include "month/berichtsliste.h"
#include "month/variablenliste.h"
#include "report/berichtsjob.h"
#include "report/tabellenbericht.h"

#include <string>
#include <utility>
#include <vector>

namespace tavona {
class IniDatei;
}
namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::monat {

struct Berichtslauf;
struct Monatsauswertung;

// Name and text, in the order they are handed over.
using bericht::Textfelder;

struct Kurzberichtinhalt {
    // Every text variable but "Text1", which needs the page count.
    Textfelder Variablen;
    // The rows of ":TT_Frachten", ":TT_Messungen", ":TT_Mess_Ablauf" and ":TT_Einzelwerte".
    std::vector<Textfelder> Frachten, Messungen, Mess_Ablauf, Einzelwerte;
};

struct Kurzberichtquellen {
    const IniDatei& server_ini;
    const IniDatei& limits_ini;
    const katalog::Anlagenkatalog& anlage;
    const Berichtslauf& lauf;
    const Monatsauswertung& auswertung;
    // Names, decimals and display order of the internal variables ...
    const Variablenliste& variablenliste;
    // ... and their values for the month.
    const InterneVariablen& werte;
    const std::vector<Berichtseintrag>& liste;
    char trenner = ',';
};

Kurzberichtinhalt Kurzberichtinhalt_bauen(const Kurzberichtquellen& q);

// "Die Unterzeichner bestätigen ... bis Seite " + seiten + ".".
std::string Kenntnisnahme_Text(int seiten);

// Both phases on a job whose template is set: the variables with the sample
// fields, then the four tables one after another. "Text1" names the number
// of pages the report takes, so the job is laid out again when that number
// is known. The engine's refusals go to `melden`.
void Monatsbericht_kurz(bericht::Berichtsjob& job, const Kurzberichtinhalt& inhalt,
                        const bericht::Fehlermeldung& melden);

} // namespace tavona::monat
