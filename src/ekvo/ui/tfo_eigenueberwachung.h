#pragma once
// `TFo_Eigenueberwachung`, " Eigenüberwachung Online - Rheinland Pfalz":
// the yearly self-monitoring table on the left, the internal variables on
// the right; a click on a variable binds it to the selected table row, and
// "Berichtswerte einfügen" fills the chosen month from its stored result.

#include "ekvo/eigenueberwachung.h"

#include <QDialog>
#include <filesystem>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tavona::ekvo {

class TFo_Eigenueberwachung : public QDialog {
    Q_OBJECT
public:
    TFo_Eigenueberwachung(Eigenumgebung u, int arbeitsjahr, QWidget* eltern = nullptr);

    Eigenueberwachung& Daten() { return e_; }
    QSpinBox* SP_Jahr() const { return jahr_; }
    QComboBox* CB_Monat() const { return monat_; }
    QPushButton* Bt_Einfuegen() const { return einfuegen_; }
    QPushButton* Bt_Aufheben() const { return aufheben_; }
    QCheckBox* CB_Ueberschreiben() const { return ueberschreiben_; }
    QCheckBox* CB_Aendern() const { return aendern_; }
    QCheckBox* CB_Manuell() const { return manuell_; }
    QTableWidget* Tabelle() const { return tabelle_; }
    QTableWidget* Variablen() const { return variablen_; }

    // The menu's file steps with the file already chosen.
    bool Datei_oeffnen(const std::filesystem::path& datei);
    bool Excel_speichern(const std::filesystem::path& datei);
    bool Hochladedatei_speichern(const std::filesystem::path& datei);
    // A click on row `zeile` of the table / of the variable list.
    void Tabellenzeile_geklickt(int zeile);
    void Variable_geklickt(int zeile);
    // The internal-variable file changed: read it again.
    void Variablen_neu_laden();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Menue_bauen(QMenuBar* leiste);
    void SP_JahrChange(int jahr);
    void Jahr_zeigen();
    void Tabelle_zeigen();
    void Variablen_zeigen();
    void Bt_EinfuegenClick();
    void Bt_AufhebenClick();
    void CB_ManuellClick(bool an);
    void Neue_Datei();

    Eigenueberwachung e_;
    Eigenumgebung u_;
    int arbeitsjahr_;
    int zeile_ = 0; // selected table row for binding
    bool gezeigt_ = false;
    bool zeigt_ = false;
    QSpinBox* jahr_ = nullptr;
    QLabel* jahrtext_ = nullptr;
    QComboBox* monat_ = nullptr;
    QPushButton* einfuegen_ = nullptr;
    QPushButton* aufheben_ = nullptr;
    QCheckBox* ueberschreiben_ = nullptr;
    QCheckBox* aendern_ = nullptr;
    QCheckBox* manuell_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
    QTableWidget* variablen_ = nullptr;
};

} // namespace tavona::ekvo
