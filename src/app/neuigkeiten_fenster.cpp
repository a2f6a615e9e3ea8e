/*
 * A read-only dialog that shows the version followed by a fixed list of what is new, with a close
 * button, at a starting size of 560×380.
 */
#include "app/neuigkeiten_fenster.h"

#include "app/programmversion.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavona::app {
namespace {

// The text is UTF-8, with umlauts, and is converted with fromUtf8 so they display correctly.
constexpr const char* kNeuigkeiten =
    "Neu in dieser Version:\n"
    "\n"
    "- Der TAVONA-Datenserver hält alle Anlagendaten in einer Datenbank. Was er mit \"OK\" "
    "bestätigt hat, ist gesichert, auch wenn der Rechner danach ausfällt.\n\n"
    "- Mehrere Arbeitsplätze können gleichzeitig mit einem Datenserver arbeiten.\n\n"
    "- Zum Kennenlernen legt der Datenserver eine Demo-Anlage mit Tageswerten der letzten Jahre "
    "an.\n\n"
    "- Tageswerte eingeben: Ändern und Neueingabe mit Eingabe- und Warngrenzen; Formelwerte "
    "werden sofort neu berechnet. Ein Tag, der nicht gespeichert werden konnte, bleibt mit "
    "seinen Änderungen auf dem Bildschirm.\n\n"
    "- Schnelleingabe als Tabelle für einen ganzen Monat.\n\n"
    "- Neuberechnung aller Formelwerte auf dem Datenserver (tavona-server neuberechnung).\n\n"
    "- Karteikarte \"Auswahl\": Vorlagen für Berichte, Grafik und Export wählen und als Vorlage "
    "speichern. \"Vorlage bearbeiten\" legt die Skalierung jeder Grafik fest.\n\n"
    "- Parameter-Indizes: nur Indizes von 0 bis 249 werden angenommen; fehlende Indizes einer "
    "neuen Anlage werden mit Vorschlägen angeboten.\n";

} // namespace

Neuigkeiten_Fenster::Neuigkeiten_Fenster(QWidget* eltern)
    : QDialog(eltern), text_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("  Was ist neu ?"));
    text_->setReadOnly(true);
    // The version line comes first, separated from the list by a blank line.
    text_->setPlainText(QString::fromUtf8(kVersion) + QStringLiteral("\n\n") +
                        QString::fromUtf8(kNeuigkeiten));
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(text_);
    spalte->addWidget(schliessen, 0, Qt::AlignRight);
    resize(560, 380);
}

} // namespace tavona::app
