#pragma once
// `TFo_AQS`, "AQS-Formular": the older AQS table up to 2013, six date
// columns with EM and LM rows per parameter, kept as a binary year record or
// as tab-separated text (setting "Textdatei"), and one remark file per date.

#include "ekvo/aqs_jahressatz.h"
#include "ekvo/ui/aqs_umgebung.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QWidget;

namespace tavona::bericht {
class Leinwand;
}

namespace tavona::ekvo {

class TFo_AQS : public QDialog {
    Q_OBJECT
public:
    explicit TFo_AQS(AQS_Umgebung u, QWidget* eltern = nullptr);

    QSpinBox* SP_Jahr() const { return jahr_; }
    QCheckBox* CB_Text() const { return text_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    QTableWidget* Gitter() const { return gitter_; }
    QWidget* Bemerkungspanel() const { return panel_; }
    QPlainTextEdit* Memo() const { return memo_; }
    QLabel* Bemerkungsdatum() const { return datum_; }
    bool geaendert() const { return geaendert_; }

    // The table as cell texts, row 0 the headings.
    austausch::Tabelle Tabelle() const;
    // A click on cell (row, column), as the table reports it.
    void Zelle_geklickt(int zeile, int spalte);
    bool Speichern();
    // The printout; fetches the remark files of the date columns.
    void Druckbild(bericht::Leinwand& l);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Einstellungen_lesen();
    void Jahr_laden(int jahr);
    void Gitter_fuellen(const austausch::Tabelle& t);
    void Beschriften();
    void Bemerkung_schliessen();
    void CB_TextClick();
    void Bt_DruckenClick();
    double Jahresdatum() const;

    AQS_Umgebung u_;
    bool textdatei_ = false;
    std::vector<std::string> parameter_;
    AQS_Binaerjahr binaer_;
    int jahr_geladen_ = 0;
    int bemerkung_spalte_ = 0;
    bool geaendert_ = false;
    bool laedt_ = false;
    bool gezeigt_ = false;
    QSpinBox* jahr_ = nullptr;
    QLabel* jahrtext_ = nullptr;
    QCheckBox* text_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QTableWidget* gitter_ = nullptr;
    QWidget* panel_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLabel* datum_ = nullptr;
};

} // namespace tavona::ekvo
