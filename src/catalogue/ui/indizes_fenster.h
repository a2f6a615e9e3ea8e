#pragma once
// The index-role dialogs "Indizes der Messungen" and "Indizes für Fracht,
// Zulauf & Wirkgrad": one field per role, locked until "Ändern", the list of
// fields whose index the catalogue lacks, and storing into the roles.

#include "catalogue/indexdialog.h"

#include <QDialog>
#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavona {
class Dialoge;
}

namespace tavona::katalog {

class Indexrollen;
class Katalog;

class TFo_Indizes : public QDialog {
    Q_OBJECT
public:
    TFo_Indizes(Indexdialog art, const Katalog& katalog, Indexrollen& rollen, Dialoge& dialoge,
                QWidget* eltern = nullptr);

    // Asked by "Ändern": logs on when needed and checks the right.
    std::function<bool()> darf_aendern = [] { return false; };
    // The roles took the fields.
    bool gespeichert() const { return gespeichert_; }

    // In field order (`Indexfelder`).
    const std::vector<QLineEdit*>& Felder() const { return felder_; }
    QListWidget* LB_Fehlend() const { return fehlend_; }
    QCheckBox* CB_Null() const { return null_; }
    QPushButton* Bt_Aendern() const { return aendern_; }
    QPushButton* Bt_Speichern() const { return speichern_; }

    // Closing with unlocked fields asks whether to store them.
    void reject() override;

private:
    QWidget* Felder_bauen();
    std::vector<std::string> Feldtexte() const;
    void Fehlliste_fuellen();
    void AendernClick();
    bool speichern();
    void SpeichernClick();

    Indexdialog art_;
    const Katalog& katalog_;
    Indexrollen& rollen_;
    Dialoge& dialoge_;
    bool geaendert_ = false;
    bool gespeichert_ = false;
    std::vector<QLineEdit*> felder_;
    QListWidget* fehlend_;
    QCheckBox* null_;
    QPushButton* aendern_;
    QPushButton* speichern_;
};

} // namespace tavona::katalog
