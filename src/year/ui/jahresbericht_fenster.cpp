/*
 * TFo_PRT4 shows the drawn annual report page by page in a Seitenansicht. Only the first showing
 * evaluates. It reads the window position and the report format, evaluates the year through
 * Jahreslauf and, when that succeeds, creates the Jahresseiten paging state. anzeigen then syncs
 * the selector and refits the view, which calls zeichnen on each paint. Printing the current page
 * and "Gesamtausdruck" both go through Seiten_drucken with a plan of Jahresdruckseite entries, and
 * druckt_ refuses overlapping jobs. done stores the position, closes the run and drops seiten_, so
 * later paints and actions do nothing.
 */
#include "year/ui/jahresbericht_fenster.h"

#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/ui/dateidialoge.h"
#include "core/ui/formposition.h"
#include "report/pdf_vorschlag.h"
#include "report/qt/drucker.h"
#include "report/ui/fenstergroesse.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/seitenweise_drucken.h"
#include "year/jahresbericht_zeichnen.h"
#include "year/qt/jahresbericht_pdf.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace tavona::jahr {
namespace {

// The key under which Formposition_lesen and Formposition_speichern keep this window's position in
// TAVONA.INI.
constexpr const char* kFormname = "Fo_PRT4";

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TFo_PRT4::TFo_PRT4(Jahreskontext kontext, QWidget* eltern) : QDialog(eltern), lauf_(kontext) {
    setWindowTitle(QStringLiteral("Jahresbericht"));
    bericht::Groesse_begrenzen(*this, QSize(1100, 780));
    panel_ = new QWidget(this);
    auto* knoepfe = new QHBoxLayout(panel_);
    knoepfe->addWidget(new QLabel(QStringLiteral("Seite"), panel_));
    seite_ = new QComboBox(panel_);
    seite_->setObjectName(QStringLiteral("CB_Seite"));
    seite_->setToolTip(QStringLiteral("Gesamtausdruck"));
    // Entry 0 of the selector is handled as "Gesamtausdruck" by Seite_waehlen. The other entries
    // select pages.
    for (const auto& eintrag : Jahresseiten::Auswahl())
        seite_->addItem(q(eintrag));
    seite_->setMinimumContentsLength(14);
    knoepfe->addWidget(seite_);
    const auto knopf = [&](const char* text, const char* hinweis = nullptr) {
        auto* k = new QPushButton(QString::fromUtf8(text), panel_);
        if (hinweis)
            k->setToolTip(QString::fromUtf8(hinweis));
        knoepfe->addWidget(k);
        return k;
    };
    vorherige_ = knopf("Vorherige Seite", "Vorherige Seite");
    naechste_ = knopf("Nächste Seite", "Nächste Seite");
    ansicht_knopf_ = knopf("Ansicht");
    drucken_ = knopf(" Aktuelle Seite drucken");
    pdf_ = knopf("PDF", "Den ganzen Jahresbericht als PDF-Datei speichern");
    zurueck_ = knopf(" Zurück");
    knoepfe->addStretch();
    ansicht_ = new bericht::Seitenansicht(this);
    // The view calls back into zeichnen each time it paints.
    ansicht_->setze_Zeichnen([this](bericht::Leinwand& l) { zeichnen(l); });

    connect(seite_, &QComboBox::activated, this, &TFo_PRT4::Seite_waehlen);
    // Binds a button to a stepping member of Jahresseiten. The step does nothing until seiten_
    // exists, that is, after a complete evaluation.
    const auto blaettern = [this](QPushButton* k, void (Jahresseiten::*schritt)()) {
        connect(k, &QPushButton::clicked, this, [this, schritt] {
            if (!seiten_)
                return;
            ((*seiten_).*schritt)();
            anzeigen();
        });
    };
    blaettern(vorherige_, &Jahresseiten::vorherige);
    blaettern(naechste_, &Jahresseiten::naechste);
    connect(ansicht_knopf_, &QPushButton::clicked, this, &TFo_PRT4::anzeigen);
    connect(drucken_, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(pdf_, &QPushButton::clicked, this, &TFo_PRT4::PDF_waehlen);
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::reject);
}

void TFo_PRT4::melden(const std::string& text) {
    lauf_.Umgebung().dialoge.meldung(text);
}

void TFo_PRT4::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Later showings keep the first evaluation and do not run it again.
    if (gezeigt_)
        return;
    gezeigt_ = true;
    auswerten();
}

void TFo_PRT4::auswerten() {
    auto& ini = lauf_.Umgebung().tavona_ini;
    Formposition_lesen(*this, kFormname, ini);
    format_ = bericht::Berichtsformat_lesen(ini, bericht::Berichtsart::Jahresbericht);
    // An unreadable scaling is reported once, and drawing goes on with the factor 1.0.
    const auto skalierung = bericht::Skalierung_lesen(format_.Skalierung);
    if (!skalierung)
        melden("Skalierung falsch !");
    skalierung_ = skalierung.value_or(1.0);
    setWindowTitle(q("Jahresbericht für " + std::to_string(lauf_.Jahr())));
    panel_->adjustSize();
    // seiten_ is created only for a complete evaluation. It takes the report's column count,
    // Bildspalten for screen pages and Druckspalten for printed ones.
    if (lauf_.auswerten())
        seiten_.emplace(int(lauf_.Bericht()->Spalten.size()), format_.Bildspalten,
                        format_.Druckspalten);
    anzeigen();
}

void TFo_PRT4::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    panel_->setGeometry(0, 0, width(), panel_->sizeHint().height());
    // While a print job runs, the view is not refitted.
    if (!druckt_)
        ansicht_->einpassen(panel_->height());
}

// Closing stores, hands the annual file over and releases the evaluation:
// the view draws nothing from then on.
void TFo_PRT4::done(int ergebnis) {
    Formposition_speichern(*this, kFormname, lauf_.Umgebung().tavona_ini);
    // The position is stored while the window still exists. The run is closed and the paging state
    // dropped before the dialog ends.
    lauf_.schliessen();
    seiten_.reset();
    QDialog::done(ergebnis);
}

void TFo_PRT4::Seite_waehlen(int eintrag) {
    if (!seiten_ || eintrag < 0)
        return;
    // Entry 0 prints the whole report. The page itself is set by Gesamtausdruck, which goes back
    // to page 1.
    if (eintrag == 0) {
        Gesamtausdruck();
        return;
    }
    seiten_->waehlen(eintrag);
    anzeigen();
}

void TFo_PRT4::anzeigen() {
    if (seiten_)
        seite_->setCurrentIndex(seiten_->Seite());
    const auto& ini = lauf_.Umgebung().tavona_ini;
    // Example: a report font of 10 points at a scaling of 1.25 gives round(8.0) = 8 points on
    // screen.
    const int punkte = int(std::lround(format_.Schriftgroesse / skalierung_));
    ansicht_->setze_Schrift(ini.lese_text("Programm", "Schriftart", "Arial"), punkte);
    // The screen font is larger than the printer's: the sheet grows with the page.
    const bericht::Papier papier = bericht::Papier_quer();
    ansicht_->Papier_an_Inhalt(papier.breite_mm, papier.hoehe_mm);
    ansicht_->einpassen(panel_->height());
}

void TFo_PRT4::zeichnen(bericht::Leinwand& leinwand) {
    // A failed evaluation leaves the sheet empty; the window stays open.
    const Jahresblatt* blatt = lauf_.Blatt();
    if (!blatt || !seiten_)
        return;
    Jahresseitenlayout layout;
    layout.Skalierung = skalierung_;
    layout.Seite = seiten_->Seite();
    layout.weiss = lauf_.Umgebung().sitzung.Grafikhintergrund_weiss;
    // On screen, the drawing's messages are dropped. Printing forwards them to melden.
    Jahresseite_zeichnen(leinwand, *blatt, lauf_.Anlage(), seiten_->Bereich(), layout,
                         [](const std::string&) {});
}

// Printing keeps the page where it is.
void TFo_PRT4::Seitenwahl_freigeben(bool frei) {
    // Disables the page selector and the paging buttons while a job runs, and enables them again
    // afterwards.
    for (QWidget* k : std::initializer_list<QWidget*>{seite_, vorherige_, naechste_})
        k->setEnabled(frei);
}

bool TFo_PRT4::Seiten_drucken(const std::vector<Jahresdruckseite>& plan, int seiten,
                              const QString& muster) {
    const Jahresblatt* blatt = lauf_.Blatt();
    if (!blatt || plan.empty())
        return false;
    // A second print request while one is running is refused with a message.
    if (druckt_) {
        melden("Drucker belegt !");
        return false;
    }
    druckt_ = true;
    Seitenwahl_freigeben(false);
    auto& ini = lauf_.Umgebung().tavona_ini;
    // Page numbers n start at 1, so plan[n - 1] gives each page's status and range.
    const bericht::Seitenauftrag auftrag{ini.lies(tavona_ini::Schriftart), format_.Druckgroesse,
                                         muster,
                                         [&](int n) { return plan[std::size_t(n - 1)].Status; }};
    const int gedruckt = bericht::Seitenweise_drucken(
        ini, auftrag,
        [&](bericht::Leinwand& l, int n) {
            const Jahresdruckseite& s = plan[std::size_t(n - 1)];
            Jahresseitenlayout layout;
            layout.Papier = true;
            layout.Seite = s.Seite;
            layout.Seiten = seiten;
            Jahresseite_zeichnen(l, *blatt, lauf_.Anlage(), s.Bereich, layout,
                                 [this](const std::string& t) { melden(t); });
            // True means more pages follow. Example: a plan of 3 pages returns true for pages 1
            // and 2 and false for page 3.
            return n < int(plan.size());
        },
        this);
    Seitenwahl_freigeben(true);
    druckt_ = false;
    // Fewer pages printed than planned counts as a failure, after the page selection is freed
    // again.
    if (gedruckt < int(plan.size())) {
        melden("Fehler beim Druckbefehl !");
        return false;
    }
    return true;
}

bool TFo_PRT4::Drucken(const QString& dateimuster) {
    if (!seiten_)
        return false;
    // A plan of one entry, the page currently shown, with 1 as the page total.
    return Seiten_drucken({seiten_->Druckseite_aktuell()}, 1, dateimuster);
}

// The whole report at `Druckspalten` columns after the question; the view
// returns to page 1 afterwards.
bool TFo_PRT4::Gesamtausdruck(const QString& dateimuster) {
    if (!seiten_)
        return false;
    bool gedruckt = false;
    // Only a yes prints. Both answers bring the view back to page 1.
    if (lauf_.Umgebung().dialoge.frage(seiten_->Gesamtausdruck_Frage()))
        gedruckt = Seiten_drucken(seiten_->Druckplan(), seiten_->Druckseiten(), dateimuster);
    seiten_->waehlen(1);
    anzeigen();
    return gedruckt;
}

bool TFo_PRT4::PDF_speichern(const QString& datei) {
    const Jahresblatt* blatt = lauf_.Blatt();
    if (!blatt)
        return false;
    // The PDF uses the program font from TAVONA.INI with the print size and print columns of the
    // report format, on the current printer's landscape sheet.
    bericht::Druckformat format;
    format.Schriftname = lauf_.Umgebung().tavona_ini.lies(tavona_ini::Schriftart);
    format.Druckgroesse = format_.Druckgroesse;
    format.Druckspalten = format_.Druckspalten;
    const bericht::Papier papier = bericht::Papier_quer();
    if (bericht::Jahresbericht_pdf(datei, *blatt, lauf_.Anlage(), format, papier.breite_mm,
                                   papier.hoehe_mm))
        return true;
    melden("Die PDF-Datei " + datei.toStdString() + " konnte nicht geschrieben werden !");
    return false;
}

void TFo_PRT4::PDF_waehlen() {
    const auto vorschlag = bericht::Pdf_Vorschlag(
        lauf_.Umgebung().tavona_ini, "Jahresbericht_" + std::to_string(lauf_.Jahr()) + ".pdf");
    const QString datei = Speichern_unter(this, QStringLiteral("Als PDF speichern"), vorschlag,
                                          QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty name means the file dialog was cancelled.
    if (!datei.isEmpty())
        PDF_speichern(datei);
}

} // namespace tavona::jahr
