#include "report/ui/tagesvordrucke_drucken.h"

#include "core/einstellungen.h"
#include "report/qt/drucker.h"
#include "report/qt/seitendruck.h"
#include "report/tagesvordruck.h"
#include "report/ui/startdatum_dialog.h"

#include <QPrinter>
#include <QPushButton>

namespace tavona::bericht {

int Tagesvordrucke_drucken(Einstellungsdatei& tavona_ini, const katalog::Katalog& katalog,
                           const std::string& anlagenzeile, double datum, QWidget* eltern,
                           const QString& dateimuster) {
    TFo_SDat dialog(datum, true, eltern);
    if (dateimuster.isEmpty()) {
        dialog.exec();
    } else {
        dialog.Bt_Ok()->click();
    }
    const Vordruckformat format = Vordruckformat_lesen(tavona_ini);
    const Eintragsliste liste = Eintragsliste_bauen(katalog);
    double tag = dialog.Datum();
    int gedruckt = 0;
    for (int kopie = 1; kopie <= dialog.Anzahl(); ++kopie, tag += 1.0) {
        QPrinter drucker(QPrinter::HighResolution);
        Drucker_vorbereiten(drucker, dateimuster.isEmpty() ? QString() : dateimuster.arg(kopie));
        Seitendruck dokument(drucker);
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
