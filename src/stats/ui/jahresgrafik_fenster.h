#pragma once
// `TFo_JGraf`, the annual value graph ("Jahresgrafik"): one to seven
// parameters of a month or the whole year as dots and lines by weather, with
// "Monat", "Skala ein", "Punktstärke", "Liniengrafik", the legend pop-up on a
// right click, printing and saving the sheet as a picture. The period is read
// once per choice of "Monat"; every other change repaints from memory.
//
//   Jahresgrafik_zeigen(umgebung, this);

#include "stats/grafikreihen.h"
#include "stats/jahresgrafik_blatt.h"
#include "stats/ui/grafikumgebung.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;

namespace tavona::statistik {

class Grafikansicht;

class TFo_JGraf : public QDialog {
    Q_OBJECT
public:
    TFo_JGraf(Grafikumgebung umgebung, QWidget* eltern = nullptr);

    // "Monat" entry 0..11, or 12 for "Alle": reads the period (`WertGrafik`).
    void Monat_waehlen(int eintrag);
    bool Drucken(const QString& datei = {});
    bool Bild_speichern(const QString& datei) const;

    const Jahresgrafik_Blatt& Blatt() const { return blatt_; }
    // How often the period was read; repaints do not read.
    int Ladevorgaenge() const { return ladevorgaenge_; }
    QComboBox* CB_Monat() const { return monat_; }
    QCheckBox* CB_Skala() const { return skala_; }
    QSpinBox* SE_Punktstaerke() const { return punkt_; }
    QCheckBox* CB_Linien() const { return linien_; }
    QPushButton* Bt_Drucken() const { return drucken_; }
    QMenu* Legende() const { return legende_; }
    Grafikansicht* Ansicht() const { return ansicht_; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Ansicht_aendern();
    void Legende_fuellen();
    void zeichnen(bericht::Leinwand& leinwand, bool papier) const;
    std::optional<std::string> Hinweis(int x, int y) const;

    Grafikumgebung u_;
    int jahr_ = 0;
    int schriftgroesse_ = 6;
    Jahresgrafik_Blatt blatt_;
    std::optional<Grafikdaten> daten_;
    int ladevorgaenge_ = 0;
    bool druckt_ = false;

    QWidget* panel_ = nullptr;
    QComboBox* monat_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QCheckBox* skala_ = nullptr;
    QSpinBox* punkt_ = nullptr;
    QCheckBox* linien_ = nullptr;
    QMenu* legende_ = nullptr;
    Grafikansicht* ansicht_ = nullptr;
};

// Opens the annual value graph of the working month modally; without a
// parameter to show: "Auswahl für Grafik nicht korrekt !".
void Jahresgrafik_zeigen(const Grafikumgebung& umgebung, QWidget* eltern);

} // namespace tavona::statistik
