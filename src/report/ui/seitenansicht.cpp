/*
 * A widget that shows a sheet of a given size in millimetres, drawn by a stored routine onto a Qt
 * canvas built anew on each paint. Papier_an_Inhalt runs the routine once on a recording to find
 * how far down the texts reach and grows the sheet to fit.
 */
#include "report/ui/seitenansicht.h"

#include "report/aufzeichnung.h"
#include "report/qt/qt_leinwand.h"
#include "report/seitenansicht.h"

#include <QPainter>

#include <algorithm>

namespace tavona::bericht {

Seitenansicht::Seitenansicht(QWidget* eltern) : QWidget(eltern) {
    setAutoFillBackground(false);
}

void Seitenansicht::setze_Papier(double breite_mm, double hoehe_mm) {
    breite_ = breite_mm;
    hoehe_ = hoehe_mm;
    update();
}

void Seitenansicht::Papier_an_Inhalt(double breite_mm, double hoehe_mm) {
    Aufzeichnung probe;
    probe.setze_Schriftname(schriftname_);
    probe.setze_Schriftgroesse(schriftgroesse_);
    zeichnen_auf(probe);
    int unten = 0;
    // Only texts below y = 0 count: unten starts at 0 and keeps the smallest y less half the font
    // height.
    for (const auto& t : probe.Texte())
        unten = std::min(unten, t.y - t.schrift.Hoehe / 2);
    // With 5 added as margin, unten = -3200 gives 325 against a height of 297, and the width grows
    // by the same factor 325 / 297.
    const double hoehe = std::max(hoehe_mm, -unten / 10.0 + 5.0);
    setze_Papier(breite_mm * hoehe / hoehe_mm, hoehe);
}

void Seitenansicht::setze_Schrift(const std::string& name, int punkte) {
    schriftname_ = name;
    schriftgroesse_ = punkte;
    update();
}

void Seitenansicht::setze_Zeichnen(Zeichnen zeichnen) {
    zeichnen_ = std::move(zeichnen);
    update();
}

void Seitenansicht::einpassen(int panelhoehe) {
    if (!parentWidget()) {
        return;
    }
    const Rechteck r = Seitenansicht_einpassen(parentWidget()->width(), parentWidget()->height(),
                                               panelhoehe, breite_, hoehe_);
    // Negative sizes from the fitting are cut to 0.
    setGeometry(r.links, r.oben, std::max(0, r.breite), std::max(0, r.hoehe));
}

void Seitenansicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // The background is filled first, so a view without a routine shows an empty area.
    maler.fillRect(rect(), palette().color(QPalette::Window));
    if (!zeichnen_) {
        return;
    }
    QtLeinwand leinwand(maler, breite_, hoehe_, QRectF(rect()));
    leinwand.setze_Schriftname(schriftname_);
    leinwand.setze_Schriftgroesse(schriftgroesse_);
    zeichnen_(leinwand);
}

} // namespace tavona::bericht
