#pragma once
// The page canvas on a QPainter: the sheet (paper size in mm) is mapped onto
// a rectangle of the painter's device, so the same drawing routine fills the
// page view on screen, a printer page or a PDF page. "Arial" is drawn with
// the metric-compatible Liberation Sans.

#include "report/leinwand.h"

#include <QColor>
#include <QRectF>

#include <functional>

class QFont;
class QPainter;

namespace tavona::bericht {

class QtLeinwand : public Leinwand {
public:
    // `ziel` in device pixels: where the whole sheet appears.
    QtLeinwand(QPainter& maler, double breite_mm, double hoehe_mm, QRectF ziel);

    double Papierbreite_mm() const override { return breite_; }
    double Papierhoehe_mm() const override { return hoehe_; }
    void Text(int x, int y, const std::string& text, const Schrift& schrift, Anker anker,
              Farbe farbe) override;
    void Linie(int x1, int y1, int x2, int y2) override;
    void Stift(Farbe farbe, int breite) override;
    void Punkt(int x, int y, int durchmesser, Farbe farbe) override;
    void Flaeche(int x, int y, int breite, int hoehe, Farbe farbe) override;
    double Textbreite(const std::string& text, const Schrift& schrift) const override;
    bool neue_Seite() override { return seitenwechsel_ && seitenwechsel_(); }

    // What starts the next page of a paged device.
    void setze_Seitenwechsel(std::function<bool()> f) { seitenwechsel_ = std::move(f); }

    // The face a report font name stands for here.
    static QString Schriftfamilie(const std::string& name);

private:
    QPointF punkt(double x, double y) const;
    QFont font(const Schrift& schrift) const;

    QPainter& maler_;
    double breite_;
    double hoehe_;
    QRectF ziel_;
    double sx_;
    double sy_;
    std::function<bool()> seitenwechsel_;
};

// Colours as the settings keep them (low byte red); system colours draw black.
QColor Farbe_nach_Qt(Farbe farbe);

} // namespace tavona::bericht
