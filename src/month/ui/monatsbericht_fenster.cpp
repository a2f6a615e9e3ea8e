/*
 * Runs the monthly report window. The constructor only builds and wires the button row above the
 * drawn sheet. The first show reads position, format and parameter list (`einstellen`), then
 * evaluates the month and builds the page state and the overview (`auswerten`). Every later
 * navigation ends in `Seitenschritt`, which shows an optional message, resyncs the selector and
 * calls `anzeigen` to set font and sheet size. The sheet's paint callback `zeichnen` draws the
 * overview on page 0 and value pages otherwise, while printing, export and PDF refuse when there
 * is no evaluation or it failed.
 */
#include "month/ui/monatsbericht_fenster.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/ui/dateidialoge.h"
#include "core/ui/formposition.h"
#include "month/monatsbericht_druck.h"
#include "month/monatsdetails_export.h"
#include "month/qt/monatsbericht_pdf.h"
#include "report/pdf_vorschlag.h"
#include "report/qt/drucker.h"
#include "report/ui/fenstergroesse.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/seitenweise_drucken.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <cmath>

namespace tavona::monat {

namespace {
// Ini key under which the window position is read in `einstellen` and stored in `done`.
constexpr const char* kFormname = "Fo_MoPrt";

using Seitenwahl = std::optional<std::string> (Monatsseiten::*)();

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The page selector. Arrow keys and the mouse wheel on the closed list page
// through it; only picking "Alle" from the opened list prints.
class Seitenliste : public QComboBox {
public:
    using QComboBox::QComboBox;
    // True only while a key or wheel event is being handled, so an `activated` signal raised
    // inside it can be told apart from a pick in the opened list.
    bool blaettert() const { return blaettert_; }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        blaettern([&] { QComboBox::keyPressEvent(e); });
    }
    void wheelEvent(QWheelEvent* e) override {
        blaettern([&] { QComboBox::wheelEvent(e); });
    }

private:
    template <typename F> void blaettern(F&& weiter) {
        blaettert_ = true;
        weiter();
        blaettert_ = false;
    }
    bool blaettert_ = false;
};
} // namespace

TFo_MoPrt::TFo_MoPrt(Monatsbericht_Kontext kontext, QWidget* eltern)
    : QDialog(eltern), k_(kontext) {
    setWindowTitle(QStringLiteral("Monatsbericht"));
    bericht::Groesse_begrenzen(*this, QSize(1100, 780));
    panel_ = new QWidget(this);
    auto* knoepfe = new QHBoxLayout(panel_);
    auto* seitenliste = new Seitenliste(panel_);
    gruppe_ = seitenliste;
    gruppe_->setObjectName(QStringLiteral("CB_Gruppe"));
    gruppe_->setMinimumContentsLength(9);
    knoepfe->addWidget(gruppe_);
    const auto knopf = [&](const char* text) {
        auto* k = new QPushButton(QString::fromUtf8(text), panel_);
        knoepfe->addWidget(k);
        return k;
    };
    vorherige_ = knopf("Vorherige Seite");
    naechste_ = knopf("Nächste Seite");
    statistik_ = knopf("Statistik");
    einzelwerte_ = knopf("Einzelwerte");
    ansicht_knopf_ = knopf("Ansicht");
    drucken_ = knopf("Drucken");
    alles_drucken_ = knopf("Alles drucken");
    exportieren_ = knopf("Exportieren");
    pdf_ = knopf("PDF");
    pdf_->setToolTip(QStringLiteral("Den ganzen Monatsbericht als PDF-Datei speichern"));
    auto* zurueck = knopf("Zurück");
    knoepfe->addStretch();
    ansicht_ = new bericht::Seitenansicht(this);
    // The sheet calls back into `zeichnen` on every repaint, so it always draws the current page
    // state.
    ansicht_->setze_Zeichnen([this](bericht::Leinwand& l) { zeichnen(l); });

    // Both kinds of selection arrive through the same signal; the flag of `Seitenliste` decides
    // whether "Alle" prints or is passed over.
    connect(gruppe_, &QComboBox::activated, this, [this, seitenliste](int eintrag) {
        seitenliste->blaettert() ? Gruppe_blaettern(eintrag) : Gruppe_waehlen(eintrag);
    });
    // Each paging button calls one `Monatsseiten` member through a member pointer and hands its
    // optional message to `Seitenschritt`. Before the first show `seiten_` is empty and clicks do
    // nothing.
    const auto blaettern = [this](QPushButton* knopf, Seitenwahl wahl) {
        connect(knopf, &QPushButton::clicked, this, [this, wahl] {
            if (seiten_)
                Seitenschritt(((*seiten_).*wahl)());
        });
    };
    blaettern(vorherige_, &Monatsseiten::vorherige);
    blaettern(naechste_, &Monatsseiten::naechste);
    blaettern(statistik_, &Monatsseiten::nur_Statistik);
    blaettern(einzelwerte_, &Monatsseiten::nur_Tageswerte);
    connect(ansicht_knopf_, &QPushButton::clicked, this, &TFo_MoPrt::anzeigen);
    connect(drucken_, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(alles_drucken_, &QPushButton::clicked, this, [this] { Alles_drucken(); });
    connect(exportieren_, &QPushButton::clicked, this, [this] { Exportieren(); });
    connect(pdf_, &QPushButton::clicked, this, &TFo_MoPrt::PDF_waehlen);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
}

void TFo_MoPrt::melden(const std::string& text) {
    k_.auswertung.monat.dialoge.meldung(text);
}

void TFo_MoPrt::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // `showEvent` runs on every show, and the flag limits reading and evaluating to the first one;
    // constructing the window alone computes nothing.
    if (ausgewertet_)
        return;
    ausgewertet_ = true;
    einstellen();
    auswerten();
}

void TFo_MoPrt::einstellen() {
    auto& mu = k_.auswertung.monat;
    Formposition_lesen(*this, kFormname, mu.tavona_ini);
    format_ = bericht::Berichtsformat_lesen(mu.tavona_ini, bericht::Berichtsart::Monatsbericht);
    // An unreadable scaling is reported and replaced by 1.0, so the later divisions by
    // `skalierung_` use a usable value.
    const auto skalierung = bericht::Skalierung_lesen(format_.Skalierung);
    if (!skalierung)
        mu.dialoge.meldung("Skalierung falsch !");
    skalierung_ = skalierung.value_or(1.0);
    const auto& anlage = k_.auswertung.anlage;
    liste_ = Berichtsliste_bauen(anlage.katalog, k_.auswertung.limits_ini, mu.protokoll);
    alias_ = Aliaslisten_lesen(anlage.katalog, liste_, k_.auswertung.limits_ini);
    setWindowTitle(
        q("Monatsbericht für " + Monatsname(k_.lauf.Monat) + " " + std::to_string(k_.lauf.Jahr)));
    panel_->adjustSize();
}

void TFo_MoPrt::auswerten() {
    m_ = Monatsbericht_auswerten(k_.auswertung, k_.lauf);
    // Only an error-free evaluation that is not flagged `aus_Bericht` counts as storable.
    overwrite_ = !m_.Fehler && !m_.aus_Bericht;
    const bool pumpstation = k_.auswertung.anlage.anlage.Pumpstation;
    // The page state gets the number of report parameters and the screen and print column counts.
    // It exists only from here on, so everything guarded by `seiten_` stays inert until the first
    // show.
    seiten_.emplace(int(liste_.size()), format_.Bildspalten, format_.Druckspalten, pumpstation,
                    m_.aus_Bericht);
    auto& mu = k_.auswertung.monat;
    uebersicht_.emplace(Uebersicht_fuellen(mu.sitzung, k_.auswertung.limits_ini, k_.server_ini,
                                           mu.tavona_ini, k_.auswertung.anlage, k_.lauf, m_,
                                           seiten_->Q() + 1));
    uebersicht_->weiss = k_.weiss;
    // The overview is drawn on every repaint: its failure is told once.
    uebersicht_->Fehler = [this](const std::string& t) {
        if (!fehler_gemeldet_)
            melden(t);
        fehler_gemeldet_ = true;
    };
    Auswahl_fuellen();
    anzeigen();
}

void TFo_MoPrt::Auswahl_fuellen() {
    gruppe_->clear();
    for (const auto& eintrag : seiten_->Auswahl())
        gruppe_->addItem(q(eintrag));
    // If the page state's text is not among the entries, `findText` gives -1 and the selector
    // shows no entry.
    gruppe_->setCurrentIndex(gruppe_->findText(q(seiten_->Auswahltext())));
}

void TFo_MoPrt::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    // The button row has no parent layout and is placed by hand across the top. The sheet is
    // refitted into the space below it, but not while a print job runs.
    panel_->setGeometry(0, 0, width(), panel_->sizeHint().height());
    if (!druckt_)
        ansicht_->einpassen(panel_->height());
}

void TFo_MoPrt::done(int ergebnis) {
    // Every way out (Zurück, Esc, the frame) passes through `done`, so the position is stored once
    // for all of them.
    Formposition_speichern(*this, kFormname, k_.auswertung.monat.tavona_ini);
    QDialog::done(ergebnis);
}

void TFo_MoPrt::Gruppe_waehlen(int eintrag) {
    // Guards against calls before the first show and against entries out of range, such as -1 from
    // an emptied selector.
    if (!seiten_ || eintrag < 0 || eintrag >= gruppe_->count())
        return;
    const std::string text = gruppe_->itemText(eintrag).toStdString();
    if (text == kAlle) {
        Alles_drucken();
        return;
    }
    Seitenschritt(seiten_->waehlen(text));
}

// Paging onto "Alle" goes on to the entry beyond it in the same direction.
void TFo_MoPrt::Gruppe_blaettern(int eintrag) {
    if (!seiten_ || gruppe_->itemText(eintrag).toStdString() != kAlle)
        return Gruppe_waehlen(eintrag);
    const int bisher = gruppe_->findText(q(seiten_->Auswahltext()));
    // The direction comes from where the page state stood. With the current entry at 2 and "Alle"
    // at 3, paging down lands on 3 and moves on to 4; paging up from 4 to 3 moves on to 2.
    const int weiter = eintrag + (eintrag > bisher ? 1 : -1);
    if (weiter < 0 || weiter >= gruppe_->count())
        return Seitenschritt(std::nullopt);
    gruppe_->setCurrentIndex(weiter);
    Gruppe_waehlen(weiter);
}

void TFo_MoPrt::Seitenschritt(std::optional<std::string> meldung) {
    if (meldung)
        melden(*meldung);
    gruppe_->setCurrentIndex(gruppe_->findText(q(seiten_->Auswahltext())));
    anzeigen();
}

// The overview writes its layout keys back whenever it is shown anew.
void TFo_MoPrt::anzeigen() {
    if (!seiten_)
        return;
    const auto& ini = k_.auswertung.monat.tavona_ini;
    const std::string schrift = ini.lese_text("Programm", "Schriftart", "Arial");
    int groesse = format_.Schriftgroesse2;
    // Page 0 is the overview: it rereads its layout keys and takes its font size from
    // "Monatsbericht"/"Schriftgroesse" (default 8). Value pages use the format's
    // `Schriftgroesse2`.
    if (seiten_->Seite() == 0) {
        uebersicht_->layout = Uebersichtslayout_lesen(k_.auswertung.monat.tavona_ini);
        groesse = int(ini.lese_ganzzahl("Monatsbericht", "Schriftgroesse", 8));
    }
    // Screen points are the size divided by the scaling and then rounded: size 8 at scaling 1.25
    // gives 6.4, shown at 6 points.
    const int punkte = int(std::lround(groesse / skalierung_));
    ansicht_->setze_Schrift(schrift, punkte);
    // A page that the page state marks as not viewable disables the sheet, and `zeichnen` draws
    // nothing for it.
    ansicht_->setEnabled(seiten_->Ansicht_aktiv());
    Bildpapier_anpassen();
}

// The screen font is larger than the printer's: the sheet grows with the page.
void TFo_MoPrt::Bildpapier_anpassen() {
    const bericht::Papier papier = bericht::Papier_quer();
    ansicht_->Papier_an_Inhalt(papier.breite_mm, papier.hoehe_mm);
    // The sheet is refitted after the paper size changes, so it still fits below the button row.
    ansicht_->einpassen(panel_->height());
}

// Screen drawing, printing, export and PDF all take their content from this one record. The plant
// line stays empty until the overview exists.
Monatsdetails_Inhalt TFo_MoPrt::Details() const {
    return {k_.auswertung.anlage.katalog,
            liste_,
            m_.tage,
            m_.Statistik,
            k_.lauf.Monat,
            k_.lauf.Jahr,
            uebersicht_ ? uebersicht_->Anlagenzeile : std::string(),
            k_.auswertung.monat.sitzung.Dezimaltrenner,
            alias_};
}

void TFo_MoPrt::zeichnen(bericht::Leinwand& leinwand) {
    // A failed evaluation leaves the sheet empty; the window stays open.
    if (!seiten_ || m_.Fehler || !seiten_->Ansicht_aktiv())
        return;
    if (seiten_->Seite() == 0) {
        Monats_Uebersicht(leinwand, *uebersicht_, false);
        return;
    }
    const Seitenbereich bereich = seiten_->Bereich();
    if (bereich.leer())
        return;
    Wertseitenlayout layout;
    layout.Skalierung = skalierung_;
    layout.weiss = k_.weiss;
    layout.Tageswerte = seiten_->Tageswerte();
    layout.Statistik = seiten_->Statistik();
    layout.Seite = seiten_->Seite();
    Details_2(leinwand, Details(), layout, bereich, [this](const std::string& t) { melden(t); });
}

bool TFo_MoPrt::Seiten_drucken(const std::vector<Druckseite>& seiten, int von,
                               const QString& muster) {
    // `druckt_` keeps a second job from starting while one runs. It also stops `resizeEvent` from
    // refitting the sheet during the job.
    if (druckt_) {
        melden("Drucker belegt !");
        return false;
    }
    druckt_ = true;
    int gedruckt = 0;
    try {
        const Monatsdetails_Inhalt details = Details();
        const auto fehler = [this](const std::string& t) { melden(t); };
        auto& ini = k_.auswertung.monat.tavona_ini;
        const bericht::Seitenauftrag auftrag{
            ini.lies(tavona_ini::Schriftart), format_.Druckgroesse, muster,
            [&](int n) { return seiten[std::size_t(n - 1)].Status; }};
        gedruckt = bericht::Seitenweise_drucken(
            ini, auftrag,
            [&](bericht::Leinwand& l, int n) {
                Druckseite_zeichnen(l, *uebersicht_, details, seiten[std::size_t(n - 1)], von,
                                    fehler);
                // Tells whether another page follows, so the job ends with the plan's last entry.
                return n < int(seiten.size());
            },
            this);
    } catch (const std::exception&) {
        // An exception counts as nothing printed, so the error below is shown and `druckt_` is
        // cleared all the same.
        gedruckt = 0;
    }
    druckt_ = false;
    // Any job that ends with fewer pages than planned is reported as a print error.
    if (gedruckt < int(seiten.size())) {
        melden("Fehler beim Druckbefehl !");
        return false;
    }
    return true;
}

void TFo_MoPrt::Drucken(const QString& dateimuster) {
    if (!seiten_ || m_.Fehler)
        return;
    // Prints only the current page, passing 0 as the start value.
    Seiten_drucken({seiten_->Druckseite_einzeln()}, 0, dateimuster);
}

void TFo_MoPrt::Alles_drucken(const QString& dateimuster) {
    if (!seiten_ || m_.Fehler)
        return;
    // The page state either refuses with a message or asks a question. Only a confirmed question
    // prints the full plan, with `Q()` passed as the start value.
    const Druckfrage frage = seiten_->Alles_drucken_fragen();
    if (!frage.Meldung.empty()) {
        melden(frage.Meldung);
    } else if (k_.auswertung.monat.dialoge.frage(frage.Frage)) {
        Seiten_drucken(seiten_->Druckplan_alle(), seiten_->Q(), dateimuster);
    }
    // The selector is resynced in every case, because picking "Alle" had moved it onto that entry.
    Seitenschritt(std::nullopt);
}

bool TFo_MoPrt::Exportieren() {
    if (!seiten_ || m_.Fehler)
        return false;
    auto& mu = k_.auswertung.monat;
    // The export folder is read from the ini file on each call.
    const std::filesystem::path ordner = mu.tavona_ini.lies(tavona_ini::Exportverzeichnis());
    return Monatsdetails_exportieren(Details(), kExportspalten_Monatsbericht, ordner, &mu.dialoge,
                                     true);
}

bool TFo_MoPrt::PDF_speichern(const QString& datei) {
    if (!seiten_ || m_.Fehler)
        return false;
    bericht::Druckformat format;
    format.Schriftname = k_.auswertung.monat.tavona_ini.lies(tavona_ini::Schriftart);
    format.Druckgroesse = format_.Druckgroesse;
    format.Druckspalten = format_.Druckspalten;
    const bericht::Papier papier = bericht::Papier_quer();
    // The PDF is drawn from the same overview and details as the screen, on landscape paper.
    if (bericht::Monatsbericht_pdf(datei, *uebersicht_, Details(), format, papier.breite_mm,
                                   papier.hoehe_mm))
        return true;
    melden("Die PDF-Datei " + datei.toStdString() + " konnte nicht geschrieben werden !");
    return false;
}

void TFo_MoPrt::PDF_waehlen() {
    const auto vorschlag = bericht::Pdf_Vorschlag(
        k_.auswertung.monat.tavona_ini,
        bericht::Pdf_Name_Monat("Monatsbericht", k_.lauf.Jahr, k_.lauf.Monat));
    const QString datei = Speichern_unter(this, QStringLiteral("Als PDF speichern"), vorschlag,
                                          QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty file name writes nothing.
    if (!datei.isEmpty())
        PDF_speichern(datei);
}

} // namespace tavona::monat
