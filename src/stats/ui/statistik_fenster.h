#pragma once
// `TFo_Stat`, "Statistik": the period statistics of the parameters selected
// for reports, a page of `Bildzeilen` lines at a time in a page view that
// fills the window, printed on portrait sheets of `Druckzeilen` lines.
//
//   TFo_Stat fenster(katalogumgebung, katalog, zeitraum, weiss, this);
//   fenster.exec();

#include "catalogue/katalogumgebung.h"
#include "report/berichtsformat.h"
#include "stats/statistikseite.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace tavona::katalog {
class Katalog;
}
namespace tavona::bericht {
class Seitenansicht;
}

namespace tavona::statistik {

class TFo_Stat : public QDialog {
    Q_OBJECT
public:
    // `weiss`: "Grafikhintergrund weiß" is ticked.
    TFo_Stat(katalog::Katalogumgebung u, const katalog::Katalog& katalog, Zeitraum periode,
             bool weiss, QWidget* eltern = nullptr);
    ~TFo_Stat() override;

    QComboBox* CB_Seite() const { return seite_; }
    QPushButton* Bt_Ansicht() const { return ansicht_knopf_; }
    QPushButton* Bt_Drucken() const { return drucken_; }
    QPushButton* Bt_Zurueck() const { return zurueck_; }
    bericht::Seitenansicht* Ansicht() const { return ansicht_; }
    const Periodenstatistik& Statistik() const { return statistik_; }
    const std::vector<Statistikzeile>& Zeilen() const { return zeilen_; }
    const bericht::Berichtsformat& Format() const { return format_; }
    // Entries shown (1-based).
    Bereich Bereich_gezeigt() const { return bereich_; }

    // Page n (1-based) of the list; the last list entry is "Alle".
    void Seite_waehlen(int n);
    void AnsichtClick();
    // One portrait sheet from the first entry shown; `dateimuster` prints to
    // PDF files instead ("%1" the page number), as in the tests.
    void Drucken(const QString& dateimuster = {});
    // Every sheet after the question.
    void Alle_drucken(const QString& dateimuster = {});

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void einstellen();
    void Seitenliste_fuellen();
    void Seitenwahl(int eintrag);
    void ansicht_legen();
    void drucken(int erster, int seiten, const QString& dateimuster);
    void melden(const std::string& text);

    katalog::Katalogumgebung u_;
    const katalog::Katalog& katalog_;
    Zeitraum periode_;
    bool weiss_;
    bool eingestellt_ = false;
    bericht::Berichtsformat format_;
    Periodenstatistik statistik_;
    std::vector<Statistikzeile> zeilen_;
    Bereich bereich_{1, 1};
    QWidget* panel_ = nullptr;
    QComboBox* seite_ = nullptr;
    QPushButton* ansicht_knopf_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    bericht::Seitenansicht* ansicht_ = nullptr;
};

} // namespace tavona::statistik
