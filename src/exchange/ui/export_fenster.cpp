/*
 * Builds the modal export dialog from three groups and two buttons. It keeps the "missing values
 * empty" box in step with the chosen format and with the "set to 0" box. On "Exportieren" it turns
 * the current choices and a file name the user confirms into an Exportauftrag. Only a successful
 * export updates the last file.
 */
#include "exchange/ui/export_fenster.h"

#include "core/uhr.h"
#include "core/ui/dateidialoge.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavona::austausch {

// The dialog keeps its own copies of the columns and the period. uhr_ is held by reference and
// must outlive the dialog.
TFo_Export::TFo_Export(Exportumgebung umgebung, const Uhr& uhr, std::filesystem::path verzeichnis,
                       std::vector<Exportspalte> spalten, double von, double bis, QWidget* eltern)
    : QDialog(eltern), u_(umgebung), uhr_(uhr), verzeichnis_(std::move(verzeichnis)),
      spalten_(std::move(spalten)), von_(von), bis_(bis) {
    setWindowTitle(QStringLiteral("Export von Daten"));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Kopfwahl_bauen());
    spalte->addWidget(Formatwahl_bauen());
    spalte->addWidget(Fehlwerte_bauen());
    auto* knoepfe = new QHBoxLayout;
    exportieren_ = new QPushButton(QStringLiteral("Exportieren"), this);
    zurueck_ = new QPushButton(QStringLiteral("Zurück"), this);
    exportieren_->setDefault(true);
    knoepfe->addStretch();
    knoepfe->addWidget(exportieren_);
    knoepfe->addWidget(zurueck_);
    spalte->addLayout(knoepfe);
    connect(exportieren_, &QPushButton::clicked, this, &TFo_Export::ExportierenClick);
    // "Zurück" closes the dialog with reject, without exporting.
    connect(zurueck_, &QPushButton::clicked, this, &TFo_Export::reject);
    // Sets leer_ from the preselected text format, which leaves it checked and disabled.
    FormatClick();
}

QWidget* TFo_Export::Kopfwahl_bauen() {
    auto* box = new QGroupBox(QStringLiteral(" Erste Zeile mit  "), this);
    auto* reihe = new QVBoxLayout(box);
    namen_ = new QRadioButton(QStringLiteral("Parameter-Namen"), box);
    indizes_ = new QRadioButton(QStringLiteral("Parameter-Indizes"), box);
    // Indices are the preselected heading.
    indizes_->setChecked(true);
    reihe->addWidget(namen_);
    reihe->addWidget(indizes_);
    return box;
}

QWidget* TFo_Export::Formatwahl_bauen() {
    auto* box = new QGroupBox(QStringLiteral(" Format "), this);
    auto* reihe = new QVBoxLayout(box);
    text_ = new QRadioButton(QStringLiteral("Textdatei"), box);
    excel_ = new QRadioButton(QStringLiteral("MS-Excel"), box);
    xlsx_ = new QRadioButton(QStringLiteral("Excel-Arbeitsmappe (.xlsx)"), box);
    text_->setChecked(true);
    for (auto* knopf : {text_, excel_, xlsx_}) {
        reihe->addWidget(knopf);
        // Toggling reports both the button that goes off and the one that comes on. Only the one
        // coming on calls FormatClick, so it runs once per change.
        connect(knopf, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                FormatClick();
        });
    }
    return box;
}

QWidget* TFo_Export::Fehlwerte_bauen() {
    auto* feld = new QWidget(this);
    auto* reihe = new QVBoxLayout(feld);
    reihe->setContentsMargins(0, 0, 0, 0);
    datum_ = new QCheckBox(QStringLiteral(" mit Datum in 1.Spalte"), feld);
    reihe->addWidget(datum_);
    auto* nullzeile = new QHBoxLayout;
    null_ = new QCheckBox(QStringLiteral(" Fehlende Meßwerte "), feld);
    auto* nulltext = new QLabel(QStringLiteral("auf  0.0 setzen"), feld);
    null_->setToolTip(QStringLiteral("Standard: -999"));
    nulltext->setToolTip(null_->toolTip());
    nullzeile->addWidget(null_);
    nullzeile->addWidget(nulltext);
    nullzeile->addStretch();
    reihe->addLayout(nullzeile);
    leer_ = new QCheckBox(QStringLiteral(" Fehlende Meßwerte leer"), feld);
    leer_->setToolTip(QStringLiteral("Standard bei Excel: Zahl 0.0"));
    // This state holds only until FormatClick at the end of the constructor.
    leer_->setChecked(true);
    reihe->addWidget(leer_);
    connect(null_, &QCheckBox::toggled, this, &TFo_Export::NullClick);
    return feld;
}

// The text file leaves missing values empty anyway; the spreadsheets let
// the user choose.
void TFo_Export::FormatClick() {
    const bool text = text_->isChecked();
    // Switching to a spreadsheet unchecks the box and lets the user choose; switching back to text
    // checks it and locks it.
    leer_->setChecked(text);
    leer_->setEnabled(!text);
}

// Missing values set to 0 cannot be empty as well.
void TFo_Export::NullClick(bool an) {
    // Unchecking null_ enables the box again without checking it.
    if (an)
        leer_->setChecked(false);
    leer_->setEnabled(!an);
}

Exportoptionen TFo_Export::Optionen() const {
    Exportoptionen o;
    // When neither text nor MS-Excel is chosen, the format is the workbook.
    o.Format = text_->isChecked()    ? Exportformat::Text
               : excel_->isChecked() ? Exportformat::Excel
                                     : Exportformat::Xlsx;
    o.Namen = namen_->isChecked();
    o.mit_Datum = datum_->isChecked();
    o.Fehlwert_null = null_->isChecked();
    o.Fehlwert_leer = leer_->isChecked();
    return o;
}

namespace {

QString Dateifilter(Exportformat format) {
    switch (format) {
    case Exportformat::Text:
        return QStringLiteral("Textdatei (*.CSV *.csv)");
    case Exportformat::Excel:
        return QStringLiteral("MS-Excel (*.XLS *.xls)");
    case Exportformat::Xlsx:
        // Falls through to the workbook filter after the switch, which any other value also gets.
        break;
    }
    return QStringLiteral("Excel-Arbeitsmappe (*.XLSX *.xlsx)");
}

} // namespace

// The time-stamped name in the export folder is proposed; the user may
// choose another name or folder, or cancel.
void TFo_Export::ExportierenClick() {
    const Exportoptionen o = Optionen();
    const std::filesystem::path vorschlag = Exportdateiname(verzeichnis_, uhr_.jetzt(), o.Format);
    const QString ziel =
        Speichern_unter(this, QStringLiteral("Export speichern"), vorschlag, Dateifilter(o.Format),
                        QString::fromStdString(vorschlag.extension().string().substr(1)));
    // An empty answer means the user cancelled, and nothing is written.
    if (ziel.isEmpty())
        return;
    Exportauftrag auftrag{spalten_, von_, bis_, o, std::filesystem::path(ziel.toStdString())};
    // When the export fails, letzte_ keeps the earlier file.
    if (Daten_exportieren(u_, auftrag))
        letzte_ = auftrag.Ziel;
}

} // namespace tavona::austausch
