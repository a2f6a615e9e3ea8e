#pragma once
// `TFo_EKVO_Hessen`, " Eigenkontrollbericht Hessen einstellen": which diary
// parameters feed which line of the self-monitoring report, on three pages,
// with the list of main indices the catalogue lacks.
//
//   TFo_EKVO_Hessen fenster(katalog, datei, dialoge, protokoll, this);
//   fenster.exec();

#include "ekvo/ekvo_konfiguration.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <map>

class QCheckBox;
class QGridLayout;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tavona {
class Dialoge;
class Protokoll;
} // namespace tavona

namespace tavona::ekvo {

class TFo_EKVO_Hessen : public QDialog {
    Q_OBJECT
public:
    TFo_EKVO_Hessen(const katalog::Katalog& katalog, std::filesystem::path datei, Dialoge& dialoge,
                    Protokoll& protokoll, QWidget* eltern = nullptr);

    // The control of field `f` of entry 1..100; nothing for an entry without one.
    QWidget* Feld_von(Feld f, int eintrag) const;
    QListWidget* M_fehl() const { return fehl_; }
    QCheckBox* CB_auf_Null() const { return auf_null_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    QPushButton* Bt_Zurueck() const { return zurueck_; }
    QTabWidget* Seiten() const { return seiten_; }

    // "Speichern": true when the file was written.
    bool Speichern();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* Seite(const QString& titel,
                   const std::vector<std::pair<QString, std::pair<int, int>>>& gruppen);
    void Zeile_anlegen(QGridLayout* raster, int zeile, int eintrag);
    EKVO_Konfiguration lesen() const;
    void zeigen(const EKVO_Konfiguration& k);
    void Fehlliste();

    const katalog::Katalog& katalog_;
    std::filesystem::path datei_;
    Dialoge& dialoge_;
    Protokoll& protokoll_;
    std::map<std::pair<int, int>, QWidget*> felder_; // (field, entry)
    EKVO_Konfiguration gezeigt_;
    QTabWidget* seiten_;
    QListWidget* fehl_;
    QCheckBox* auf_null_;
    QPushButton* speichern_;
    QPushButton* zurueck_;
};

} // namespace tavona::ekvo
