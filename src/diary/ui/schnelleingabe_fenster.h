#pragma once
// `TFo_QGrid`, the quick-entry grid " Schnelleingabe als Tabelle": one month
// of the current plant as a table, the parameters down (number, name and
// unit stay in place) and the days across. It shows and forwards; reading,
// checking and storing the month is `Schnelleingabe`'s.
//
// The main window opens it after `Schnelleingabe_freigeben` agreed:
//   TFo_QGrid grid({sitzung, server, dialoge, protokoll, katalog}, anlagenname, this);
//   grid.exec();
// and reloads the shown day afterwards.

#include "diary/schnelleingabe.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace tavona::tagebuch {

class TFo_QGrid : public QDialog {
    Q_OBJECT
public:
    // Opens on the month of the shown day; `anlagenname` is the current
    // sub-plant's name for the caption.
    TFo_QGrid(Schnelleingabe_Umgebung umgebung, const QString& anlagenname,
              QWidget* eltern = nullptr);

    Schnelleingabe& eingabe() { return eingabe_; }
    // The day columns; column d - 1 is day d.
    QTableWidget* Tagestabelle() const { return tage_; }
    // "  Nr.", "  Name", "  Einheit".
    QTableWidget* Festspalten() const { return fest_; }
    QLabel* Monatslabel() const { return monatslabel_; }
    QCheckBox* Enter_springt() const { return enterSpringt_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    QPushButton* Bt_Zurueck() const { return zurueck_; }
    QPushButton* Bt_Vorheriger() const { return vorheriger_; }
    QPushButton* Bt_Naechster() const { return naechster_; }
    QAction* Aktion(const QString& text) const;

    // "Zurück", Esc and the window frame: asks about unsaved changes and
    // faulty input first.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void oberflaeche_bauen();
    void menue_bauen();
    void Tabelle_fuellen();
    void Festspalten_fuellen(const katalog::Katalog& katalog);
    void Festbreite_anpassen();
    void Monat_wechseln(Schnelleingabe::Wechsel wechsel);
    void Zelle_geaendert(QTableWidgetItem* zelle);
    void Spalte_umschalten(int spalte);
    void Tagesbreite_setzen(int zaehler, int nenner);

    Schnelleingabe eingabe_;
    bool gelesen_ = false;
    bool fuellt_ = false;
    QTableWidget* fest_ = nullptr;
    QTableWidget* tage_ = nullptr;
    QLabel* monatslabel_ = nullptr;
    QCheckBox* enterSpringt_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QPushButton* vorheriger_ = nullptr;
    QPushButton* naechster_ = nullptr;
};

} // namespace tavona::tagebuch
