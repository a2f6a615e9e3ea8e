/*
 * Draws report pages through a QPainter. Page units are scaled onto the target rectangle by
 * separate x and y factors, and y is flipped so that negative page y runs down the device. Fonts
 * are sized so that a report height is the whole character cell, using a cell-to-em ratio measured
 * once per face.
 */
#include "report/qt/qt_leinwand.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace tavona::bericht {

namespace {

// Report heights are character cell heights (ascent + descent); Qt sizes
// fonts by the em. The ratio depends on the face only.
double Zelle_je_Em(const QFont& schrift, QPaintDevice* geraet) {
    // Shared by all canvases and keyed on family plus weight. The first query measures at 1000
    // pixels; for example, an ascent of 905 plus a descent of 212 gives 1.117. A face that reports
    // no height gets 1.15.
    static QHash<QString, double> verhaeltnisse;
    const QString schluessel = schrift.family() + QString::number(schrift.weight());
    if (auto it = verhaeltnisse.constFind(schluessel); it != verhaeltnisse.cend()) {
        return *it;
    }
    QFont probe(schrift);
    probe.setPixelSize(1000);
    const QFontMetricsF m(probe, geraet);
    const double verhaeltnis =
        m.ascent() + m.descent() > 0 ? (m.ascent() + m.descent()) / 1000.0 : 1.15;
    verhaeltnisse.insert(schluessel, verhaeltnis);
    return verhaeltnis;
}

} // namespace

QColor Farbe_nach_Qt(Farbe farbe) {
    if (farbe < 0) {
        return Qt::black;
    }
    // Low byte red, then green, then blue: 0x0000FF is pure red.
    return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

// sx_ and sy_ are device pixels per page unit: 210 mm mapped onto 2480 pixels gives 2480 / 2100,
// about 1.18.
QtLeinwand::QtLeinwand(QPainter& maler, double breite_mm, double hoehe_mm, QRectF ziel)
    : maler_(maler), breite_(breite_mm), hoehe_(hoehe_mm), ziel_(ziel),
      sx_(ziel.width() / (breite_mm * 10.0)), sy_(ziel.height() / (hoehe_mm * 10.0)) {
    maler_.setBackgroundMode(Qt::TransparentMode);
    maler_.setBrush(Qt::SolidPattern);
    maler_.setPen(QColor(255, 0, 0));
}

QString QtLeinwand::Schriftfamilie(const std::string& name) {
    const QString familie = QString::fromStdString(name);
    return familie.compare("Arial", Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Sans")
                                                              : familie;
}

QPointF QtLeinwand::punkt(double x, double y) const {
    // Page y is negative on the sheet, so subtracting y*sy_ moves down from the target's top edge.
    return {ziel_.left() + x * sx_, ziel_.top() - y * sy_};
}

QFont QtLeinwand::font(const Schrift& schrift) const {
    QFont f(Schriftfamilie(schrift.Name));
    f.setWeight(QFont::Weight(schrift.Gewicht));
    f.setItalic(schrift.kursiv);
    f.setUnderline(schrift.unterstrichen);
    // Cell height in pixels divided by the cell-to-em ratio: height 35 at an sy_ of 1.18 is 41.3
    // pixels, which over 1.117 gives an em of about 37 pixels, never below 1.
    const double zelle = schrift.Hoehe * sy_ / Zelle_je_Em(f, maler_.device());
    f.setPixelSize(std::max(1, int(std::lround(zelle))));
    return f;
}

void QtLeinwand::Text(int x, int y, const std::string& text, const Schrift& schrift, Anker anker,
                      Farbe farbe) {
    const QFont f = font(schrift);
    const QFontMetricsF m(f, maler_.device());
    const QString t = QString::fromStdString(text);
    QPointF p = punkt(x, y);
    // drawText places the baseline, so lifting it by the descent puts the bottom of the character
    // cell at y.
    p.ry() -= m.descent();
    if (anker == Anker::unten_rechts) {
        p.rx() -= m.horizontalAdvance(t);
    } else if (anker == Anker::unten_mitte) {
        p.rx() -= m.horizontalAdvance(t) / 2.0;
    }
    // Font and pen are saved and restored so that the line pen set by Stift survives a text.
    maler_.save();
    maler_.setFont(f);
    maler_.setPen(Farbe_nach_Qt(farbe));
    maler_.drawText(p, t);
    maler_.restore();
}

void QtLeinwand::Linie(int x1, int y1, int x2, int y2) {
    maler_.drawLine(punkt(x1, y1), punkt(x2, y2));
}

void QtLeinwand::Stift(Farbe farbe, int breite) {
    QPen stift(Farbe_nach_Qt(farbe));
    stift.setWidthF(breite * sx_);
    stift.setCapStyle(Qt::RoundCap);
    maler_.setPen(stift);
}

void QtLeinwand::Punkt(int x, int y, int durchmesser, Farbe farbe) {
    const double r = durchmesser * sx_ / 2.0;
    maler_.save();
    maler_.setPen(Qt::NoPen);
    maler_.setBrush(Farbe_nach_Qt(farbe));
    maler_.drawEllipse(punkt(x, y), r, r);
    maler_.restore();
}

void QtLeinwand::Flaeche(int x, int y, int breite, int hoehe, Farbe farbe) {
    // The rectangle hangs down from its top left corner, because device y grows downward.
    maler_.fillRect(QRectF(punkt(x, y), QSizeF(breite * sx_, hoehe * sy_)), Farbe_nach_Qt(farbe));
}

double QtLeinwand::Textbreite(const std::string& text, const Schrift& schrift) const {
    const QFontMetricsF m(font(schrift), maler_.device());
    // Divided by sx_ to turn device pixels back into page units.
    return m.horizontalAdvance(QString::fromStdString(text)) / sx_;
}

} // namespace tavona::bericht
