#include "report/qt/seitendruck.h"

#include <QPagedPaintDevice>

namespace tavona::bericht {

Seitendruck::Seitendruck(QPagedPaintDevice& geraet) {
    if (!maler_.begin(&geraet)) {
        return;
    }
    const QPageLayout layout = geraet.pageLayout();
    const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
    const QRect pixel = layout.fullRectPixels(geraet.logicalDpiX());
    leinwand_ = std::make_unique<QtLeinwand>(maler_, mm.width(), mm.height(),
                                             QRectF(QPointF(0, 0), QSizeF(pixel.size())));
    leinwand_->setze_Seitenwechsel([&geraet] { return geraet.newPage(); });
}

} // namespace tavona::bericht
