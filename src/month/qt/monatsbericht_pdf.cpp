/*
 * Renders the whole monthly report into a PDF. The second overload gathers the pieces: it builds
 * the report list, reads the format from TAVONA.INI, works out the number of value pages, fills
 * the overview for that count plus one, builds the details and calls the first overload on
 * landscape paper. The first overload opens the output, draws each page of the print plan and
 * returns the result of finishing the file.
 */
#include "month/qt/monatsbericht_pdf.h"

#include "catalogue/anlagenkatalog.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/uhr.h"
#include "month/berichtsliste.h"
#include "month/monat_auswerten.h"
#include "month/monatsbericht_druck.h"
#include "month/monatsdetails.h"
#include "month/monatsuebersicht.h"
#include "report/berichtsformat.h"
#include "report/qt/drucker.h"
#include "report/qt/pdf_ausgabe.h"

namespace tavona::bericht {

bool Monatsbericht_pdf(const QString& datei, const monat::Uebersichtsinhalt& uebersicht,
                       const monat::Monatsdetails_Inhalt& details, const Druckformat& format,
                       double breite_mm, double hoehe_mm) {
    PdfAusgabe pdf(datei, breite_mm, hoehe_mm);
    // If the file cannot be opened, nothing is drawn and false is returned.
    if (!pdf.bereit())
        return false;
    Leinwand& l = pdf.leinwand(format);
    // The page plan is built from the number of report entries and the number of print columns.
    const monat::Monatsseiten seiten(int(details.liste.size()), format.Druckspalten,
                                     format.Druckspalten, false, false);
    bool erste = true;
    for (const monat::Druckseite& seite : seiten.Druckplan_alle()) {
        // A page break comes before every page except the first, so the PDF has no empty leading
        // page.
        if (!erste)
            l.neue_Seite();
        erste = false;
        monat::Druckseite_zeichnen(l, uebersicht, details, seite, seiten.Q(), nullptr);
    }
    return pdf.abschliessen();
}

bool Monatsbericht_pdf(const QString& datei, const Sitzung& sitzung, Einstellungsdatei& tavona_ini,
                       Einstellungsdatei& limits_ini, const IniDatei& server_ini,
                       const katalog::Anlagenkatalog& anlage, const monat::Berichtslauf& lauf,
                       const monat::Monatsauswertung& m, Protokoll* protokoll) {
    const Systemuhr uhr;
    // This local log is used when the caller passes none, so `Berichtsliste_bauen` always has a
    // log to write to.
    Protokoll still(sitzung.Programmverzeichnis, uhr);
    const auto liste =
        monat::Berichtsliste_bauen(anlage.katalog, limits_ini, protokoll ? *protokoll : still);
    const Berichtsformat bf = Berichtsformat_lesen(tavona_ini, Berichtsart::Monatsbericht);
    Druckformat format;
    format.Schriftname = tavona_ini.lies(tavona_ini::Schriftart);
    format.Druckgroesse = bf.Druckgroesse;
    format.Druckspalten = bf.Druckspalten;
    const int q = monat::Seitenzahl(int(liste.size()), bf.Druckspalten);
    const monat::Uebersichtsinhalt uebersicht = monat::Uebersicht_fuellen(
        sitzung, limits_ini, server_ini, tavona_ini, anlage, lauf, m, q + 1);
    const monat::Monatsdetails_Inhalt details{
        anlage.katalog,
        liste,
        m.tage,
        m.Statistik,
        lauf.Monat,
        lauf.Jahr,
        uebersicht.Anlagenzeile,
        sitzung.Dezimaltrenner,
        monat::Aliaslisten_lesen(anlage.katalog, liste, limits_ini)};
    const Papier papier = Papier_quer();
    return Monatsbericht_pdf(datei, uebersicht, details, format, papier.breite_mm, papier.hoehe_mm);
}

} // namespace tavona::bericht
