#pragma once
// `TFo_Multigrafik` ("   Grafik"): the daily values of up to seven
// parameters of a month or a year as stacked bands, their cumulative
// frequency, the y-scale by hand, printing and saving the sheet as a picture.
//
//   Multigrafik_zeigen(umgebung, this); // loads the working month, then opens

#include "stats/grafikreihen.h"
#include "stats/multigrafik_blatt.h"
#include "stats/summenhaeufigkeit.h"
#include "stats/ui/grafikumgebung.h"

#include <QDialog>

#include <optional>

class QAction;
class QMenu;
class QMenuBar;

namespace tavona::statistik {

class Grafikansicht;

class TFo_Multigrafik : public QDialog {
    Q_OBJECT
public:
    TFo_Multigrafik(Grafikumgebung umgebung, QWidget* eltern = nullptr);

    // `Grafik_Laden`: month 1..12 of the working year or `kGanzesJahr`.
    // False when the period could not be read: the window then closes.
    bool Grafik_Laden(int monat);
    // " Summenhäufigkeit ": the cumulative view of the same series.
    void Summenhaeufigkeit();
    // "   Drucken   "; `datei` prints to that PDF file instead (tests).
    bool Drucken(const QString& datei = {});
    // "Als Bild speichern" without the dialog: PNG, or PDF by the ending.
    bool Bild_speichern(const QString& datei) const;
    // The settings of the menu " Einstellungen " and "Skala ändern".
    void Gitterabstand_fragen();
    void Untere_Grenze_fragen();
    void Schrittweite_fragen();
    void Standard_wiederherstellen();

    const Multigrafik_Blatt& Blatt() const { return blatt_; }
    const std::optional<Grafikdaten>& Daten() const { return daten_; }
    // The tables of the cumulative view while its window is open.
    const std::vector<Summentabelle>& Tabellen() const { return tabellen_; }
    Grafikansicht* Ansicht() const { return ansicht_; }
    QMenuBar* Menue() const { return menue_; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Menue_bauen();
    void Monate_eintragen();
    void Einstellungen_zeigen();
    void Blatt_fuellen();
    void zeichnen(bericht::Leinwand& leinwand);
    std::vector<Gitter> Blatt_zeichnen(bericht::Leinwand& leinwand) const;
    std::optional<std::string> Hinweis(int x, int y) const;
    std::optional<double> Zahl_fragen(const std::string& titel, const std::string& frage,
                                      double vorgabe);

    Grafikumgebung u_;
    int jahr_ = 0;
    int monat_ = 1;
    std::optional<Grafikdaten> daten_;
    Multigrafik_Blatt blatt_;
    std::vector<Gitter> gitter_;
    std::vector<Summentabelle> tabellen_;
    double gitterabstand_ = 50.0;
    std::optional<double> hand_unten_;
    std::optional<double> hand_schritt_;
    bool druckt_ = false;

    QMenuBar* menue_ = nullptr;
    QMenu* monate_ = nullptr;
    QAction* drucken_ = nullptr;
    QAction* summen_ = nullptr;
    QAction* intervalle_ = nullptr;
    QAction* grenze_ = nullptr;
    Grafikansicht* ansicht_ = nullptr;
};

// Opens the multi-graph of the working month modally; nothing opens when no
// parameter is chosen or the month cannot be read.
void Multigrafik_zeigen(const Grafikumgebung& umgebung, QWidget* eltern);

} // namespace tavona::statistik
