#pragma once
// `TFo_PRT4`, "Jahresbericht für " + year: the drawn annual report with one
// column per annual parameter and one row per month. Evaluates the year when
// shown, pages through the columns, prints the page shown or the whole report
// ("Gesamtausdruck") and saves the whole report as PDF. Closing stores the
// year's statistics when they may be stored and releases the evaluation.
//
//   TFo_PRT4 fenster({bearbeitung, einstellungen, vorlage}, this);
//   fenster.exec();

#include "report/berichtsformat.h"
#include "year/jahresseiten.h"
#include "year/ui/jahreslauf.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QPushButton;

namespace tavona::bericht {
class Leinwand;
class Seitenansicht;
} // namespace tavona::bericht

namespace tavona::jahr {

class TFo_PRT4 : public QDialog {
    Q_OBJECT
public:
    explicit TFo_PRT4(Jahreskontext kontext, QWidget* eltern = nullptr);

    // The evaluation ran to its end; until the window closes.
    bool ausgewertet() const { return lauf_.Blatt() != nullptr; }
    const Jahreslauf& Lauf() const { return lauf_; }
    // Paging state; valid once the window was shown after a complete evaluation.
    const std::optional<Jahresseiten>& Seiten() const { return seiten_; }

    QComboBox* CB_Seite() const { return seite_; }
    QPushButton* Bt_Vorherige() const { return vorherige_; }
    QPushButton* Bt_Naechste() const { return naechste_; }
    QPushButton* Bt_Ansicht() const { return ansicht_knopf_; }
    QPushButton* Bt_Drucken() const { return drucken_; }
    QPushButton* Bt_PDF() const { return pdf_; }
    QPushButton* Bt_Zurueck() const { return zurueck_; }
    bericht::Seitenansicht* Ansicht() const { return ansicht_; }

    // A selector entry as the user picks it ("Gesamtausdruck" prints all).
    void Seite_waehlen(int eintrag);
    // `dateimuster` prints to PDF files instead ("%1" the page; tests).
    bool Drucken(const QString& dateimuster = {});
    bool Gesamtausdruck(const QString& dateimuster = {});
    bool PDF_speichern(const QString& datei);

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    void auswerten();
    void anzeigen();
    void zeichnen(bericht::Leinwand& leinwand);
    bool Seiten_drucken(const std::vector<Jahresdruckseite>& plan, int seiten,
                        const QString& muster);
    void Seitenwahl_freigeben(bool frei);
    void PDF_waehlen();
    void melden(const std::string& text);

    Jahreslauf lauf_;
    bericht::Berichtsformat format_;
    double skalierung_ = 1.0;
    std::optional<Jahresseiten> seiten_;
    bool gezeigt_ = false;
    bool druckt_ = false;

    QWidget* panel_ = nullptr;
    QComboBox* seite_ = nullptr;
    QPushButton* vorherige_ = nullptr;
    QPushButton* naechste_ = nullptr;
    QPushButton* ansicht_knopf_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    bericht::Seitenansicht* ansicht_ = nullptr;
};

} // namespace tavona::jahr
