#pragma once
// The printer the reports go to: the installed printers (CUPS), the current
// choice and the paper it reports.

#include <QString>
#include <QStringList>

class QPrinter;

namespace tavona::bericht {

QStringList Installierte_Drucker();
QString Standarddrucker();

// Makes printer `nummer` of the installed list current (-1: the system
// default) of `drucker`. False when there is no such printer; the default
// is current then.
bool Drucker_einstellen(int nummer, const QString& name,
                        const QStringList& drucker = Installierte_Drucker());
// The current printer's name; empty for the system default.
QString Aktueller_Drucker();

struct Papier {
    double breite_mm;
    double hoehe_mm;
};
// Landscape sheet of the current printer; 284 x 199 mm when there is none.
Papier Papier_quer();

// A printer for one document of the current printer, landscape (portrait
// with `hochkant`), the whole sheet addressable. With `datei` it writes that
// PDF file instead.
void Drucker_vorbereiten(QPrinter& drucker, const QString& datei = {}, bool hochkant = false);

} // namespace tavona::bericht
