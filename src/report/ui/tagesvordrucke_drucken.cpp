/*
 * Asks for the start date and the number of days with TFo_SDat, checks the entry selection against
 * the plant's counters, then prints one blank daily form per day, each as its own printer
 * document. With a file pattern the dialog is confirmed by clicking OK instead of being shown, and
 * copy n goes to the pattern with "%1" replaced by n.
 */
#include "report/ui/tagesvordrucke_drucken.h"

#include "catalogue/anlagenkatalog.h"
#include "core/sitzung.h"
#include "report/qt/drucker.h"
#include "report/qt/seitendruck.h"
#include "report/tagesformulare.h"
#include "report/tagesvordruck.h"
#include "report/ui/startdatum_dialog.h"

#include <QPrinter>
#include <QPushButton>

namespace tavona::bericht {

int Tagesvordrucke_drucken(const Formularumgebung& u, const std::string& anlagenzeile,
                           QWidget* eltern, const QString& dateimuster) {
    TFo_SDat dialog(u.sitzung.aktuelles_Datum, true, eltern);
    if (dateimuster.isEmpty()) {
        dialog.exec();
    } else {
        dialog.Bt_Ok()->click();
    }
    // A count of zero means the dialog was cancelled; nothing is printed.
    if (dialog.Anzahl() == 0) {
        return 0;
    }
    const katalog::Katalog& katalog = u.anlage.katalog;
    const Eintragsliste liste = Eintragsliste_bauen(katalog);
    if (!Auswahl_pruefen(u.dialoge, liste, u.anlage.zaehler.Werte())) {
        return 0;
    }
    const Vordruckformat format = Vordruckformat_lesen(u.tavona_ini);
    double tag = dialog.Datum();
    int gedruckt = 0;
    // The date is a day number that grows by 1.0 per copy: start d with 3 copies prints d, d+1 and
    // d+2.
    for (int kopie = 1; kopie <= dialog.Anzahl(); ++kopie, tag += 1.0) {
        QPrinter drucker(QPrinter::HighResolution);
        Drucker_vorbereiten(drucker, dateimuster.isEmpty() ? QString() : dateimuster.arg(kopie));
        Seitendruck dokument(drucker);
        // A document that cannot start ends the loop; the result counts only the forms finished
        // before it.
        if (!dokument.bereit()) {
            break;
        }
        dokument.leinwand().setze_Schriftname("Arial");
        Tagesvordruck_zeichnen(dokument.leinwand(), katalog, liste, tag, anlagenzeile, format);
        dokument.beenden();
        ++gedruckt;
    }
    return gedruckt;
}

} // namespace tavona::bericht
