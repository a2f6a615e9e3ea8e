#pragma once
// `TFo_Monatsbericht_einstellen`, "  Monatsbericht einstellen": before every
// monthly report the user picks year and month, the switches of the run and
// the estimates for months without dry-weather days.

#include "core/data_info.h"
#include "month/einstellungen_berichtslauf.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavona::monat {

struct Berichtslaufkontext {
    Berichtslauf& lauf;
    // The plant's date window: the years and months offered.
    net::MyDataInfo Datumsfenster;
    Einstellungsdatei& limits;
    Dialoge& dialoge;
    // Before the template report "Formular-Designer starten" is shown; it is
    // enabled only when template design is allowed.
    bool Vorlagenbericht = false;
    bool Designer_erlaubt = false;
    // Ticking "Monatsberichte speichern und ": logs on when needed and
    // checks the right "Monatsprotokoll speichern".
    std::function<bool()> darf_speichern = [] { return false; };
};

class TFo_Monatsbericht_einstellen : public QDialog {
    Q_OBJECT
public:
    explicit TFo_Monatsbericht_einstellen(Berichtslaufkontext kontext, QWidget* eltern = nullptr);

    QComboBox* CB_Jahr() const { return jahr_; }
    QListWidget* LB_Monat() const { return monat_; }
    QCheckBox* CB_Fremdwasser() const { return fremdwasser_; }
    QCheckBox* CB_Hochrechnen() const { return hochrechnen_; }
    QCheckBox* CB_Speichern() const { return speichern_; }
    QCheckBox* CB_Uebersicht() const { return uebersicht_; }
    QCheckBox* CB_Schaetzen() const { return schaetzen_; }
    QCheckBox* CB_Designer() const { return designer_; }
    QLineEdit* E_Schaetzwert(int i) const;
    QPushButton* Bt_Erstellen() const { return erstellen_; }
    QPushButton* Bt_Abbrechen() const { return abbrechen_; }

    // "Abbrechen", Esc and the window frame.
    void reject() override;

private:
    QWidget* Schalter_bauen();
    QWidget* Schaetzwerte_bauen();
    void Monate_fuellen();
    void SpeichernClick(bool an);
    void ErstellenClick();

    Berichtslaufkontext k_;
    QComboBox* jahr_ = nullptr;
    QListWidget* monat_ = nullptr;
    QCheckBox* fremdwasser_ = nullptr;
    QCheckBox* hochrechnen_ = nullptr;
    QCheckBox* speichern_ = nullptr;
    QCheckBox* uebersicht_ = nullptr;
    QCheckBox* schaetzen_ = nullptr;
    QCheckBox* designer_ = nullptr;
    QLineEdit* nacht_ = nullptr;
    QLineEdit* minimal_ = nullptr;
    QLineEdit* tag_ = nullptr;
    QPushButton* erstellen_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

} // namespace tavona::monat
