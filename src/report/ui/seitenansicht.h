#pragma once
// The on-screen page view: the whole sheet scaled into the widget, drawn by
// the report's own drawing routine. Report windows place it with
// `Seitenansicht_einpassen` below their button panel.

#include "report/leinwand.h"

#include <QWidget>

#include <functional>

namespace tavona::bericht {

class Seitenansicht : public QWidget {
    Q_OBJECT
public:
    using Zeichnen = std::function<void(Leinwand&)>;

    explicit Seitenansicht(QWidget* eltern = nullptr);

    void setze_Papier(double breite_mm, double hoehe_mm);
    // The sheet `breite_mm` x `hoehe_mm`, made taller (in proportion) when the
    // page drawn at the screen font size reaches below it, so that every line
    // stays visible.
    void Papier_an_Inhalt(double breite_mm, double hoehe_mm);
    void setze_Schrift(const std::string& name, int punkte);
    void setze_Zeichnen(Zeichnen zeichnen);
    // The sheet as shown, drawn onto another canvas (tests read a recording).
    void zeichnen_auf(Leinwand& leinwand) const {
        if (zeichnen_)
            zeichnen_(leinwand);
    }
    double Papierbreite_mm() const { return breite_; }
    double Papierhoehe_mm() const { return hoehe_; }

    // Places the view in its parent below a panel of `panelhoehe`, fitted to the sheet.
    void einpassen(int panelhoehe);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    double breite_ = kPapierbreite_mm;
    double hoehe_ = kPapierhoehe_mm;
    std::string schriftname_ = "Arial";
    int schriftgroesse_ = 7;
    Zeichnen zeichnen_;
};

} // namespace tavona::bericht
