/*
 * Runs the daily protocol or the blank daily forms from start to end: ask for date and count,
 * build the entry list, define the forms on a measuring canvas, fetch the template, check the
 * selection, fill the job and then either write a PDF file or show the preview. Every refusal or
 * failure along the way returns false.
 */
#include "report/ui/tagesformulare_lauf.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "report/pdf_vorschlag.h"
#include "report/protokolltag.h"
#include "report/qt/bericht_pdf.h"
#include "report/qt/messleinwand.h"
#include "report/tagesformulare.h"
#include "report/ui/druckoptionen_dialog.h"
#include "report/ui/startdatum_dialog.h"
#include "report/ui/vorlagenwahl.h"
#include "report/ui/vorschau_fenster.h"

#include <optional>
#include <variant>

namespace tavona::bericht {

namespace {

const QString kTitel = QStringLiteral("Vordruck einrichten");

} // namespace

bool Tagesprotokoll_LL(const Formularumgebung& u, Formularart art, QWidget* eltern,
                       const QString& pdf) {
    const bool protokoll = art == Formularart::Tagesprotokoll;
    double datum = u.sitzung.aktuelles_Datum;
    int anzahl = 1;
    // A run with a PDF path asks nothing and uses the session date with one form.
    if (pdf.isEmpty()) {
        u.dialoge.meldung(protokoll ? "Das Tagesprotokoll wird gedruckt.\r\nWählen Sie im "
                                      "nächsten Dialog das Datum."
                                    : "Leere Tagesformulare werden für Sie gedruckt.\r\nWählen "
                                      "Sie im nächsten Dialog das Startdatum und die Anzahl.");
        TFo_SDat dialog(datum, !protokoll, eltern);
        dialog.exec();
        if (dialog.Anzahl() == 0) {
            return false;
        }
        datum = dialog.Datum();
        // The protocol always covers one day, whatever the count box holds.
        anzahl = protokoll ? 1 : dialog.Anzahl();
    }

    const Eintragsliste liste = Eintragsliste_bauen(u.anlage.katalog);
    const auto melden = [&](const std::string& s) { u.dialoge.meldung(s); };
    Formularlauf lauf{u.anlage.katalog, liste, datum, anzahl, {}, u.sitzung.Dezimaltrenner, melden};
    if (protokoll) {
        // Only the protocol reads the stored values of a day; the blank forms leave Tag empty.
        lauf.Tag = [&](double tag) { return Tag_lesen(u.server, u.sitzung.Anlagenkennung, tag); };
    }
    const Messleinwand mass;
    Berichtsjob job(mass.leinwand());
    // The forms are defined on a measuring canvas before the template is known.
    Tagesformulare_definieren(job, lauf, 1, datum);

    // The ask flag lets the user pick the template and set the printer; a
    // run that writes a PDF file asks nothing.
    const bool abfrage = pdf.isEmpty() && u.tavona_ini.lies(tavona_ini::LL_Abfrage);
    auto vorlage = Vorlage_holen(u.sitzung, u.dialoge,
                                 u.tavona_ini.lies(protokoll ? tavona_ini::Vorlage_Tagesprotokoll
                                                             : tavona_ini::Vorlage_Vordruck),
                                 abfrage, kTitel, eltern);
    // Short-circuit order: the printer dialog opens only when a template was obtained and asking
    // is on, and the selection check runs last.
    if (!vorlage || (abfrage && !Druckoptionen_waehlen(eltern)) ||
        !Auswahl_pruefen(u.dialoge, liste, u.anlage.zaehler.Werte())) {
        return false;
    }
    job.Vorlage_setzen(std::move(*vorlage));
    if (!Tagesformulare_drucken(job, lauf)) {
        u.dialoge.meldung("Fehler beim List&Label-Vorlagendruck !");
        return false;
    }
    if (!pdf.isEmpty()) {
        return Bericht_pdf(job, pdf);
    }
    // The preview gets a suggested PDF name built from the report name and the date.
    TFo_Vorschau vorschau(job, kTitel, eltern);
    vorschau.setze_Pdf_Vorschlag(Pdf_Vorschlag(
        u.tavona_ini, Pdf_Name_Tag(protokoll ? "Tagesprotokoll" : "Tagesformulare", datum)));
    vorschau.exec();
    return true;
}

} // namespace tavona::bericht
