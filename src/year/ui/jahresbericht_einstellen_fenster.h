#pragma once
// `TFo_Jahresbericht_einstellen`, "  Jahresbericht einstellen": before every
// annual report the user picks the year among those of the plant's diary and
// the options of the run, which stay for the program run.

#include "core/data_info.h"
#include "year/jahresbericht.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona

namespace tavona::jahr {

struct Jahreseinstellungskontext {
    // Shown on activation, stored by "Erstellen"; `Jahr` -1 after "Abbrechen".
    Jahreseinstellungen& einstellungen;
    // The plant's date window: the years offered.
    net::MyDataInfo Datumsfenster;
    // LIMITS.INI: the estimated annual wastewater volume.
    Einstellungsdatei& limits;
    Dialoge& dialoge;
    // " Formular-Designer starten" is shown for the report forms of the
    // export window and enabled only where template design is allowed.
    bool Designer_sichtbar = false;
    bool Designer_erlaubt = false;
};

class TFo_Jahresbericht_einstellen : public QDialog {
    Q_OBJECT
public:
    explicit TFo_Jahresbericht_einstellen(Jahreseinstellungskontext kontext,
                                          QWidget* eltern = nullptr);

    QGroupBox* RG_Jahr() const { return jahr_box_; }
    QButtonGroup* Jahre() const { return jahre_; }
    QCheckBox* CB_Aktualisieren() const { return schalter_[0]; }
    QCheckBox* CB_Monatsmittel() const { return schalter_[1]; }
    QCheckBox* CB_Fehlende() const { return schalter_[2]; }
    QCheckBox* CB_Gleitend() const { return schalter_[3]; }
    QCheckBox* CB_Designer() const { return schalter_[4]; }
    QCheckBox* CB_Kompatibel() const { return schalter_[5]; }
    QPushButton* Bt_Erstellen() const { return erstellen_; }
    QPushButton* Bt_Abbrechen() const { return abbrechen_; }

    // "Abbrechen", Esc and the window frame: no report.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QWidget* Schalter_bauen();
    void Jahre_fuellen();
    void ErstellenClick();

    Jahreseinstellungskontext k_;
    QGroupBox* jahr_box_ = nullptr;
    QButtonGroup* jahre_ = nullptr;
    std::array<QCheckBox*, 6> schalter_{};
    QPushButton* erstellen_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

} // namespace tavona::jahr
