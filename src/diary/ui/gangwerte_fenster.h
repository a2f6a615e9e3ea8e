#pragma once
// `TFo_Gangwerte`, the hydrograph value table: the timed values of one series
// (date, time, value) with its name and unit, kept in a text file of the
// program folder (format in diary/ganglinie.h). Typed fields are checked at
// once; a text that cannot be read is refused with a message and the cell
// shows the stored value again.
//
// The main window opens it from "Aktionen" -> "Ganglinien" -> "Eingabe der Werte":
//   TFo_Gangwerte(dialoge, programmverzeichnis, uhr.heute(), this).exec();

#include "core/dialoge.h"
#include "diary/ganglinie.h"

#include <QDialog>
#include <filesystem>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace tavona::tagebuch {

class TFo_Gangwerte : public QDialog {
    Q_OBJECT
public:
    // `ordner` is where files are looked for and proposed; `heute` is the
    // day a new row of an empty table gets.
    TFo_Gangwerte(Dialoge& dialoge, std::filesystem::path ordner, double heute,
                  QWidget* eltern = nullptr);

    // Shows the file; a file that cannot be opened gives a message and
    // leaves the table as it was. Lines that cannot be read are named.
    bool Datei_oeffnen(const QString& pfad);
    // Writes the table to the file, which becomes the current one.
    bool Datei_speichern(const QString& pfad);

    const Ganglinie& ganglinie() const { return linie_; }
    const QString& datei() const { return datei_; }
    bool geaendert() const { return geaendert_; }

    QTableWidget* Tabelle() const { return tabelle_; }
    QLineEdit* Ed_Name() const { return name_; }
    QLineEdit* Ed_Einheit() const { return einheit_; }
    QLabel* Label_Datei() const { return dateiLabel_; }
    QPushButton* Bt_Neu() const { return neu_; }
    QPushButton* Bt_Oeffnen() const { return oeffnen_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    QPushButton* Bt_SpeichernUnter() const { return speichernUnter_; }
    QPushButton* Bt_Einfuegen() const { return einfuegen_; }
    QPushButton* Bt_Loeschen() const { return loeschen_; }
    QPushButton* Bt_Sortieren() const { return sortieren_; }
    QPushButton* Bt_Schliessen() const { return schliessen_; }

    // "Schließen", Esc and the window frame: unsaved changes are asked about first.
    void reject() override;

private:
    void oberflaeche_bauen();
    void Bt_NeuClick();
    void Bt_OeffnenClick();
    bool Bt_SpeichernClick();
    bool Bt_SpeichernUnterClick();
    void Bt_EinfuegenClick();
    void Bt_LoeschenClick();
    void Bt_SortierenClick();
    void Zelle_geaendert(QTableWidgetItem* zelle);
    // "Änderungen speichern ?": true when the table may be left.
    bool Aenderungen_abfragen();
    void anzeigen(Ganglinie linie, const QString& datei);
    void Zeile_zeigen(int zeile);
    void geaendert_setzen(bool geaendert);

    Dialoge& dialoge_;
    std::filesystem::path ordner_;
    double heute_;
    Ganglinie linie_; // row i of the table is linie_.werte[i]
    QString datei_;
    bool geaendert_ = false;

    QTableWidget* tabelle_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* einheit_ = nullptr;
    QLabel* dateiLabel_ = nullptr;
    QPushButton* neu_ = nullptr;
    QPushButton* oeffnen_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* speichernUnter_ = nullptr;
    QPushButton* einfuegen_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* sortieren_ = nullptr;
    QPushButton* schliessen_ = nullptr;
};

} // namespace tavona::tagebuch
