/*
 * Writes the daily protocol to one PDF file of the given sheet size. Each sheet is drawn with
 * Tagesprotokoll_Blatt in the paper layout, and a new page is started before every sheet after the
 * first. The result is false if the output cannot start or cannot be finished.
 */
#include "report/qt/tagesprotokoll_pdf.h"

#include "report/qt/pdf_ausgabe.h"

namespace tavona::bericht {

bool Tagesprotokoll_pdf(const QString& datei, const Protokollinhalt& inhalt,
                        const Druckformat& format, double breite_mm, double hoehe_mm) {
    PdfAusgabe pdf(datei, breite_mm, hoehe_mm);
    if (!pdf.bereit()) {
        return false;
    }
    Leinwand& l = pdf.leinwand(format);
    // Paper layout with the print settings. The white fill is a screen option, so it stays off
    // here.
    const Protokollblatt layout{true, format.Druckzeilen, format.Druckspalten, format.Skalierung,
                                false};
    const int anzahl = int(inhalt.liste.Eintraege.size());
    const int blaetter = Blattzahl(inhalt.liste, format.Druckzeilen, format.Druckspalten);
    int erster = 0;
    // The `blatt == 1` test makes the loop run at least once, so an empty list still gives one
    // sheet with its head. Each sheet returns the index the next one starts from.
    for (int blatt = 1; erster < anzahl || blatt == 1; ++blatt) {
        if (blatt > 1) {
            l.neue_Seite();
        }
        erster = Tagesprotokoll_Blatt(l, inhalt, layout, erster, blatt, blaetter);
    }
    return pdf.abschliessen();
}

} // namespace tavona::bericht
