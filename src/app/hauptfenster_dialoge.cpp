// The windows the main window opens for the catalogue (the index-role dialogs),
// the network settings and the program (info, news), and what they work with.

#include "app/hauptfenster.h"

#include "app/info_fenster.h"
#include "app/neuigkeiten_fenster.h"
#include "catalogue/ui/indizes_bearbeiten.h"
#include "core/tavona_ini.h"
#include "core/ui/dateidialoge.h"

#include "month/ui/einstellungen_bearbeiten.h"

#include <QComboBox>

namespace tavona::app {

// Builds the context bundles that the catalogue, plant settings and network dialogs receive, each
// one assembled fresh at every call so it reflects the current plant and session. The catalogue
// environment is the base of the index and settings bundles, which add rights checks through
// Recht_anfordern and a hook that sends LIMITS.INI back via Limits_sichern. The info and news
// windows are created on first use, parented to the main window and reused afterwards.
katalog::Katalogumgebung TForm1::Katalogumgebung_bauen() {
    katalog::Katalogumgebung u{a_.sitzung,    *verbindung_,  a_.dialoge,
                               a_.protokoll,  a_.tavona_ini, a_.server_ini,
                               a_.limits_ini, a_.uhr,        {}};
    // A load that reports a changed configuration opens both index dialogs.
    u.Indexdialoge = [this](katalog::Anlagenkatalog& z) {
        // Indexbearbeitung_bauen calls Katalogumgebung_bauen again, but only when this callback
        // runs, so building the bundles does not recurse.
        katalog::Indexdialoge_nacheinander(z, Indexbearbeitung_bauen());
    };
    return u;
}

katalog::Indexbearbeitung TForm1::Indexbearbeitung_bauen() {
    return {Katalogumgebung_bauen(),
            [this] { return Recht_anfordern(Recht::Parameter_Indizes_einstellen); },
            [this] { Limits_sichern(); }, this};
}

monat::Einstellungsbearbeitung TForm1::Einstellungsbearbeitung_bauen() {
    return {Katalogumgebung_bauen(),
            katalog_,
            [this](Recht r) { return Recht_anfordern(r); },
            [this] { Limits_sichern(); },
            cbAnlage_->currentIndex() + 1,
            this};
}

Netzwerkeinstellungen TForm1::Netzwerkeinstellungen_bauen() {
    // Offers a file dialog in the given folder. Cancelling yields an empty path, which becomes
    // nullopt.
    auto suchen = [this](const std::string& ordner) -> std::optional<std::string> {
        const QString programm =
            Datei_oeffnen(this, QStringLiteral("TavonaServer suchen"),
                          std::filesystem::path(ordner) / "tavona-server",
                          QStringLiteral("Ausführbare Dateien (tavona-server*);;Alle Dateien (*)"));
        if (programm.isEmpty())
            return std::nullopt;
        return programm.toStdString();
    };
    return Netzwerkeinstellungen(a_.tavona_ini, a_.dialoge, a_.sitzung.initialisiert,
                                 {a_.sitzung.Programmverzeichnis, suchen});
}

void TForm1::Indizes_einstellen(katalog::Indexdialog art) {
    katalog::Indizes_aus_Menue(art, katalog_, Indexbearbeitung_bauen());
}

void TForm1::Info_zeigen() {
    // The window is created once, with this as Qt parent, and each later call refills it.
    if (!info_)
        info_ = new Info_Fenster(this);
    const QString anlage = cbAnlage_->currentText();
    const QString server = QString::fromStdString(a_.tavona_ini.lies(tavona_ini::Server)) +
                           QStringLiteral(" : ") +
                           QString::number(a_.tavona_ini.lies(tavona_ini::Port));
    // Shows the user name only while someone is logged on.
    const QString benutzer = a_.sitzung.angemeldet ? QString::fromStdString(a_.sitzung.Benutzername)
                                                   : QStringLiteral("nicht angemeldet");
    info_->zeigen({QStringLiteral("Anlage : ") + anlage + QStringLiteral(" (") +
                       QString::fromStdString(a_.sitzung.Anlagenkennung) + QStringLiteral(")"),
                   QStringLiteral("Server : ") + server, QStringLiteral("Benutzer : ") + benutzer});
}

void TForm1::Versionen_zeigen() {
    // Created on first use and then only shown and raised, so repeated calls keep a single window.
    if (!neuigkeiten_)
        neuigkeiten_ = new Neuigkeiten_Fenster(this);
    neuigkeiten_->show();
    neuigkeiten_->raise();
}

} // namespace tavona::app
