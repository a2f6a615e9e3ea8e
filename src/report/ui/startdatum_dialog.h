#pragma once
// `TFo_SDat`, "Startdatum eingeben": the day of a daily protocol, or the
// first day and the number of blank daily forms.

#include <QDialog>

class QCalendarWidget;
class QPushButton;
class QSpinBox;

namespace tavona::bericht {

class TFo_SDat : public QDialog {
    Q_OBJECT
public:
    // `mit_Anzahl`: the forms ask for "Drucke für" n "Tag(e)" too.
    TFo_SDat(double datum, bool mit_Anzahl, QWidget* eltern = nullptr);

    // Day count of the chosen date.
    double Datum() const { return datum_; }
    // 0 after "Abbruch".
    int Anzahl() const { return anzahl_; }

    QCalendarWidget* Kalender() const { return kalender_; }
    QSpinBox* Jahr() const { return jahr_; }
    QSpinBox* Monat() const { return monat_; }
    QSpinBox* Tage() const { return tage_; }
    QPushButton* Bt_Ok() const { return ok_; }
    QPushButton* Bt_Abbruch() const { return abbruch_; }

private:
    void Seite_zeigen();

    double datum_;
    int anzahl_ = 1;
    QCalendarWidget* kalender_ = nullptr;
    QSpinBox* jahr_ = nullptr;
    QSpinBox* monat_ = nullptr;
    QSpinBox* tage_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbruch_ = nullptr;
};

} // namespace tavona::bericht
