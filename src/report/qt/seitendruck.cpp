/*
 * Attaches a painter to a paged device and builds a QtLeinwand covering the full sheet, so that a
 * drawing callback can print one document. The canvas exists only if the painter started, and that
 * is what `bereit` reports. `beenden` ends the painter after drawing is done.
 */
#include "report/qt/seitendruck.h"

#include "report/qt/drucker.h"

#include <QPagedPaintDevice>
#include <QPrinter>

namespace tavona::bericht {

Seitendruck::Seitendruck(QPagedPaintDevice& geraet) {
    // If the painter does not start, `leinwand_` stays null and nothing else is set up.
    if (!maler_.begin(&geraet)) {
        return;
    }
    const QPageLayout layout = geraet.pageLayout();
    const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
    const QRect pixel = layout.fullRectPixels(geraet.logicalDpiX());
    leinwand_ = std::make_unique<QtLeinwand>(maler_, mm.width(), mm.height(),
                                             QRectF(QPointF(0, 0), QSizeF(pixel.size())));
    // The lambda holds the device by reference, so the device must outlive the canvas that calls
    // it.
    leinwand_->setze_Seitenwechsel([&geraet] { return geraet.newPage(); });
}

bool Dokument_drucken(const std::function<void(Leinwand&)>& zeichnen, bool hochkant) {
    QPrinter drucker;
    Drucker_vorbereiten(drucker, {}, hochkant);
    Seitendruck seite(drucker);
    if (!seite.bereit())
        return false;
    zeichnen(seite.leinwand());
    return seite.beenden();
}

} // namespace tavona::bericht
