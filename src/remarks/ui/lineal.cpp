/*
 * Draws a centimetre ruler over the editor's text area and lets three triangle handles set the
 * current block's indents. The editor places it with Flaeche_setzen and loads indents with
 * Einzuege_setzen. The ruler keeps the first-line handle as an absolute position (links_ plus the
 * first-line indent) and measures the right indent from the right edge. A drag moves the handles
 * locally, and the release emits Einzuege_geaendert with the first-line indent converted back to
 * an offset from the left one.
 */
#include "remarks/ui/lineal.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace tavona::bemerkung {
namespace {

// The screen is taken as 96 pixels per inch, so about 37.8 pixels make one centimetre.
constexpr qreal kPixelJeCm = 96.0 / 2.54;
constexpr int kHoehe = 26;
constexpr int kGriff = 5;            // half width of a handle
constexpr qreal kMindestbreite = 20; // text that stays between the indents

} // namespace

TLineal::TLineal(QWidget* eltern) : QWidget(eltern) {
    setMinimumHeight(kHoehe);
    setMaximumHeight(kHoehe);
    setToolTip(QStringLiteral("Einzüge: erste Zeile (oben), links und rechts (unten)"));
}

QSize TLineal::sizeHint() const {
    return {ursprung_ + breite_, kHoehe};
}

void TLineal::Flaeche_setzen(int ursprung, int breite) {
    ursprung_ = ursprung;
    // The width never drops below 1, even for a collapsed viewport.
    breite_ = std::max(breite, 1);
    update();
}

void TLineal::Einzuege_setzen(qreal links, qreal erste_Zeile, qreal rechts) {
    links_ = links;
    // Stored absolute: a left indent of 48 with a first-line indent of -24 puts the top handle at
    // 24.
    erste_ = links + erste_Zeile;
    rechts_ = rechts;
    update();
}

qreal TLineal::x_von(Griff griff) const {
    switch (griff) {
    case Griff::erste_Zeile:
        return ursprung_ + erste_;
    case Griff::links:
        return ursprung_ + links_;
    case Griff::rechts:
        break;
    }
    // The right handle counts from the right edge: origin 5, width 792 and right indent 0 give x =
    // 797.
    return ursprung_ + breite_ - rechts_;
}

QPoint TLineal::Griffpunkt(Griff griff) const {
    const int y = griff == Griff::erste_Zeile ? 4 : kHoehe - 4;
    return {int(std::lround(x_von(griff))), y};
}

void TLineal::Dreieck(QPainter& maler, qreal x, bool oben) const {
    const qreal y0 = oben ? 1 : kHoehe - 1;
    const qreal y1 = oben ? 9 : kHoehe - 9;
    maler.drawPolygon(QPolygonF{{x - kGriff, y0}, {x + kGriff, y0}, {x, y1}});
}

void TLineal::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    maler.fillRect(QRectF(ursprung_, 3, breite_, kHoehe - 6), Qt::white);
    maler.setPen(Qt::darkGray);
    QFont klein = font();
    klein.setPointSizeF(std::max(6.0, klein.pointSizeF() - 2));
    maler.setFont(klein);
    // One tick per quarter centimetre across the width. Every fourth tick is replaced by the
    // centimetre number; half centimetres get longer ticks (±3) than odd quarters (±1). Width 792
    // gives 83 ticks, numbered 1 to 20.
    for (int viertel = 1; viertel * kPixelJeCm / 4 < breite_; ++viertel) {
        const qreal x = ursprung_ + viertel * kPixelJeCm / 4;
        if (viertel % 4 == 0)
            maler.drawText(QRectF(x - 10, 4, 20, kHoehe - 8), Qt::AlignCenter,
                           QString::number(viertel / 4));
        else
            maler.drawLine(QPointF(x, kHoehe / 2.0 - (viertel % 2 ? 1 : 3)),
                           QPointF(x, kHoehe / 2.0 + (viertel % 2 ? 1 : 3)));
    }
    maler.setPen(Qt::black);
    maler.setBrush(QColor(200, 200, 200));
    Dreieck(maler, x_von(Griff::erste_Zeile), true);
    Dreieck(maler, x_von(Griff::links), false);
    Dreieck(maler, x_von(Griff::rechts), false);
}

void TLineal::mousePressEvent(QMouseEvent* ereignis) {
    const QPointF p = ereignis->position();
    // The top half holds the first-line handle, the bottom half the other two.
    if (p.y() < kHoehe / 2.0)
        griff_ = Griff::erste_Zeile;
    else
        griff_ = std::abs(p.x() - x_von(Griff::links)) <= std::abs(p.x() - x_von(Griff::rechts))
                     ? Griff::links
                     : Griff::rechts;
    // A drag starts only within 2 * kGriff = 10 pixels of the chosen handle; a press elsewhere
    // moves nothing.
    ziehen_ = std::abs(p.x() - x_von(griff_)) <= 2 * kGriff;
}

void TLineal::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!ziehen_)
        return;
    // The mouse position is turned into ruler coordinates and kept inside the text width.
    const qreal x = std::clamp(ereignis->position().x() - ursprung_, qreal(0), qreal(breite_));
    // Keeps kMindestbreite pixels of text left of the right indent: width 792 with right indent 0
    // limits the left handles to 772.
    const qreal rechte_Kante = breite_ - rechts_ - kMindestbreite;
    switch (griff_) {
    case Griff::erste_Zeile:
        erste_ = std::min(x, rechte_Kante);
        break;
    case Griff::links:
        links_ = std::min(x, rechte_Kante);
        break;
    case Griff::rechts:
        rechts_ =
            std::clamp(breite_ - x, qreal(0), breite_ - std::max(links_, erste_) - kMindestbreite);
        break;
    }
    update();
}

void TLineal::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (!ziehen_)
        return;
    // The release position is applied like a last move before the indents are reported, and
    // reporting happens only once per drag.
    mouseMoveEvent(ereignis);
    ziehen_ = false;
    emit Einzuege_geaendert(links_, erste_ - links_, rechts_);
}

} // namespace tavona::bemerkung
