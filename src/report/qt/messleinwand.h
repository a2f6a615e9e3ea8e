#pragma once
// The canvas the report engine measures texts on for its column widths: a
// tiny 300 dpi page, so texts are measured as they print.

#include "report/qt/qt_leinwand.h"

#include <QImage>
#include <QPainter>

namespace tavona::bericht {

class Messleinwand {
public:
    Messleinwand();
    const Leinwand& leinwand() const { return leinwand_; }

private:
    QImage bild_;
    QPainter maler_;
    QtLeinwand leinwand_;
};

} // namespace tavona::bericht
