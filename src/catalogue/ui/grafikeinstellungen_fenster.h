#pragma once
// "Grafikeinstellungen": the y-scale of each parameter marked for graph and
// export, and the name under which the selection is saved as a template.

#include <QDialog>
#include <string>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tavona::katalog {

class Katalog;
struct Katalogumgebung;

class TFo_Grafikeinstellungen : public QDialog {
    Q_OBJECT
public:
    // `gruppe` is the name the field "Gruppe" starts with.
    TFo_Grafikeinstellungen(Katalogumgebung& umgebung, Katalog& katalog, const std::string& gruppe,
                            QWidget* eltern = nullptr);

    // The name accepted by "Gruppe speichern".
    const std::string& Gruppenname() const { return gruppenname_; }

    QListWidget* LB_Parameter() const { return parameter_; }
    // " Grafik anzeigen ": 0 "bezogen auf Null", 1 "relativ (Min./Max.)", 2 "selbstdefinierte
    // Grenzen".
    QRadioButton* RB_Anzeige(int anzeige) const { return anzeige_[anzeige]; }
    QGroupBox* GB_Grenzen() const { return grenzen_; }
    QLineEdit* E_Oben() const { return oben_; }
    QLineEdit* E_Unten() const { return unten_; }
    QLineEdit* E_Schritt() const { return schritt_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    QPushButton* Bt_Abbrechen() const { return abbrechen_; }
    QLineEdit* E_Gruppe() const { return gruppe_; }
    QPushButton* Bt_Gruppe_speichern() const { return gruppeSpeichern_; }

    // Closing saves the group as "Gruppe speichern" does; without a name, or
    // while a change of a scale is pending, it only closes.
    void reject() override;

private:
    QWidget* Skala_bauen();
    int gewaehlter_Index() const;
    int gewaehlte_Anzeige() const;
    void Parameter_zeigen();
    void geaendert();
    void Aenderung_zeigen(bool offen);
    void SpeichernClick();
    void Gruppe_speichernClick();

    Katalogumgebung& u_;
    Katalog& katalog_;
    std::string gruppenname_;
    bool aendern_ = false;
    QListWidget* parameter_;
    QRadioButton* anzeige_[3];
    QGroupBox* grenzen_;
    QLineEdit* oben_;
    QLineEdit* unten_;
    QLineEdit* schritt_;
    QPushButton* speichern_;
    QPushButton* abbrechen_;
    QLineEdit* gruppe_;
    QPushButton* gruppeSpeichern_;
};

} // namespace tavona::katalog
