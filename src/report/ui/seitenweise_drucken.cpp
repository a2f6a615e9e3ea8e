/*
 * Prints a report page by page, each page as its own printer document, while a status window names
 * the current page. The loop runs until the page callback returns false or a document cannot
 * start, and pads the time of each page with waits.
 */
#include "report/ui/seitenweise_drucken.h"

#include "core/ui/delay.h"
#include "core/ui/status_fenster.h"
#include "report/qt/drucker.h"
#include "report/qt/seitendruck.h"

#include <QElapsedTimer>
#include <QPrinter>

namespace tavona::bericht {

namespace {
constexpr qint64 kPause_ms = 1000;

// Waits only the part of the second not yet spent since uhr started.
void warten_bis(const QElapsedTimer& uhr) {
    if (const qint64 rest = kPause_ms - uhr.elapsed(); rest > 0) {
        Delay(std::uint32_t(rest));
    }
}
} // namespace

int Seitenweise_drucken(Einstellungsdatei& tavona_ini, const Seitenauftrag& auftrag,
                        const std::function<bool(Leinwand&, int)>& seite, QWidget* eltern) {
    TFo_Msg status(tavona_ini, eltern);
    int gedruckt = 0;
    bool weiter = true;
    for (int n = 1; weiter; ++n) {
        status.setze_Text(auftrag.Status ? QString::fromStdString(auftrag.Status(n))
                                         : QStringLiteral("Seite %1 wird gedruckt.").arg(n));
        status.show();
        QElapsedTimer uhr;
        uhr.start();
        QPrinter drucker(QPrinter::HighResolution);
        Drucker_vorbereiten(drucker,
                            auftrag.Dateimuster.isEmpty() ? QString() : auftrag.Dateimuster.arg(n),
                            auftrag.hochkant);
        Seitendruck dokument(drucker);
        // A document that cannot start ends the run; pages already printed still count.
        if (!dokument.bereit()) {
            break;
        }
        Leinwand& l = dokument.leinwand();
        l.setze_Schriftname(auftrag.Schriftname);
        l.setze_Schriftgroesse(auftrag.Schriftgroesse);
        weiter = seite(l, n);
        // Drawing plus this wait take at least one second, then a further full second follows
        // after the document is finished.
        warten_bis(uhr);
        dokument.beenden();
        ++gedruckt;
        uhr.restart();
        warten_bis(uhr);
    }
    status.close();
    return gedruckt;
}

} // namespace tavona::bericht
