#pragma once
// The canvas of one printed page: the painter on a started printer document
// with the whole sheet in 0.1 mm.

#include "report/qt/qt_leinwand.h"

#include <QPainter>

#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace tavona::bericht {

class Seitendruck {
public:
    // False from `bereit` when the document could not be started.
    explicit Seitendruck(QPagedPaintDevice& geraet);
    bool bereit() const { return leinwand_ != nullptr; }
    Leinwand& leinwand() { return *leinwand_; }
    bool beenden() { return maler_.isActive() && maler_.end(); }

private:
    QPainter maler_;
    std::unique_ptr<QtLeinwand> leinwand_;
};

// One document on the current printer, drawn by `zeichnen` (portrait with
// `hochkant`); false when it could not be started or finished.
bool Dokument_drucken(const std::function<void(Leinwand&)>& zeichnen, bool hochkant);

} // namespace tavona::bericht
