#pragma once
// `TFo_ini2`, the plant settings window "Einstellungen": extraneous water,
// effluent exceedances, operating data and limits, annual wastewater. It
// shows the fields and hands them to `Anlagenfelder_speichern`, which checks
// and stores them.

#include "month/einstellungen_anlage.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace tavona::monat {

// What the window reads, checks against and writes.
struct Anlagenkontext {
    const katalog::Katalog& katalog;
    Einstellungsdatei& limits;
    Einstellungsdatei& tavona_ini;
    Protokoll& protokoll;
    Dialoge& dialoge;
    int teilanlage = 1; // numbers the TAVONA.INI key of the automatic dry-weather day
};

class TFo_ini2 : public QDialog {
    Q_OBJECT
public:
    explicit TFo_ini2(Anlagenkontext kontext, QWidget* eltern = nullptr);

    // The fields as they were stored by "Speichern und Ende".
    bool gespeichert() const { return gespeichert_; }
    const Anlagenfelder& felder() const { return felder_; }

    QTabWidget* Seiten() const { return seiten_; }
    QLineEdit* E_Nachtzufluss() const { return nachtzufluss_; }
    QRadioButton* RB_Monate() const { return monate_; }
    QRadioButton* RB_Temperatur() const { return temperatur_; }
    QComboBox* CB_UebStart() const { return uebStart_; }
    QComboBox* CB_UebEnde() const { return uebEnde_; }
    QSpinBox* SE_TempIndex() const { return tempIndex_; }
    QLabel* L_TempName() const { return tempName_; }
    QLineEdit* E_UeberTemp() const { return ueberTemp_; }
    QLineEdit* E_Einwohner() const { return einwohner_; }
    QLineEdit* E_Ausbaugroesse() const { return ausbau_; }
    // Rows BSB, CSB, Nges, NH4, P.
    QLineEdit* E_Bescheid(int zeile) const { return bescheid_.at(std::size_t(zeile)); }
    QLineEdit* E_Erklaert(int zeile) const { return erklaert_.at(std::size_t(zeile)); }
    QLineEdit* E_Schmutzwasser(int feld) const { return mengen_.at(std::size_t(feld)); }
    QLabel* L_Qs() const { return qs_; }
    QPushButton* Bt_Summe() const { return summe_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    QPushButton* Bt_Beenden() const { return beenden_; }

private:
    QWidget* Fremdwasserseite();
    QWidget* Ablaufseite();
    QWidget* Betriebsseite();
    QWidget* Schmutzwasserseite();
    void Felder_zeigen();
    Anlagenfelder Felder_sammeln() const;
    void Option_zeigen();
    void Tempname_zeigen();
    void Summe_berechnen();
    void SpeichernClick();

    Anlagenkontext k_;
    Anlagenfelder felder_;
    bool gespeichert_ = false;

    QTabWidget* seiten_ = nullptr;
    QLineEdit* nachtzufluss_ = nullptr;
    QButtonGroup* tage_ = nullptr;
    QCheckBox* automatisch_ = nullptr;
    QCheckBox* hochrechnen_ = nullptr;
    QRadioButton* monate_ = nullptr;
    QRadioButton* temperatur_ = nullptr;
    QComboBox* uebStart_ = nullptr;
    QComboBox* uebEnde_ = nullptr;
    QSpinBox* tempIndex_ = nullptr;
    QLabel* tempName_ = nullptr;
    QLineEdit* ueberTemp_ = nullptr;
    QLineEdit* teilanlage_ = nullptr;
    QLineEdit* einwohner_ = nullptr;
    QLineEdit* ausbau_ = nullptr;
    QLineEdit* qmax_ = nullptr;
    QLineEdit* abgabe_ = nullptr;
    QLineEdit* nachbarschaft_ = nullptr;
    std::array<QLineEdit*, 5> bescheid_{};
    std::array<QLineEdit*, 5> erklaert_{};
    std::array<QLineEdit*, 3> zulauf_{};
    std::array<QLineEdit*, 6> mengen_{};
    QLabel* qs_ = nullptr;
    QPushButton* summe_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* beenden_ = nullptr;
};

} // namespace tavona::monat
