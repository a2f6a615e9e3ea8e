#pragma once
// `TFo_TaPrt`, "Tagesprotokoll": the values of the shown day drawn sheet by
// sheet in a page view, leafed with ">" and "<", printed sheet after sheet.
//
//   TFo_TaPrt fenster({tavona_ini, dialoge, protokoll, katalog},
//                     {Aktsatz, datum, Anlagenzeile(...), ',', weiss}, this);
//   fenster.exec();

#include "core/tagessatz.h"
#include "report/berichtsformat.h"
#include "report/eintragsliste.h"
#include "report/tagesprotokoll.h"

#include <QDialog>

#include <optional>
#include <vector>

class QPushButton;

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Protokoll;
} // namespace tavona
namespace tavona::katalog {
class Katalog;
}

namespace tavona::bericht {

class Seitenansicht;
struct Seitenauftrag;

struct Tagesprotokoll_Umgebung {
    Einstellungsdatei& tavona_ini;
    Dialoge& dialoge;
    Protokoll& protokoll;
    const katalog::Katalog& katalog;
};

struct Protokolltag {
    Tagessatz satz;
    double datum = 0.0;
    std::string Anlagenzeile;
    char Dezimaltrenner = ',';
    // "Grafikhintergrund weiß" is ticked: the sheet is filled white on screen.
    bool weiss = false;
};

class TFo_TaPrt : public QDialog {
    Q_OBJECT
public:
    TFo_TaPrt(Tagesprotokoll_Umgebung umgebung, Protokolltag tag, QWidget* eltern = nullptr);

    QPushButton* Bt_Naechstes() const { return naechstes_; }
    QPushButton* Bt_Vorheriges() const { return vorheriges_; }
    QPushButton* Bt_Drucken() const { return drucken_; }
    Seitenansicht* Ansicht() const { return ansicht_; }
    // First entry (0-based) of the sheet shown.
    int erster_Eintrag() const { return erster_; }
    int Blaetter() const { return blaetter_; }

    void Naechstes_Blatt();
    void Vorheriges_Blatt();
    // "Tagesprotokoll drucken"; `dateimuster` prints to PDF files instead (tests).
    void Drucken(const QString& dateimuster = {});

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void einstellen();
    Protokollinhalt Inhalt();
    void zeichnen(Leinwand& leinwand);

    Tagesprotokoll_Umgebung u_;
    Protokolltag tag_;
    Berichtsformat format_;
    double skalierung_ = 1.0;
    Eintragsliste liste_;
    int blaetter_ = 2;
    int erster_ = 0;
    int naechster_ = 0;
    // First entries of the sheets shown before, for "<".
    std::vector<int> vorige_;
    QWidget* panel_ = nullptr;
    Seitenansicht* ansicht_ = nullptr;
    QPushButton* naechstes_ = nullptr;
    QPushButton* vorheriges_ = nullptr;
    QPushButton* drucken_ = nullptr;
};

} // namespace tavona::bericht
