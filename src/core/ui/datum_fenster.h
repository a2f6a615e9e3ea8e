#pragma once
// `TFo_Datum`, "Zeitraum auswählen": asks for a period of whole days inside
// the plant's data. The rules are `Zeitraumwahl`'s; the window shows them.
//
//   TFo_Datum datum(DataInfo.MinDatum, DataInfo.MaxDatum, sitzung.aktuelles_Datum, dialoge, this);
//   datum.exec();
//   if (!datum.Abbruch()) use(datum.Zeitraum());

#include "core/zeitraum.h"

#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;

namespace tavona {
class Dialoge;
}

namespace tavona::statistik {

class TFo_Datum : public QDialog {
    Q_OBJECT
public:
    // `arbeitsdatum` is the day the main window shows; its year opens the dialog.
    TFo_Datum(double MinDatum, double MaxDatum, double arbeitsdatum, Dialoge& dialoge,
              QWidget* eltern = nullptr);

    bool Abbruch() const { return abbruch_; }
    // The last confirmed period; unchanged by a cancelled dialog.
    const statistik::Zeitraum& Zeitraum() const { return zeitraum_; }

    QSpinBox* SP_StartJahr() const { return startJahr_; }
    QSpinBox* SP_EndeJahr() const { return endeJahr_; }
    QComboBox* CB_StartMonat() const { return startMonat_; }
    QComboBox* CB_EndeMonat() const { return endeMonat_; }
    QCalendarWidget* Cal_StartDatum() const { return startDatum_; }
    QCalendarWidget* Cal_EndeDatum() const { return endeDatum_; }
    QPushButton* Bt_Ausgewaehlt() const { return ausgewaehlt_; }
    QPushButton* Bt_Abbrechen() const { return abbrechen_; }

    // Esc and the window frame cancel, as "Abbrechen" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QGroupBox* Panel_bauen(const QString& titel, QSpinBox*& jahr, QComboBox*& monat,
                           QCalendarWidget*& kalender);
    void verbinden();
    void zeigen();
    void AusgewaehltClick();

    Dialoge& dialoge_;
    double arbeitsdatum_;
    Zeitraumwahl wahl_;
    statistik::Zeitraum zeitraum_;
    bool abbruch_ = false;
    QSpinBox* startJahr_ = nullptr;
    QSpinBox* endeJahr_ = nullptr;
    QComboBox* startMonat_ = nullptr;
    QComboBox* endeMonat_ = nullptr;
    QCalendarWidget* startDatum_ = nullptr;
    QCalendarWidget* endeDatum_ = nullptr;
    QPushButton* ausgewaehlt_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

} // namespace tavona::statistik
