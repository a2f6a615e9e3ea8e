#pragma once
// `TFo_Fremd`, "Fremdwasserberechnung": the user picks the dry-weather day
// whose minimum inflow decides the extraneous-water share. The monthly
// evaluation asks through `Fremdwasserwahl`; the window shows one row per
// dry-weather day with a minimum inflow.

#include "month/fremdwasser.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace tavona::monat {

class TFo_Fremd : public QDialog, public Fremdwasserwahl {
    Q_OBJECT
public:
    explicit TFo_Fremd(QWidget* eltern = nullptr);

    // Shows the rows with `vorgabe` in the fields and returns the fields as
    // the window is left ("Alten Wert beibehalten", Esc: unchanged).
    Minimumkandidat waehlen(const std::vector<Fremdwasserzeile>& zeilen,
                            const Minimumkandidat& vorgabe) override;

    QTableWidget* Gr_Fremd() const { return tabelle_; }
    QPushButton* Bt_Uebernehmen() const { return uebernehmen_; }
    QPushButton* Bt_Beibehalten() const { return beibehalten_; }

private:
    void Zeilen_zeigen(const std::vector<Fremdwasserzeile>& zeilen);
    void UebernehmenClick();

    std::vector<Fremdwasserzeile> zeilen_;
    // `MiZulaufFremd`, `GeZuBeiMinFremd`, `MiZulTagFremd`.
    Minimumkandidat felder_;
    QTableWidget* tabelle_;
    QPushButton* uebernehmen_;
    QPushButton* beibehalten_;
};

} // namespace tavona::monat
