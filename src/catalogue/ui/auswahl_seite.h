#pragma once
// The notebook page "Auswahl": which parameters reports, graphs and exports
// use. It shows the catalogue's selection state in two lists (reports; graphs
// and exports), applies stored templates and saves the selection as a new
// one; the rules and the files are the core's.

#include "catalogue/auswahl_holen.h"
#include "catalogue/katalogumgebung.h"

#include <QWidget>
#include <optional>
#include <string>

class QButtonGroup;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace tavona::katalog {

struct Anlagenkatalog;

class Auswahl_Seite : public QWidget {
    Q_OBJECT
public:
    // `anlage` is the plant the main window keeps; it outlives the page.
    Auswahl_Seite(Katalogumgebung umgebung, Anlagenkatalog& anlage, QWidget* eltern = nullptr);

    // A plant was loaded: "Berichte" chosen, the template box filled from the
    // lists the load fetched, both lists refilled.
    void Anlage_geladen();
    Auswahlart Art() const { return art_; }

    QRadioButton* RB_Berichte() const { return berichte_; }
    QRadioButton* RB_Grafik() const { return grafik_; }
    QRadioButton* RB_Export() const { return export_; }
    QComboBox* CB_Vorlagen() const { return vorlagen_; }
    QListWidget* LB_Berichte() const { return berichtsliste_; }
    QListWidget* LB_Grafik() const { return grafikliste_; }
    QPushButton* Bt_Speichern() const { return speichern_; }
    QPushButton* Bt_Bearbeiten() const { return bearbeiten_; }

private:
    QWidget* Wahl_bauen();
    QListWidget* Liste_bauen();
    void ArtClick(int art);
    void Art_zeigen(const Vorlagenlisten& listen);
    void Listen_fuellen();
    void Auswahl_zeigen();
    void BerichtslisteClick();
    void GrafiklisteClick();
    void VorlageClick(int zeile);
    void SpeichernClick();
    void BearbeitenClick();
    std::optional<std::string> Grafikeinstellungen(const std::string& gruppe);
    void Vorlage_eintragen(const std::string& name);

    Katalogumgebung u_;
    Anlagenkatalog& anlage_;
    Auswahlart art_ = Auswahlart::Berichte;
    QButtonGroup* wahl_;
    QRadioButton* berichte_;
    QRadioButton* grafik_;
    QRadioButton* export_;
    QComboBox* vorlagen_;
    QStackedWidget* listen_;
    QListWidget* berichtsliste_;
    QListWidget* grafikliste_;
    QPushButton* speichern_;
    QPushButton* bearbeiten_;
};

} // namespace tavona::katalog
