#pragma once
// `TFo_EKVO1ber`, " Jahresübersicht nach EKVO Hessen": the configuration as
// a list, "Bericht erstellen" fills the report table of the year from
// "STATDAT.ZZZ", "Tabelle speichern" writes it to the export folder.
//
//   TFo_EKVO1ber fenster(u, anlage, jahr, teilanlage, this);
//   fenster.exec();

#include "catalogue/katalogumgebung.h"
#include "ekvo/ekvo_konfiguration.h"
#include "exchange/tabelle.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::ekvo {

class TFo_EKVO1ber : public QDialog {
    Q_OBJECT
public:
    TFo_EKVO1ber(katalog::Katalogumgebung u, const katalog::Anlagenkatalog& anlage, int jahr,
                 std::string teilanlage, QWidget* eltern = nullptr);

    QLabel* L_Jahr() const { return jahr_label_; }
    QListWidget* Liste() const { return liste_; }
    QTableWidget* Tabelle() const { return tabelle_; }
    QPushButton* Bt_Erstellen() const { return erstellen_; }
    QPushButton* Bt_Speichern() const { return speichern_; }

    // "Bericht erstellen": true when the table was filled.
    bool Bericht_erstellen();
    // "Tabelle speichern".
    bool Tabelle_speichern();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void anzeigen(const austausch::Tabelle& t);
    austausch::Tabelle gezeigt() const;

    katalog::Katalogumgebung u_;
    const katalog::Anlagenkatalog& anlage_;
    int jahr_;
    std::string teilanlage_;
    EKVO_Konfiguration konfiguration_ = EKVO_Vorgaben();
    QLabel* jahr_label_;
    QListWidget* liste_;
    QTableWidget* tabelle_;
    QPushButton* erstellen_;
    QPushButton* speichern_;
};

} // namespace tavona::ekvo
