/*
 * Builds the daily protocol dialog: a button panel above a page view that calls back into zeichnen
 * to draw one sheet, starting at entry erster_. Each time the dialog is shown, einstellen rereads
 * the format, scaling and entry list and resets paging, so the constructor alone leaves these
 * unset. Leafing keeps a stack of earlier first entries in vorige_, while naechster_ is whatever
 * the last draw returned. Drucken lays out all sheets afresh with the print rows and columns, then
 * returns the view to the first sheet.
 */
#include "report/ui/tagesprotokoll_fenster.h"

#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/protokoll.h"
#include "core/tavona_ini.h"
#include "report/qt/drucker.h"
#include "report/ui/fenstergroesse.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/seitenweise_drucken.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <cmath>

namespace tavona::bericht {

namespace {
constexpr const char* kNichtsGewaehlt = "Sie haben keine Parameter ausgewählt !";
}

TFo_TaPrt::TFo_TaPrt(Tagesprotokoll_Umgebung umgebung, Protokolltag tag, QWidget* eltern)
    : QDialog(eltern), u_(umgebung), tag_(std::move(tag)) {
    setWindowTitle(QStringLiteral("Tagesprotokoll"));
    Groesse_begrenzen(*this, QSize(1000, 720));
    panel_ = new QWidget(this);
    auto* knoepfe = new QHBoxLayout(panel_);
    vorheriges_ = new QPushButton(QStringLiteral("<"), panel_);
    vorheriges_->setToolTip(QStringLiteral("Vorheriges Blatt"));
    naechstes_ = new QPushButton(QStringLiteral(">"), panel_);
    naechstes_->setToolTip(QStringLiteral("Nächstes Blatt"));
    drucken_ = new QPushButton(QStringLiteral("Tagesprotokoll drucken"), panel_);
    drucken_->setToolTip(QStringLiteral("Alle Seiten werden ausgedruckt"));
    auto* zurueck = new QPushButton(QStringLiteral("Zurück"), panel_);
    for (QPushButton* k : {vorheriges_, naechstes_, drucken_, zurueck}) {
        knoepfe->addWidget(k);
    }
    knoepfe->addStretch();
    ansicht_ = new Seitenansicht(this);
    // The view holds no content of its own: each repaint calls zeichnen, which also sets
    // naechster_, so ">" relies on a paint having happened first.
    ansicht_->setze_Zeichnen([this](Leinwand& l) { zeichnen(l); });
    connect(naechstes_, &QPushButton::clicked, this, &TFo_TaPrt::Naechstes_Blatt);
    connect(vorheriges_, &QPushButton::clicked, this, &TFo_TaPrt::Vorheriges_Blatt);
    // A lambda so Drucken runs with its default empty file pattern, that is, to the printer.
    connect(drucken_, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
}

void TFo_TaPrt::showEvent(QShowEvent* ereignis) {
    // Settings are read before the base class shows the window, so TAVONA.INI changes made between
    // showings take effect and paging restarts at the first sheet.
    einstellen();
    QDialog::showEvent(ereignis);
}

void TFo_TaPrt::einstellen() {
    format_ = Berichtsformat_lesen(u_.tavona_ini, Berichtsart::Tagesprotokoll);
    // An unreadable scaling is reported and falls back to 1.0, so the font size division below
    // never uses a bad value.
    if (auto s = Skalierung_lesen(format_.Skalierung)) {
        skalierung_ = *s;
    } else {
        u_.dialoge.meldung("Skalierung falsch !");
        skalierung_ = 1.0;
    }
    liste_ = Eintragsliste_bauen(u_.katalog);
    // The sheet count uses the print rows and columns, not the screen ones; Drucken passes it to
    // every sheet as the total.
    blaetter_ = Blattzahl(liste_, format_.Druckzeilen, format_.Druckspalten);
    erster_ = 0;
    vorige_.clear();
    const Papier papier = Papier_quer();
    ansicht_->setze_Papier(papier.breite_mm, papier.hoehe_mm);
    ansicht_->setze_Schrift(u_.tavona_ini.lies(tavona_ini::Schriftart),
                            int(std::lround(format_.Schriftgroesse / skalierung_)));
    panel_->adjustSize();
    ansicht_->einpassen(panel_->height());
    // An empty selection only warns; the dialog still opens and the buttons repeat the message.
    if (liste_.leer()) {
        u_.dialoge.meldung(kNichtsGewaehlt);
    }
}

void TFo_TaPrt::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    panel_->setGeometry(0, 0, width(), panel_->sizeHint().height());
    ansicht_->einpassen(panel_->height());
}

Protokollinhalt TFo_TaPrt::Inhalt() {
    return {u_.katalog,
            liste_,
            tag_.satz,
            tag_.datum,
            tag_.Anlagenzeile,
            tag_.Dezimaltrenner,
            [this](const std::string& s) { u_.protokoll.Meldung(s); },
            [this](const std::string& s) { u_.dialoge.meldung(s); }};
}

void TFo_TaPrt::zeichnen(Leinwand& leinwand) {
    const Protokollblatt layout{false, format_.Bildzeilen, format_.Bildspalten, skalierung_,
                                tag_.weiss};
    // The screen layout draws as page 1 of 1; the return value is the first entry of the following
    // sheet.
    naechster_ = Tagesprotokoll_Blatt(leinwand, Inhalt(), layout, erster_, 1, 1);
}

void TFo_TaPrt::Naechstes_Blatt() {
    if (liste_.leer()) {
        u_.dialoge.meldung(kNichtsGewaehlt);
        return;
    }
    // naechster_ reaches the entry count once the last sheet is shown.
    if (naechster_ >= int(liste_.Eintraege.size())) {
        u_.dialoge.meldung("Tagesprotokoll : Keine weiteren Werte vorhanden !");
        return;
    }
    vorige_.push_back(erster_);
    erster_ = naechster_;
    ansicht_->update();
}

void TFo_TaPrt::Vorheriges_Blatt() {
    if (vorige_.empty()) {
        return;
    }
    erster_ = vorige_.back();
    vorige_.pop_back();
    ansicht_->update();
}

void TFo_TaPrt::Drucken(const QString& dateimuster) {
    if (liste_.leer()) {
        u_.dialoge.meldung(kNichtsGewaehlt);
        return;
    }
    const Protokollinhalt inhalt = Inhalt();
    const Protokollblatt layout{true, format_.Druckzeilen, format_.Druckspalten, skalierung_,
                                false};
    // Advanced by each sheet; the callback asks for another sheet while entries remain: with 30
    // entries and 12 per sheet, 0, 12, 24, then 30 ends after the third sheet.
    int erster = 0;
    const Seitenauftrag auftrag{u_.tavona_ini.lies(tavona_ini::Schriftart), format_.Druckgroesse,
                                dateimuster};
    Seitenweise_drucken(
        u_.tavona_ini, auftrag,
        [&](Leinwand& l, int blatt) {
            erster = Tagesprotokoll_Blatt(l, inhalt, layout, erster, blatt, blaetter_);
            return erster < int(liste_.Eintraege.size());
        },
        this);
    // After printing, the screen shows the first sheet again and "<" has nothing to go back to.
    erster_ = 0;
    vorige_.clear();
    ansicht_->update();
}

} // namespace tavona::bericht
