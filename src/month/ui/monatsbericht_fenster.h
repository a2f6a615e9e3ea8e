#pragma once
// `TFo_MoPrt`, "Monatsbericht für " + month + " " + year: the drawn monthly
// report. Evaluates the month when shown, then shows the overview and the
// value pages of the report parameters page by page, prints a page or the
// whole report, exports the details and saves the whole report as PDF.
//
//   TFo_MoPrt fenster({auswertung, lauf, server_ini, weiss}, this);
//   fenster.exec();
//   if (fenster.Overwrite() && lauf.Berichte_speichern) ... store fenster.Auswertung()

#include "month/berichtsliste.h"
#include "month/monat_auswerten.h"
#include "month/monatsbericht_seiten.h"
#include "month/monatsdetails.h"
#include "month/monatsuebersicht.h"
#include "report/berichtsformat.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QPushButton;

namespace tavona {
class IniDatei;
}
namespace tavona::bericht {
class Leinwand;
class Seitenansicht;
} // namespace tavona::bericht

namespace tavona::monat {

struct Monatsbericht_Kontext {
    Auswertungsumgebung& auswertung;
    const Berichtslauf& lauf;
    const IniDatei& server_ini;
    // "Grafikhintergrund weiß": the sheet is filled white on screen.
    bool weiss = false;
};

class TFo_MoPrt : public QDialog {
    Q_OBJECT
public:
    TFo_MoPrt(Monatsbericht_Kontext kontext, QWidget* eltern = nullptr);

    // The month was computed afresh without error: it may be stored.
    bool Overwrite() const { return overwrite_; }
    const Monatsauswertung& Auswertung() const { return m_; }
    // Paging state; valid once the window was shown.
    const Monatsseiten& Seiten() const { return *seiten_; }

    QComboBox* CB_Gruppe() const { return gruppe_; }
    QPushButton* Bt_Vorherige() const { return vorherige_; }
    QPushButton* Bt_Naechste() const { return naechste_; }
    QPushButton* Bt_Statistik() const { return statistik_; }
    QPushButton* Bt_Einzelwerte() const { return einzelwerte_; }
    QPushButton* Bt_Ansicht() const { return ansicht_knopf_; }
    QPushButton* Bt_Drucken() const { return drucken_; }
    QPushButton* Bt_Alles_drucken() const { return alles_drucken_; }
    QPushButton* Bt_Exportieren() const { return exportieren_; }
    QPushButton* Bt_PDF() const { return pdf_; }
    bericht::Seitenansicht* Ansicht() const { return ansicht_; }

    // A selector entry as the user picks it ("Alle" prints the whole report).
    void Gruppe_waehlen(int eintrag);
    // A selector entry reached by arrow key or mouse wheel: "Alle" is passed over.
    void Gruppe_blaettern(int eintrag);
    // `dateimuster` prints to PDF files instead ("%1" the job number; tests).
    void Drucken(const QString& dateimuster = {});
    void Alles_drucken(const QString& dateimuster = {});
    bool Exportieren();
    // The whole report as one PDF file; "PDF" asks for the name first.
    bool PDF_speichern(const QString& datei);

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    void einstellen();
    void auswerten();
    void Auswahl_fuellen();
    void Seitenschritt(std::optional<std::string> meldung);
    void anzeigen();
    void Bildpapier_anpassen();
    void zeichnen(bericht::Leinwand& leinwand);
    Monatsdetails_Inhalt Details() const;
    bool Seiten_drucken(const std::vector<Druckseite>& seiten, int von, const QString& muster);
    void PDF_waehlen();
    void melden(const std::string& text);

    Monatsbericht_Kontext k_;
    bericht::Berichtsformat format_;
    double skalierung_ = 1.0;
    std::vector<Berichtseintrag> liste_;
    std::map<int, std::vector<std::string>> alias_;
    Monatsauswertung m_;
    std::optional<Uebersichtsinhalt> uebersicht_;
    std::optional<Monatsseiten> seiten_;
    bool ausgewertet_ = false;
    bool overwrite_ = false;
    bool druckt_ = false;
    bool fehler_gemeldet_ = false;

    QWidget* panel_ = nullptr;
    QComboBox* gruppe_ = nullptr;
    QPushButton* vorherige_ = nullptr;
    QPushButton* naechste_ = nullptr;
    QPushButton* statistik_ = nullptr;
    QPushButton* einzelwerte_ = nullptr;
    QPushButton* ansicht_knopf_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* alles_drucken_ = nullptr;
    QPushButton* exportieren_ = nullptr;
    QPushButton* pdf_ = nullptr;
    bericht::Seitenansicht* ansicht_ = nullptr;
};

} // namespace tavona::monat
