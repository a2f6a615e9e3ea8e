/*
 * Waits in a local event loop that a precise single-shot timer ends, so queued events keep running
 * meanwhile; a caught std::exception is only logged when a log is given.
 */
#include "core/ui/delay.h"

#include "core/protokoll.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <exception>

namespace tavona {

void Delay(std::uint32_t millisekunden, Protokoll* protokoll) {
    try {
        // 4294967295 becomes -1 here and takes the zero path.
        const auto dauer = static_cast<std::int32_t>(millisekunden);
        if (dauer <= 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return;
        }
        QEventLoop schleife;
        QTimer::singleShot(dauer, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
        schleife.exec();
    } catch (const std::exception&) {
        if (protokoll)
            protokoll->Meldung("Fehler in Delay !");
    }
}

} // namespace tavona
