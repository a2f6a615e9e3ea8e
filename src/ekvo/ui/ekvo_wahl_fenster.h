#pragma once
// `TFo_EKVO_Wahl`, "EKVO wählen": the year (from the plant's first to its
// last diary year, in three columns) and the state whose report is made.
//
//   TFo_EKVO_Wahl wahl(2019, 2025, this);
//   wahl.exec();
//   if (wahl.Jahr() >= 2000 && wahl.Land() >= 0) ...

#include <QDialog>

class QButtonGroup;
class QPushButton;

namespace tavona::ekvo {

enum Bundesland { kHessen = 0, kRheinland_Pfalz = 1, kBayern = 2 };

class TFo_EKVO_Wahl : public QDialog {
    Q_OBJECT
public:
    TFo_EKVO_Wahl(int erstes_Jahr, int letztes_Jahr, QWidget* eltern = nullptr);

    // The chosen year and state after "Erstellen"; -1 for none or after "Abbrechen".
    int Jahr() const { return jahr_; }
    int Land() const { return land_; }

    QButtonGroup* Jahre() const { return jahre_; }
    QButtonGroup* Laender() const { return laender_; }
    QPushButton* Bt_Erstellen() const { return erstellen_; }
    QPushButton* Bt_Abbrechen() const { return abbrechen_; }

private:
    int jahr_ = -1;
    int land_ = -1;
    QButtonGroup* jahre_;
    QButtonGroup* laender_;
    QPushButton* erstellen_;
    QPushButton* abbrechen_;
};

} // namespace tavona::ekvo
