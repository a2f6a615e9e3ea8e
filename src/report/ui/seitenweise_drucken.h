#pragma once
// The print procedure of the drawn reports: every page is its own printer
// document, announced in the status window "Seite n wird gedruckt.", with a
// pause of a second while and after it prints, the program staying responsive.

#include "report/leinwand.h"

#include <QString>

#include <functional>

class QWidget;

namespace tavona {
class Einstellungsdatei;
}

namespace tavona::bericht {

struct Seitenauftrag {
    std::string Schriftname = "Arial";
    int Schriftgroesse = 4;
    // Empty: the current printer. Otherwise a PDF file per page, "%1" standing
    // for the page number.
    QString Dateimuster;
    // The status text of page n; empty: "Seite n wird gedruckt.".
    std::function<std::string(int)> Status = {};
    // Portrait sheets instead of landscape ones.
    bool hochkant = false;
};

// Draws page 1, 2, ... with `seite`, which returns false after the last page.
// Returns the number of pages printed.
int Seitenweise_drucken(Einstellungsdatei& tavona_ini, const Seitenauftrag& auftrag,
                        const std::function<bool(Leinwand&, int)>& seite,
                        QWidget* eltern = nullptr);

} // namespace tavona::bericht
