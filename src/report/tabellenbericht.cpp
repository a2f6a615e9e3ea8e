/*
 * Runs a template report. Each run starts the definition, sets the variables, "Text1" and the
 * sample fields, then prints the rows of each table while only that table is active. The first run
 * assumes one page. If the engine then reports a different page count, the template is set again
 * and the whole run repeats with that count.
 */
#include "report/tabellenbericht.h"

namespace tavona::bericht {
namespace {

void Felder_setzen(Berichtsjob& job, const Textfelder& felder, const Fehlermeldung& melden) {
    for (const auto& [name, text] : felder)
        DefineTextFields(job, name, text, melden);
}

void Lauf(Berichtsjob& job, const Tabellenbericht& b, int seiten, const Fehlermeldung& melden) {
    job.Definition_beginnen();
    for (const auto& [name, text] : b.variablen)
        job.Variable(name, text);
    job.Variable("Text1", b.text1(seiten));
    Felder_setzen(job, b.musterfelder, melden);
    // Every table is switched off before the page starts, so only the table being filled prints
    // its rows.
    for (const auto& t : b.tabellen)
        job.Tabelle_aktivieren(t.name, false);
    job.Seite();
    // One table at a time, each below the one before.
    for (const auto& t : b.tabellen) {
        job.Tabelle_aktivieren(t.name, true);
        for (const auto& zeile : *t.zeilen) {
            Felder_setzen(job, zeile, melden);
            job.Zeile_drucken();
        }
        job.Tabelle_aktivieren(t.name, false);
    }
}

} // namespace

void Tabellenbericht_drucken(Berichtsjob& job, const Tabellenbericht& bericht,
                             const Fehlermeldung& melden) {
    Lauf(job, bericht, 1, melden);
    // Any count other than exactly 1, including 0, triggers the second run.
    if (const int seiten = job.Seitenzahl(); seiten != 1) {
        job.Vorlage_setzen(job.Vorlage());
        Lauf(job, bericht, seiten, melden);
    }
}

} // namespace tavona::bericht
