// The plant, its rights and the shown day: what the main window loads from the
// server and shows read-only on the page "Messwerte".

#include "app/hauptfenster.h"

#include "app/systemparameter_seite.h"
#include "catalogue/katalog_laden.h"
#include "catalogue/katalogumgebung.h"
#include "catalogue/textalias.h"
#include "core/kalender.h"
#include "core/rechte_senden.h"
#include "core/tavona_ini.h"
#include "core/ui/passwort_dialog.h"
#include "diary/tageszeile.h"

#include <QLabel>
#include <QListWidget>

namespace tavona::app {
namespace {

QColor rgb(Farbe f) {
    return QColor(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF);
}

} // namespace

int TForm1::Rechte_laden() {
    verbindung_->daten().Nachrichten.Benutzer_geaendert = false;
    return Rechte_senden(rechte_, *verbindung_, a_.sitzung, a_.protokoll, a_.dialoge);
}

void TForm1::Anmeldedialog() {
    passwortDlg_->exec();
}

bool TForm1::Recht_anfordern(Recht recht) {
    return tavona::Recht_anfordern(recht, rechte_, a_.sitzung, a_.dialoge,
                                   [this] { Anmeldedialog(); });
}

// The load of a plant; a catalogue that cannot be used is reported with its
// status (at start-up the program then ends).
bool TForm1::Anlage_laden() {
    katalog::Katalogumgebung u{a_.sitzung,    *verbindung_,  a_.dialoge,
                               a_.protokoll,  a_.tavona_ini, a_.server_ini,
                               a_.limits_ini, a_.uhr,        {}};
    const auto status = katalog::Init_Names_und_Groups(u, katalog_);
    Katalogzahlen_zeigen();
    if (status == katalog::Ladestatus::Erfolg)
        return true;
    a_.dialoge.meldung("Fehler bei Initialisierung !  Status=" + std::to_string(int(status)));
    return a_.sitzung.initialisiert;
}

void TForm1::Katalogzahlen_zeigen() {
    const auto& z = katalog_.zaehler;
    systemparameter_->setze_Katalogzahlen(QStringLiteral("%1 Wert(e)\n%2 Gruppe(n)\n"
                                                         "%3 unsichtbar (Index 0)\n"
                                                         "%4 unsichtbar (181..189)")
                                              .arg(z.Werte())
                                              .arg(z.Gruppen)
                                              .arg(z.Gruppe0)
                                              .arg(z.reserviert));
}

// "DR" for the shown day and "HR" for the day before; outside the plant's
// diary neither is sent and the list stays empty.
void TForm1::Tag_laden() {
    const double tag = a_.sitzung.aktuelles_Datum;
    auto& d = verbindung_->daten();
    const auto& fenster = d.DataInfo;
    messnam_->clear();
    if (fenster.Satzzahl <= 0 || tag < fenster.MinDatum || tag > fenster.MaxDatum) {
        panelDate_->setText(QStringLiteral("Kein Tag im Tagebuch"));
        return;
    }
    if (!verbindung_->ServerBefehl("DR", a_.sitzung.Anlagenkennung, tag))
        return;
    verbindung_->ServerBefehl("HR", a_.sitzung.Anlagenkennung, tag - 1);
    const Datum datum = d.Empfangssatz.datum();
    panelDate_->setText(QStringLiteral("%1. %2 %3")
                            .arg(datum.tag, 2, 10, QLatin1Char('0'))
                            .arg(QString::fromStdString(Monatsname(datum.monat)))
                            .arg(datum.jahr));
    panelModus_->setText(d.Empfangssatz.gesperrt() ? QStringLiteral("Modus : GESPERRT")
                                                   : QStringLiteral("Modus : Nur Lesen"));
    Liste_fuellen();
}

void TForm1::Liste_fuellen() {
    const auto& k = katalog_.katalog;
    const auto& d = verbindung_->daten();
    const bool farbig = a_.tavona_ini.lies(tavona_ini::Farbe_wechseln);
    const QColor block1 = rgb(a_.tavona_ini.lies(tavona_ini::Block1));
    const QColor block2 = rgb(a_.tavona_ini.lies(tavona_ini::Block2));
    const auto& folge = k.Gruppenfolge();
    for (int index : k.Anzeigeliste()) {
        const auto* eintrag = k.eintrag_von(index);
        if (!eintrag)
            continue;
        const auto& p = k.parameter(index);
        const auto alias =
            p.Alias ? katalog::Alias_lesen(a_.limits_ini, index) : std::vector<std::string>{};
        const std::string zeile =
            tagebuch::Tageszeile(*eintrag, p, d.Empfangssatz.wert(index), d.Vortag.wert(index),
                                 alias, a_.sitzung.Dezimaltrenner);
        auto* element = new QListWidgetItem(QString::fromStdString(zeile), messnam_);
        element->setData(Qt::UserRole, index);
        if (farbig) {
            // Groups at odd places of the group order in one colour, at even places in the other.
            const auto platz = std::find(folge.begin(), folge.end(), p.Gruppe) - folge.begin();
            element->setForeground(platz % 2 == 0 ? block1 : block2);
        }
    }
}

} // namespace tavona::app
