#pragma once
// `TFo_MonBerEinstell`, " Monatsbericht einstellen": the plant's monthly
// report options (overview values, loads, inflow measurements for the
// performance comparison, text lines) and the list of additional overview
// parameters kept in "Monat_Opt_1.tvw".

#include "month/einstellungen_monatsbericht.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace tavona {
class Dialoge;
}

namespace tavona::katalog {
class Katalog;
}

namespace tavona::monat {

struct Optionenkontext {
    const katalog::Katalog& katalog;
    // The six measurement base indices BSB, CSB, N-Ges, P-Ges, BSB-Bio, NH4-N.
    std::array<int, 6> Messbasis;
    Einstellungsdatei& limits;
    // Where "Monat_Opt_1.tvw" lives.
    std::filesystem::path verzeichnis;
    Dialoge& dialoge;
};

class TFo_MonBerEinstell : public QDialog {
    Q_OBJECT
public:
    explicit TFo_MonBerEinstell(Optionenkontext kontext, QWidget* eltern = nullptr);

    // "Speichern und Ende" stored the options.
    bool gespeichert() const { return gespeichert_; }

    QTabWidget* Seiten() const { return seiten_; }
    // The check box of key "CB" + n.
    QCheckBox* Option(int n) const;
    QButtonGroup* RGM(int n) const { return rgm_.at(std::size_t(n - 1)); }
    QButtonGroup* RG14() const { return rg14_; }
    QLineEdit* E_Text(int n) const { return texte_.at(std::size_t(n - 1)); }
    QListWidget* LB_Zusatz() const { return liste_; }
    QSpinBox* SE_Parameter() const { return parameter_; }
    QLabel* L_Parametername() const { return name_; }
    QButtonGroup* RG_Typ() const { return typ_; }
    QPushButton* Bt_Uebernehmen() const { return uebernehmen_; }
    QPushButton* Bt_Entfernen() const { return entfernen_; }
    QPushButton* Bt_Sichern() const { return sichern_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    QPushButton* Bt_Beenden() const { return beenden_; }

private:
    QWidget* Ueberblickseite();
    QWidget* Frachtseite();
    QWidget* Zulaufseite();
    QWidget* Optionalseite();
    QCheckBox* Optionsfeld(int n, const char* text);
    void Optionen_zeigen(const Monatsberichtoptionen& o);
    Monatsberichtoptionen Optionen_sammeln() const;
    std::vector<std::string> Zeilen() const;
    void Liste_geaendert();
    void ParameterChange();
    void UebernehmenClick();
    void EntfernenClick();
    void ListeClick();
    void TypClick(int typ);
    void SichernClick();
    void SpeichernClick();

    Optionenkontext k_;
    bool ungesichert_ = false;
    bool gespeichert_ = false;

    QTabWidget* seiten_ = nullptr;
    std::array<QCheckBox*, kBerichtsoptionen.size()> optionen_{};
    std::array<QButtonGroup*, 4> rgm_{};
    QButtonGroup* rg14_ = nullptr;
    std::array<QLineEdit*, 3> texte_{};
    QListWidget* liste_ = nullptr;
    QSpinBox* parameter_ = nullptr;
    QLabel* name_ = nullptr;
    QButtonGroup* typ_ = nullptr;
    QPushButton* uebernehmen_ = nullptr;
    QPushButton* entfernen_ = nullptr;
    QPushButton* sichern_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* beenden_ = nullptr;
};

} // namespace tavona::monat
