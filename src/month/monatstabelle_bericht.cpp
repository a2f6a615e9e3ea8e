/*
 * Prints one month of the table report through a report job. It feeds the variable name, unit and
 * value of each filled table row into the three "Var_" text fields. The fields are first defined
 * with sample texts before the page starts. Each row then refills them and prints one line of the
 * ":TT_Variablen" table.
 */
#include "month/monatstabelle_bericht.h"

namespace tavona::monat {
namespace {

constexpr const char* kTabelle = ":TT_Variablen";

void Felder(bericht::Berichtsjob& job, const std::string& name, const std::string& einheit,
            const std::string& wert, const bericht::Fehlermeldung& melden) {
    bericht::DefineTextFields(job, "Var_Name", name, melden);
    bericht::DefineTextFields(job, "Var_Einheit", einheit, melden);
    bericht::DefineTextFields(job, "Var_Wert", wert, melden);
}

} // namespace

void Monatstabelle_drucken(bericht::Berichtsjob& job, const austausch::Tabelle& tabelle, int monat,
                           const Tabellenkopf& kopf, const bericht::Fehlermeldung& melden) {
    job.Definition_beginnen();
    job.Variable("Zeitraum", kopf.Zeitraum);
    job.Variable("Betreiber_Klärwerk", kopf.Anlagenzeile);
    // The fields are set up once with sample texts before the page begins, and the rows then
    // refill the same fields.
    Felder(job, "Name", "Einheit", "0,00", melden);
    job.Seite();
    job.Tabelle_aktivieren(kTabelle, true);
    const int spalte = monat + 1;
    // Row 0 holds the month names, so printing starts at row 1. Rows without a name are skipped,
    // and so is every row when the month's column lies beyond the table.
    for (int zeile = 1; zeile < tabelle.Zeilen(); ++zeile) {
        if (tabelle.zelle(zeile, 0).empty() || spalte >= tabelle.Spalten())
            continue;
        Felder(job, tabelle.zelle(zeile, 0), tabelle.zelle(zeile, 1), tabelle.zelle(zeile, spalte),
               melden);
        job.Zeile_drucken();
    }
    // The table is switched off again after the last line, whether or not any row was printed.
    job.Tabelle_aktivieren(kTabelle, false);
}

} // namespace tavona::monat
