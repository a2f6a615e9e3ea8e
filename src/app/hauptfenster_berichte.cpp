// The button "Berichte": a click opens the report chooser, a right click the
// short menu. Reports that are not built yet are shown disabled.

#include "app/hauptfenster.h"
#include "app/menueeintrag.h"

#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "diary/ui/messwerte_seite.h"
#include "ekvo/ui/ekvo_start.h"
#include "ekvo/ui/tfo_eigenueberwachung.h"
#include "month/ui/einstellungen_bearbeiten.h"
#include "month/ui/monatsbericht_starten.h"
#include "performance/ui/leistung_starten.h"
#include "report/protokolltag.h"
#include "report/ui/tagesformulare_lauf.h"
#include "report/ui/tagesprotokoll_fenster.h"
#include "stats/ui/statistik_start.h"
#include "year/ui/jahresbericht_starten.h"

#include <QPushButton>

namespace tavona::app {

// Builds the report button's two menus. Each entry holds a closure that builds its context (plant
// settings, catalogue environment, self-monitoring start) only when clicked, so it sees the plant
// and session state at that moment rather than when the menu was built. The monthly, annual,
// statistics and performance closures are made once and shared by both menus. The short menu
// reuses them unchanged, so its monthly reports get the previous run as it stands. A left click
// opens the chooser at the button's top right corner, and a right click opens the short menu where
// the cursor is.
void TForm1::Berichteknopf_bauen(QPushButton* knopf) {
    auto* wahl = new QMenu(knopf);
    wahl->setObjectName(QStringLiteral("Berichtsauswahl"));
    wahl->addSection(QStringLiteral("   Berichtsform wählen"));
    // The chooser switches "Monatsberichte speichern" on; the short menu
    // leaves the previous choice.
    using Monatsbericht = void (*)(const monat::Einstellungsbearbeitung&, monat::Berichtslauf&);
    // Factory for monthly report actions. Given a report function and whether the entry sits in
    // the chooser, it returns a closure that builds a fresh settings bundle and runs the report
    // with berichtslauf_, which is sent through Aus_Berichtsauswahl first only for chooser
    // entries.
    const auto monatsbericht = [this](Monatsbericht bericht, bool gewaehlt) {
        return [this, bericht, gewaehlt] {
            auto b = Einstellungsbearbeitung_bauen();
            // Replaces the rights check in the bundle with a plain lookup in rechte_ at the
            // session's current Rechtestufe. It answers from the table and does not go through
            // Recht_anfordern.
            b.Recht_vorhanden = [this](Recht r) {
                return rechte_.erlaubt(r, a_.sitzung.Rechtestufe);
            };
            bericht(b, gewaehlt ? monat::Aus_Berichtsauswahl(berichtslauf_) : berichtslauf_);
        };
    };
    // The three variants without the chooser's preselection, kept for the short menu.
    const auto lang = monatsbericht(monat::Monatsbericht_lang, false);
    const auto tabellarisch = monatsbericht(monat::Monatsbericht_tabellarisch, false);
    const auto kurz_bericht = monatsbericht(monat::Monatsbericht_kurz, false);
    eintrag(wahl, "Monatsbericht mit Einzelwerten", monatsbericht(monat::Monatsbericht_lang, true));
    eintrag(wahl, "Monatsbericht tabellarisch",
            monatsbericht(monat::Monatsbericht_tabellarisch, true));
    eintrag(wahl, "Monatsbericht in Kurzform", monatsbericht(monat::Monatsbericht_kurz, true));
    eintrag(wahl, "Neues Tagesprotokoll", [this] { Neues_Tagesprotokoll(); });
    // Factory for annual report actions. All of them pass the same jahreseinstellungen_, so the
    // dialog's choices carry over between both menus for the program run.
    const auto jahresbericht = [this](jahr::Jahresform form) {
        return [this, form] {
            jahr::Jahresbericht_starten(Einstellungsbearbeitung_bauen(), jahreseinstellungen_,
                                        form);
        };
    };
    const auto jahr_lang = jahresbericht(jahr::Jahresform::Monatswerte);
    const auto jahr_tabellarisch = jahresbericht(jahr::Jahresform::Tabellarisch);
    const auto jahr_kurz = jahresbericht(jahr::Jahresform::Kurz);
    eintrag(wahl, "Jahresbericht mit Monatswerten", jahr_lang);
    eintrag(wahl, "Jahresbericht tabellarisch", jahr_tabellarisch);
    eintrag(wahl, "Jahresbericht in Kurzform", jahr_kurz);
    const auto statistik = [this] {
        statistik::Statistik_starten(Katalogumgebung_bauen(), katalog_.katalog,
                                     a_.sitzung.Grafikhintergrund_weiss, this);
    };
    const auto leistung = [this] {
        leistung::Leistungsvergleich_oeffnen(Einstellungsbearbeitung_bauen());
    };
    eintrag(wahl, "Leistungsvergleich", leistung);
    eintrag(wahl, "Statistik", statistik);
    eintrag(wahl, "Eigenkontrollverordnung", [this] { ekvo::EKVO_waehlen(EKVO_Start_bauen()); });

    // Parented to the button like the chooser, so Qt deletes both menus with the button.
    auto* kurz = new QMenu(knopf);
    kurz->setObjectName(QStringLiteral("Berichte_kurz"));
    eintrag(kurz, "Tagesprotokoll", [this] { Tagesprotokoll_zeigen(); });
    eintrag(kurz, "Statistik", statistik);
    eintrag(kurz, "Monatsbericht lang", lang);
    eintrag(kurz, "Monatsbericht kurz", kurz_bericht);
    eintrag(kurz, "Monatsbericht tabellarisch", tabellarisch);
    eintrag(kurz, "Leistungsvergleich", leistung);
    eintrag(kurz, "Jahresbericht lang", jahr_lang);
    eintrag(kurz, "Jahresbericht kurz", jahr_kurz);
    eintrag(kurz, "Jahresbericht tabellarisch", jahr_tabellarisch);

    // exec blocks until the menu closes. The point (width, 0) in button coordinates is the top
    // right corner: a 120-pixel-wide button anchors the menu at its local (120, 0), mapped to the
    // screen.
    connect(knopf, &QPushButton::clicked, this,
            [knopf, wahl] { wahl->exec(knopf->mapToGlobal(QPoint(knopf->width(), 0))); });
    // With this policy Qt emits customContextMenuRequested with the click position in button
    // coordinates, which the lambda maps to the screen.
    knopf->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(knopf, &QWidget::customContextMenuRequested, this,
            [knopf, kurz](const QPoint& p) { kurz->exec(knopf->mapToGlobal(p)); });
}

// The limits value Teilanlage is read when the bundle is built. The year callback opens the
// self-monitoring window for that year with the plant's Ausbaugroesse converted to double.
ekvo::EKVO_Start TForm1::EKVO_Start_bauen() {
    return {Katalogumgebung_bauen(),
            katalog_,
            [this](Recht r) { return Recht_anfordern(r); },
            a_.limits_ini.lies(limits_ini::Teilanlage),
            [this](int jahr) {
                // A stack window shown modally. exec returns when it closes, and the window is
                // destroyed as the callback ends.
                ekvo::TFo_Eigenueberwachung fenster({*verbindung_, a_.sitzung, a_.dialoge,
                                                     a_.server_ini, katalog_.rollen,
                                                     double(katalog_.anlage.Ausbaugroesse)},
                                                    jahr, this);
                fenster.exec();
            },
            this};
}

// The drawn protocol of the day the window shows, with its values as read.
void TForm1::Tagesprotokoll_zeigen() {
    // Takes the input page's current record and the session date, so the protocol matches the day
    // on screen, together with the plant line read from the server and limits settings.
    bericht::Protokolltag tag{messwerte_->eingabe().Aktsatz(), a_.sitzung.aktuelles_Datum,
                              bericht::Anlagenzeile_lesen(a_.server_ini, a_.limits_ini),
                              a_.sitzung.Dezimaltrenner, a_.sitzung.Grafikhintergrund_weiss};
    bericht::TFo_TaPrt fenster({a_.tavona_ini, a_.dialoge, a_.protokoll, katalog_.katalog},
                               std::move(tag), this);
    fenster.exec();
}

// Starts the form run with the form kind Tagesprotokoll for the current session, connection and
// catalogue.
void TForm1::Neues_Tagesprotokoll() {
    bericht::Tagesprotokoll_LL({a_.sitzung, *verbindung_, a_.dialoge, a_.tavona_ini, katalog_},
                               bericht::Formularart::Tagesprotokoll, this);
}

} // namespace tavona::app
