#pragma once
// `TFo_Export`, "Export von Daten": the choice of heading, format, date
// column and missing values for the marked parameters over the chosen
// period; "Exportieren" hands the job to `Daten_exportieren`.

#include "exchange/datenexport.h"

#include <QDialog>
#include <filesystem>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace tavona {
class Uhr;
}

namespace tavona::austausch {

class TFo_Export : public QDialog {
    Q_OBJECT
public:
    // `spalten` are the marked parameters, `von`/`bis` the period of the
    // date-range dialog, `verzeichnis` the export folder.
    TFo_Export(Exportumgebung umgebung, const Uhr& uhr, std::filesystem::path verzeichnis,
               std::vector<Exportspalte> spalten, double von, double bis,
               QWidget* eltern = nullptr);

    // The choices as they stand.
    Exportoptionen Optionen() const;
    // The file of the last successful export.
    const std::filesystem::path& letzte_Datei() const { return letzte_; }

    QRadioButton* RB_Namen() const { return namen_; }
    QRadioButton* RB_Indizes() const { return indizes_; }
    QRadioButton* RB_Text() const { return text_; }
    QRadioButton* RB_Excel() const { return excel_; }
    QRadioButton* RB_Xlsx() const { return xlsx_; }
    QCheckBox* CB_Datum() const { return datum_; }
    QCheckBox* CB_Null() const { return null_; }
    QCheckBox* CB_Leer() const { return leer_; }
    QPushButton* Bt_Exportieren() const { return exportieren_; }
    QPushButton* Bt_Zurueck() const { return zurueck_; }

private:
    QWidget* Kopfwahl_bauen();
    QWidget* Formatwahl_bauen();
    QWidget* Fehlwerte_bauen();
    void FormatClick();
    void NullClick(bool an);
    void ExportierenClick();

    Exportumgebung u_;
    const Uhr& uhr_;
    std::filesystem::path verzeichnis_;
    std::vector<Exportspalte> spalten_;
    double von_;
    double bis_;
    std::filesystem::path letzte_;
    QRadioButton* namen_ = nullptr;
    QRadioButton* indizes_ = nullptr;
    QRadioButton* text_ = nullptr;
    QRadioButton* excel_ = nullptr;
    QRadioButton* xlsx_ = nullptr;
    QCheckBox* datum_ = nullptr;
    QCheckBox* null_ = nullptr;
    QCheckBox* leer_ = nullptr;
    QPushButton* exportieren_ = nullptr;
    QPushButton* zurueck_ = nullptr;
};

} // namespace tavona::austausch
