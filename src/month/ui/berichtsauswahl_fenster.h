#pragma once
// `TFo_Berichtsauswahl`: the chooser the big buttons of the main window open.
// The caller fills the choice " Auswahl" with its entries and dispatches on
// the index the user clicked.

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QStatusBar;

namespace tavona::monat {

class TFo_Berichtsauswahl : public QDialog {
    Q_OBJECT
public:
    explicit TFo_Berichtsauswahl(QWidget* eltern = nullptr);

    // The entries, top down; the caption stays "Bericht oder Auswertung
    // wählen" unless the caller sets another.
    void Eintraege_setzen(const QStringList& eintraege);
    // The entry clicked, -1 for none.
    int Ergebnis() const { return ergebnis_; }

    QButtonGroup* RG_Auswahl() const { return auswahl_; }
    QStatusBar* Statuszeile() const { return status_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void AuswahlClick(int index);

    int ergebnis_ = -1;
    QGroupBox* box_;
    QButtonGroup* auswahl_;
    QStatusBar* status_;
};

} // namespace tavona::monat
