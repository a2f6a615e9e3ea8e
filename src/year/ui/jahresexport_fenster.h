#pragma once
// `TFo_JahrExport`, " Jahresberichts-Export": the annual report as a grid of
// every annual column side by side, savable as spreadsheet files; for
// "Jahresbericht in Kurzform" also the template report. "Bericht erstellen"
// evaluates the year, fills the grid, hands the annual file to the DaBay
// provision and releases the evaluation; closing stores the year's
// statistics when they may be stored.
//
//   TFo_JahrExport fenster({bearbeitung, einstellungen, vorlage}, true, this);
//   fenster.exec();

#include "exchange/tabelle.h"
#include "year/ui/jahreslauf.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tavona::jahr {

class TFo_JahrExport : public QDialog {
    Q_OBJECT
public:
    // `vorlagenbericht`: "Jahresbericht in Kurzform", created when shown.
    TFo_JahrExport(Jahreskontext kontext, bool vorlagenbericht, QWidget* eltern = nullptr);

    const Jahreslauf& Lauf() const { return lauf_; }
    // The grid's texts of the last report created.
    const std::optional<austausch::Tabelle>& Daten() const { return daten_; }

    QPushButton* Bt_Excel() const { return excel_; }
    QPushButton* Bt_Erstellen() const { return erstellen_; }
    QSpinBox* SE_Jahr() const { return jahr_; }
    QTableWidget* Tabelle() const { return tabelle_; }

    // "Bericht erstellen". True when the year was evaluated to its end.
    bool Bericht_erstellen();
    // The grid as "JAHRESBERICHT_" + year + ".XLS" (and the workbook beside
    // it) under `datei`; the button asks for the name first.
    bool Excel_speichern(const std::filesystem::path& datei);

protected:
    void showEvent(QShowEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    void Tabelle_zeigen();
    void Vorlagenbericht();
    void ExcelClick();

    Jahreslauf lauf_;
    bool vorlagenbericht_;
    bool gezeigt_ = false;
    std::optional<austausch::Tabelle> daten_;

    QPushButton* excel_ = nullptr;
    QSpinBox* jahr_ = nullptr;
    QPushButton* erstellen_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
};

} // namespace tavona::jahr
