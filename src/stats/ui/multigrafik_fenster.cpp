/*
 * Shows the daily values of the chosen graph parameters for one month or the whole working year as
 * stacked bands, drawn by a `Grafikansicht` through callbacks into this dialog. `Grafik_Laden`
 * fetches the data and `Blatt_fuellen` turns it into `blatt_`. Drawing, hover text, printing and
 * image saving all render a copy of that sheet through `Blatt_zeichnen`, and each of them does
 * nothing until a load has succeeded. The cumulative view rewrites the band values in place and
 * keeps its tables in `tabellen_` while its table window is open. `gitter_` keeps the last
 * automatic grid, which seeds the hand scale set in `hand_unten_` and `hand_schritt_`.
 */
#include "stats/ui/multigrafik_fenster.h"

#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "report/pdf_vorschlag.h"
#include "report/qt/drucker.h"
#include "report/ui/seitenweise_drucken.h"
#include "stats/summen_einstellungen.h"
#include "stats/ui/grafik_bild.h"
#include "stats/ui/grafikansicht.h"
#include "stats/ui/summenhauf_fenster.h"

#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>

#include <cmath>

namespace tavona::statistik {

namespace {

constexpr int kOben = 20; // the view's fixed top offset below the menu

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A whole-year period gives the year number alone; a month gives its name, a space and the year.
std::string Zeitraumtext(int jahr, int monat) {
    return monat == kGanzesJahr ? std::to_string(jahr)
                                : Monatsname(monat) + " " + std::to_string(jahr);
}

} // namespace

// `jahr_` is set only here, so every later load and the "Jahr" menu entry use the year of the
// session date. `Menue_bauen` must run before `Einstellungen_zeigen`, because it creates the
// `intervalle_` and `grenze_` actions that the latter labels.
TFo_Multigrafik::TFo_Multigrafik(Grafikumgebung umgebung, QWidget* eltern)
    : QDialog(eltern), u_(std::move(umgebung)) {
    setWindowTitle(QStringLiteral("   Grafik"));
    jahr_ = Datum_dekodieren(u_.mu.sitzung.aktuelles_Datum).jahr;
    monat_ = Datum_dekodieren(u_.mu.sitzung.aktuelles_Datum).monat;
    menue_ = new QMenuBar(this);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setMenuBar(menue_);
    ansicht_ = new Grafikansicht(this);
    // The view calls back into this dialog for painting and hover text, so both see the current
    // `blatt_` and scale state.
    ansicht_->setze_Zeichnen([this](bericht::Leinwand& l) { zeichnen(l); });
    ansicht_->setze_Hinweis([this](int x, int y) { return Hinweis(x, y); });
    // The landscape paper size in mm is also the coordinate space that `Hinweis` uses to locate
    // the bands.
    const bericht::Papier papier = bericht::Papier_quer();
    ansicht_->setze_Papier(papier.breite_mm, papier.hoehe_mm);
    ansicht_->setze_Schrift("Arial", 5);
    Menue_bauen();
    Einstellungen_zeigen();
    resize(1100, 800);
}

void TFo_Multigrafik::Menue_bauen() {
    monate_ = menue_->addMenu(QStringLiteral("  Monat  "));
    Monate_eintragen();
    drucken_ = menue_->addAction(QStringLiteral("   Drucken   "), this, [this] { Drucken(); });
    // This action is re-enabled on each successful load and disabled once the cumulative view is
    // built. The cumulative view replaces the band values with percentages, so running it twice
    // would tabulate those percentages.
    summen_ = menue_->addAction(QStringLiteral(" Summenhäufigkeit "), this,
                                &TFo_Multigrafik::Summenhaeufigkeit);
    menue_->addAction(QStringLiteral("Neuansicht"), this, [this] { ansicht_->update(); });
    QMenu* einstellungen = menue_->addMenu(QStringLiteral(" Einstellungen "));
    einstellungen->addAction(QStringLiteral("y-Skala Abstand [mm]"), this,
                             &TFo_Multigrafik::Gitterabstand_fragen);
    QMenu* summen = einstellungen->addMenu(QStringLiteral("Summenhäufigkeit"));
    // The label starts empty and is filled by `Einstellungen_zeigen`. After the dialog it shows
    // the value returned by `Intervalle_einstellen`.
    intervalle_ = summen->addAction(QString(), this, [this] {
        intervalle_->setText(
            q(Intervalle_Titel(Intervalle_einstellen(u_.mu.dialoge, u_.mu.tavona_ini))));
        ansicht_->update();
    });
    // This is the same as the intervals entry, but it asks with the graph variant of the question
    // and does not repaint.
    grenze_ = summen->addAction(QString(), this, [this] {
        grenze_->setText(q(
            Grenze_Titel(Grenze_einstellen(u_.mu.dialoge, u_.mu.tavona_ini, kFrageGrenzeGrafik))));
    });
    QMenu* skala = menue_->addMenu(QStringLiteral("Skala ändern"));
    skala->addAction(QStringLiteral("Untere Grenze"), this, &TFo_Multigrafik::Untere_Grenze_fragen);
    skala->addAction(QStringLiteral("Schrittweite"), this, &TFo_Multigrafik::Schrittweite_fragen);
    skala->addAction(QStringLiteral("Standard wiederherstellen"), this,
                     &TFo_Multigrafik::Standard_wiederherstellen);
    // The image is rendered through `Blatt_zeichnen`, not `zeichnen`, so saving never replaces the
    // stored automatic grid.
    menue_->addAction(QStringLiteral("Als Bild speichern"), this, [this] {
        Grafik_speichern_unter(
            this, bericht::Pdf_Vorschlag(u_.mu.tavona_ini, Bildname("Multigrafik", jahr_, monat_)),
            ansicht_->Papierbreite_mm(), ansicht_->Papierhoehe_mm(),
            [this](bericht::Leinwand& l) { Blatt_zeichnen(l); },
            [this](const std::string& t) { u_.mu.dialoge.meldung(t); });
    });
    menue_->addAction(QStringLiteral("   Zurück   "), this, &QDialog::reject);
}

void TFo_Multigrafik::Monate_eintragen() {
    // Each entry captures its month number. A failed load closes the whole dialog.
    for (int m = 1; m <= 12; ++m)
        monate_->addAction(q(Monatsname(m)), this, [this, m] {
            if (!Grafik_Laden(m))
                reject();
        });
    // The label uses `jahr_` at build time, which stays correct because `jahr_` never changes
    // after construction.
    monate_->addAction(q("Jahr " + std::to_string(jahr_)), this, [this] {
        if (!Grafik_Laden(kGanzesJahr))
            reject();
    });
}

void TFo_Multigrafik::Einstellungen_zeigen() {
    intervalle_->setText(q(Intervalle_Titel(Summenintervalle(u_.mu.tavona_ini))));
    grenze_->setText(q(Grenze_Titel(Summengrenze(u_.mu.tavona_ini))));
}

// The request carries the year, the month or whole year, the chosen parameters and the server's
// data window. On failure `monat_`, `daten_` and the sheet stay as they were. A hand scale set
// earlier is kept across loads.
bool TFo_Multigrafik::Grafik_Laden(int monat) {
    const auto& fenster = u_.mu.server.daten().DataInfo;
    Grafikauftrag auftrag{jahr_, monat, Grafikparameter_waehlen(u_.katalog, u_.quelle),
                          fenster.MinDatum, fenster.MaxDatum};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto daten = statistik::Grafik_Laden(u_.mu, auftrag);
    QApplication::restoreOverrideCursor();
    if (!daten)
        return false;
    monat_ = monat;
    daten_ = std::move(daten);
    // Tables of the previous data no longer match, and rebuilding the sheet drops the cumulative
    // state.
    tabellen_.clear();
    summen_->setEnabled(true);
    Blatt_fuellen();
    return true;
}

void TFo_Multigrafik::Blatt_fuellen() {
    // A full reset clears `kumuliert` and any cumulative scale labels before the sheet is rebuilt
    // from raw day values.
    blatt_ = {};
    blatt_.Klaeranlage = u_.Klaeranlage;
    blatt_.Zeitraumtext = Zeitraumtext(jahr_, monat_);
    blatt_.Wetter = daten_->Wetter;
    blatt_.Skala = Tagesskala(jahr_, monat_, daten_->Tage());
    blatt_.Trenner = u_.mu.sitzung.Dezimaltrenner;
    for (std::size_t g = 0; g < daten_->Indizes.size(); ++g) {
        // Band `g` pairs `Indizes[g]` with `Werte[g]`, so `Werte` needs at least as many series as
        // `Indizes`.
        const int index = daten_->Indizes[g];
        Multigrafik_Band band;
        band.Name = Parametername(u_.katalog, index);
        band.Einheit = Parametereinheit(u_.katalog, index);
        band.Werte = daten_->Werte[g];
        band.Zahlen = Statistik(band.Werte);
        band.Einstellung = u_.katalog.parameter(index).Grafik;
        blatt_.Baender.push_back(std::move(band));
    }
    ansicht_->update();
}

// Each band's values are tabulated with the stored intervals and limit, then replaced by the
// cumulative `normSum`. The x labels become the upper class bounds of the first band's table,
// formatted with one decimal, and all bands share them.
void TFo_Multigrafik::Summenhaeufigkeit() {
    if (!daten_ || blatt_.Baender.empty())
        return;
    summen_->setEnabled(false);
    Summenbericht bericht;
    bericht.Intervalle = Summenintervalle(u_.mu.tavona_ini);
    bericht.Grenze = Summengrenze(u_.mu.tavona_ini);
    bericht.Jahr = jahr_;
    bericht.Betreiber = u_.Betreiber;
    bericht.Dezimaltrenner = blatt_.Trenner;
    tabellen_.clear();
    bool grob = false;
    // `grob` becomes true if any band has values below its first class bound.
    for (auto& band : blatt_.Baender) {
        tabellen_.push_back(Tabelle_berechnen(band.Werte, bericht.Intervalle, bericht.Grenze));
        bericht.Reihen.push_back({band.Name, tabellen_.back()});
        band.Werte = tabellen_.back().normSum;
        grob = grob || tabellen_.back().unter_erster_Grenze;
    }
    blatt_.kumuliert = true;
    blatt_.Skala.clear();
    // `front()` has an element because the empty-band case returned above.
    for (double grenze_i : tabellen_.front().oberGr)
        blatt_.Skala.push_back(Zahl_formatieren(grenze_i, 1, blatt_.Trenner));
    ansicht_->update();
    // The advice appears only while the interval count can still be raised.
    if (grob && bericht.Intervalle < kMaxIntervalle)
        u_.mu.dialoge.meldung("Bitte erhöhen Sie die Anzahl der Percentil-Stufen, um eine höhere "
                              "Genauigkeit zu erreichen.");
    // The table window stays beside the graph; closing it forgets the tables.
    auto* fenster = new TFo_Summenhauf({u_.mu.sitzung, u_.mu.dialoge, u_.mu.tavona_ini},
                                       std::move(bericht), this);
    // The window deletes itself on close. When it finishes, the tables are dropped, but the sheet
    // stays cumulative until a period is loaded again.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    connect(fenster, &QDialog::finished, this, [this] {
        tabellen_.clear();
        ansicht_->update();
    });
    fenster->show();
}

// The screen keeps the automatic grid: its lower bound and step are what
// "Skala ändern" proposes.
void TFo_Multigrafik::zeichnen(bericht::Leinwand& leinwand) {
    // While either hand value is set, `gitter_` keeps the last automatic grid, so a missing hand
    // value can still be taken from it.
    auto gitter = Blatt_zeichnen(leinwand);
    if (!hand_unten_ && !hand_schritt_)
        gitter_ = std::move(gitter);
}

// It works on a copy of `blatt_`, so screen, print and image rendering never change the stored
// sheet. For example, `hand_unten_` 10 with no hand step and an automatic step of 5 gives
// `Handskala{10, 5}`. With nothing drawn yet, the step falls back to 1.
std::vector<Gitter> TFo_Multigrafik::Blatt_zeichnen(bericht::Leinwand& leinwand) const {
    if (!daten_)
        return {};
    Multigrafik_Blatt blatt = blatt_;
    blatt.Gitterabstand = gitterabstand_;
    if (hand_unten_ || hand_schritt_) {
        const double schritt_auto = gitter_.empty() ? 1.0 : gitter_.front().Schritt;
        blatt.Hand = Handskala{hand_unten_.value_or(0.0), hand_schritt_.value_or(schritt_auto)};
    }
    return Multigrafik_zeichnen(leinwand, blatt);
}

// The band layout is recomputed from the paper size and band count. The hint comes from the first
// band whose vertical range contains `y`, at the value index that `Position_an` finds for `x`.
std::optional<std::string> TFo_Multigrafik::Hinweis(int x, int y) const {
    if (!daten_)
        return std::nullopt;
    const auto lagen = Multigrafik_Baender(ansicht_->Papierbreite_mm(), ansicht_->Papierhoehe_mm(),
                                           int(blatt_.Baender.size()));
    for (std::size_t g = 0; g < lagen.size(); ++g) {
        const Bandlage& b = lagen[g];
        // A band covers `y` from `unten` to `oben`, both inclusive.
        if (y > b.oben || y < b.unten)
            continue;
        const auto& band = blatt_.Baender[g];
        const auto i = Position_an(b, x, int(band.Werte.size()));
        // An `x` outside the value positions of the matched band ends the search without trying
        // other bands.
        if (!i)
            return std::nullopt;
        const double wert = band.Werte[std::size_t(*i)];
        // Cumulative values are percentages labelled with their class bound. Raw values are
        // labelled with the day `Start` plus the index.
        if (blatt_.kumuliert)
            return "bis " + blatt_.Skala[std::size_t(*i)] + ": " +
                   Zahl_formatieren(wert, 1, blatt_.Trenner) + " %";
        return Tageshinweis(daten_->Start + *i, band.Name, wert, band.Einheit, blatt_.Trenner);
    }
    return std::nullopt;
}

bool TFo_Multigrafik::Drucken(const QString& datei) {
    // `druckt_` blocks a second print while one runs and keeps `resizeEvent` from refitting the
    // view meanwhile.
    if (druckt_ || !daten_)
        return false;
    druckt_ = true;
    const bericht::Seitenauftrag auftrag{u_.mu.tavona_ini.lies(tavona_ini::Schriftart), 6, datei};
    // The page callback draws the sheet and returns false, so the job has exactly one page.
    // Success means exactly one page was produced.
    const int seiten = bericht::Seitenweise_drucken(
        u_.mu.tavona_ini, auftrag,
        [this](bericht::Leinwand& l, int) {
            Blatt_zeichnen(l);
            return false;
        },
        this);
    druckt_ = false;
    ansicht_->update();
    return seiten == 1;
}

// The image has the same paper size as the screen and uses no dialog or suggested name.
bool TFo_Multigrafik::Bild_speichern(const QString& datei) const {
    return Grafik_speichern(datei, ansicht_->Papierbreite_mm(), ansicht_->Papierhoehe_mm(),
                            [this](bericht::Leinwand& l) { Blatt_zeichnen(l); });
}

// There are three outcomes: no value when the dialog is cancelled, the number when the text parses
// to a finite value, and NaN for anything else. Callers treat NaN as a request to fall back. The
// default is shown with two decimals and the session separator.
std::optional<double> TFo_Multigrafik::Zahl_fragen(const std::string& titel,
                                                   const std::string& frage, double vorgabe) {
    const auto text =
        u_.mu.dialoge.eingabe(titel, frage, Zahl_formatieren(vorgabe, 2, blatt_.Trenner));
    if (!text)
        return std::nullopt;
    const auto zahl = Zahl_umwandeln(*text);
    return zahl && std::isfinite(*zahl) ? zahl : std::optional<double>(std::nan(""));
}

void TFo_Multigrafik::Gitterabstand_fragen() {
    const auto zahl = Zahl_fragen("Einstellungen", "y-Skala Abstand [mm]", gitterabstand_);
    if (!zahl)
        return;
    // Unreadable, zero or negative input falls back to the initial 50 mm. For example, "-3" gives
    // 50.
    gitterabstand_ = std::isnan(*zahl) || *zahl <= 0 ? 50.0 : *zahl;
    ansicht_->update();
}

// A number becomes the lower bound and the step is asked next; anything else
// returns to automatic scaling from 0.
void TFo_Multigrafik::Untere_Grenze_fragen() {
    // The bound is stored and drawn before the step is asked. Cancelling the step question
    // therefore keeps the new bound with the automatic step. When no grid exists yet, the proposal
    // is 0.
    const double vorgabe = gitter_.empty() ? 0.0 : gitter_.front().Bereich.Unten;
    const auto zahl = Zahl_fragen("Grafik-Skalierung", "Untere Grenze ?", vorgabe);
    if (!zahl)
        return;
    if (std::isnan(*zahl)) {
        Standard_wiederherstellen();
        return;
    }
    hand_unten_ = *zahl;
    ansicht_->update();
    Schrittweite_fragen();
}

void TFo_Multigrafik::Schrittweite_fragen() {
    // The proposal is the automatic step, or 1 before anything has been drawn. Unreadable input
    // clears both hand values, not just the step.
    const double vorgabe = gitter_.empty() ? 1.0 : gitter_.front().Schritt;
    const auto zahl = Zahl_fragen("Grafik-Skalierung", "Skalenteilung ?", vorgabe);
    if (!zahl)
        return;
    if (std::isnan(*zahl)) {
        Standard_wiederherstellen();
        return;
    }
    hand_schritt_ = *zahl;
    ansicht_->update();
}

// With both values cleared, the next screen paint stores the automatic grid again.
void TFo_Multigrafik::Standard_wiederherstellen() {
    hand_unten_.reset();
    hand_schritt_.reset();
    ansicht_->update();
}

void TFo_Multigrafik::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    // The view is refitted below the menu bar plus the fixed offset, except while printing.
    if (!druckt_)
        ansicht_->einpassen(menue_->height() + kOben);
}

// A parameter selection is checked before any window is built. The dialog lives on the stack and
// loads the month of the session date. It is shown maximized and modally only if that load
// succeeds.
void Multigrafik_zeigen(const Grafikumgebung& umgebung, QWidget* eltern) {
    if (Grafikparameter_waehlen(umgebung.katalog, umgebung.quelle).empty()) {
        umgebung.mu.dialoge.meldung("Sie haben keine Parameter für die Grafik ausgewählt !");
        return;
    }
    TFo_Multigrafik fenster(umgebung, eltern);
    if (!fenster.Grafik_Laden(Datum_dekodieren(umgebung.mu.sitzung.aktuelles_Datum).monat))
        return;
    fenster.setWindowState(fenster.windowState() | Qt::WindowMaximized);
    fenster.exec();
}

} // namespace tavona::statistik
