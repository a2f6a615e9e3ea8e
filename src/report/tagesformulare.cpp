/*
 * Drives the report engine for the daily forms and the daily protocol. The define routine sets the
 * date line and, in phase 1, sample fields. Tagesformulare_drucken then handles each copy in turn:
 * it reads that day if a reader is given, runs phase 2 and starts a page. It prints a row at each
 * group change and one per parameter known to the catalogue. Auswahl_pruefen decides beforehand
 * whether printing goes ahead at all.
 */
#include "report/tagesformulare.h"

#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "core/zahlen.h"
#include "report/randleer.h"
#include "report/tagesvordruck.h"

namespace tavona::bericht {

std::string Zeile_1(double datum) {
    return "Tagesformular für " + Datum_lang(datum);
}

void Tagesformulare_definieren(Berichtsjob& job, const Formularlauf& lauf, int phase,
                               double datum) {
    job.Definition_beginnen();
    job.Variable("Zeile_1", Zeile_1(datum));
    // Only phase 1 declares the row fields, with sample values. Later phases set just the date
    // line.
    if (phase == 1) {
        DefineTextFields(job, "Param_Name", "Zulauf", lauf.melden);
        DefineTextFields(job, "Param_Einheit", "m³/Tag", lauf.melden);
        DefineTextFields(job, "Param_Wert", "123456,78", lauf.melden);
    }
}

bool Auswahl_pruefen(Dialoge& dialoge, const Eintragsliste& liste, int katalogwerte) {
    if (liste.leer()) {
        dialoge.meldung("Sie haben keine Parameter ausgewählt !");
        return false;
    }
    // With fewer entries than catalogue values, the user's answer decides. With as many or more,
    // printing goes ahead without asking.
    if (int(liste.Eintraege.size()) < katalogwerte) {
        return dialoge.frage("Sie haben nicht alle Parameter ausgewählt. Trotzdem drucken ?");
    }
    return true;
}

namespace {

void Zeilen_des_Tages(Berichtsjob& job, const Formularlauf& lauf, const Tagessatz* satz) {
    // Starting at -1 gives the first entry a group row, unless its group is itself -1.
    int gruppe = -1;
    for (const Protokolleintrag& e : lauf.liste.Eintraege) {
        if (e.Gruppe != gruppe) {
            gruppe = e.Gruppe;
            DefineTextFields(job, "Param_Name", ohne_Randleer(lauf.katalog.gruppe(gruppe).Name),
                             lauf.melden);
            // A group row shows asterisks in the unit column.
            DefineTextFields(job, "Param_Einheit", "*******", lauf.melden);
            // The group row carries no value, not the one of the row before.
            DefineTextFields(job, "Param_Wert", "", lauf.melden);
            job.Zeile_drucken();
        }
        const auto* eintrag = lauf.katalog.eintrag_von(e.Index);
        if (!eintrag) {
            // An entry missing from the catalogue prints no row, although its group row may
            // already be out.
            continue;
        }
        DefineTextFields(job, "Param_Name", ohne_Randleer(eintrag->Name), lauf.melden);
        DefineTextFields(job, "Param_Einheit", ohne_Randleer(eintrag->Einheit), lauf.melden);
        // For blank forms there is no day, so Param_Wert keeps the empty text from the group row.
        if (satz) {
            const double w = satz->wert(e.Index);
            // A missing value prints as a single space; anything else is formatted with 2 decimals
            // and the run's separator.
            DefineTextFields(job, "Param_Wert",
                             ist_Fehlwert(w) ? " " : Zahl_formatieren(w, 2, lauf.Dezimaltrenner),
                             lauf.melden);
        }
        job.Zeile_drucken();
    }
}

} // namespace

bool Tagesformulare_drucken(Berichtsjob& job, const Formularlauf& lauf) {
    // Rows go to the parameter table; the dummy table stays off.
    job.Tabelle_aktivieren(":TT_Parameter", true);
    job.Tabelle_aktivieren(":T_Dummy", false);
    double datum = lauf.Startdatum;
    // Each copy is the next calendar day after the start date, so 3 copies from day d cover d, d+1
    // and d+2.
    for (int kopie = 0; kopie < lauf.Anzahl; ++kopie, datum += 1.0) {
        std::optional<Tagessatz> satz;
        if (lauf.Tag) {
            satz = lauf.Tag(datum);
            if (!satz) {
                // A day that cannot be read ends the run with false; pages already started for
                // earlier copies remain.
                return false;
            }
        }
        Tagesformulare_definieren(job, lauf, 2, datum);
        job.Seite();
        Zeilen_des_Tages(job, lauf, satz ? &*satz : nullptr);
    }
    return true;
}

} // namespace tavona::bericht
