/*
 * Holds the German tips text and the modal dialog that shows it, with a check box tied to the
 * "Tips" key of TAVONA.INI. Tips_beim_Start shows the dialog only while that key reads exactly
 * "Ja". Ticking or clearing the box writes "Ja" or "Nein" at once, so the choice is kept however
 * the dialog is closed.
 */
#include "app/tips_fenster.h"

#include "core/tavona_ini.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tavona::app {
namespace {

// HTML for the QTextBrowser in five sections: log-on, modes, reports and exports, the server
// connection, and backup.
constexpr const char* kTips = R"(
<h3>Anmelden</h3>
<p>Lesen darf jeder: Tage blättern, Berichte und Grafiken ansehen. Wer Werte ändert oder
Einstellungen vornimmt, wird nach Benutzername und Kennwort gefragt. Die Benutzer und ihre
Rechte legt der Administrator auf dem Datenserver an (<i>tavona-server benutzer-anlegen</i>).
Das eigene Kennwort ändern Sie unter <b>Einstellungen &gt; Grundeinstellungen &gt; Passwort
ändern</b>.</p>
<p>Der Knopf <b>Abmelden / Beenden</b> meldet beim ersten Klick ab, erst der zweite Klick
beendet das Programm. Verlassen Sie den Arbeitsplatz nie angemeldet.</p>

<h3>Modus: Lesen, Ändern, Neueingabe</h3>
<p>Nach dem Start ist das Tagebuch im Modus <b>Nur Lesen</b>. Über den Knopf <b>Modus</b>
wählen Sie <b>Daten ändern</b> (vorhandene Werte korrigieren) oder <b>Neueingabe</b> (einen
Tag der Reihe nach erfassen). Eingaben werden gegen die Eingabe- und Warngrenzen geprüft,
Formelwerte rechnet das Programm selbst. Mit <b>Speichern</b> gehen die Werte zum Server;
ungespeicherte Änderungen werden vor dem Tageswechsel abgefragt. Nach einer einstellbaren Zeit
(vorgegeben 10 Minuten) kehrt das Programm von selbst in den Lesemodus zurück.
Einen ganzen Monat erfassen Sie bequem mit <b>Schnelleingabe</b>.</p>

<h3>Berichte und Exporte</h3>
<p>Der Knopf <b>Berichte</b> öffnet Tagesprotokoll, Monats- und Jahresbericht,
Leistungsvergleich, Statistik und Eigenkontrollbericht. Berichte lassen sich drucken oder als
PDF speichern. PDF- und Exportdateien landen im Exportverzeichnis (vorgegeben:
<i>TAVONA_EXPORT</i> in Ihrem Benutzerordner), das Sie unter <b>Einstellungen &gt; Berichte
&gt; Exportverzeichnis</b> ändern. Gespeicherte Monatsergebnisse liegen auf dem Server und
stehen allen Arbeitsplätzen zur Verfügung.</p>

<h3>Verbindung zum Datenserver</h3>
<p>Alle Anlagendaten liegen beim TAVONA-Datenserver. Steht als Server-Adresse
<i>localhost</i>, startet dieses Programm den Server auf diesem Rechner selbst. Arbeitet der
Server auf einem anderen Rechner, tragen Sie unter <b>Einstellungen &gt; Netzwerk</b> dessen
<b>Server-Adresse</b> und den <b>Server-Port</b> ein (vorgegeben 28160). Eine Änderung wirkt
nach dem Neustart von TAVONA. Meldungen zur Verbindung finden Sie unter <b>Programm &gt;
Meldungen</b>.</p>

<h3>Datensicherung</h3>
<p>Gesichert werden muss der Datenserver, nicht der Arbeitsplatz: Auf dem Server-Rechner
schreibt <i>tavona-server sichern ZIELDATEI</i> eine vollständige Kopie aller Anlagen, auch
während gearbeitet wird. Legen Sie die Sicherung regelmäßig auf einem anderen Datenträger ab.
Auf dem Arbeitsplatz liegen nur Arbeitskopien und die Datei <i>TAVONA.INI</i> mit den
Einstellungen dieses Rechners.</p>
)";

} // namespace

Tips_Fenster::Tips_Fenster(Einstellungsdatei& tavona_ini, QWidget* eltern)
    : QDialog(eltern), text_(new QTextBrowser(this)),
      beimStart_(new QCheckBox(QStringLiteral("Beim Start anzeigen"), this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QStringLiteral("Wichtige Tips zum ersten Start !"));
    // The literal is decoded as UTF-8, which its umlauts need in order to display correctly.
    text_->setHtml(QString::fromUtf8(kTips));
    // Any stored value other than exactly "Ja" leaves the box unticked.
    beimStart_->setChecked(tavona_ini.lies(tavona_ini::Tips) == "Ja");
    connect(beimStart_, &QCheckBox::toggled, this,
            [&tavona_ini](bool an) { tavona_ini.schreibe(tavona_ini::Tips, an ? "Ja" : "Nein"); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* unten = new QHBoxLayout;
    unten->addWidget(beimStart_);
    unten->addStretch();
    unten->addWidget(ok_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(text_);
    spalte->addLayout(unten);
    resize(620, 560);
}

// Nothing is shown unless the key reads "Ja". exec blocks until the dialog closes, and the
// temporary dialog is destroyed straight afterwards.
void Tips_beim_Start(Einstellungsdatei& tavona_ini, QWidget* eltern) {
    if (tavona_ini.lies(tavona_ini::Tips) == "Ja")
        Tips_Fenster(tavona_ini, eltern).exec();
}

} // namespace tavona::app
