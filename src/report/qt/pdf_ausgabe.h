#pragma once
// Reports as PDF files: every page of a run in one file, the sheet as large
// as the paper, no margins. Works without a display.

#include "report/qt/seitendruck.h"

#include <QPdfWriter>

#include <optional>

namespace tavona::bericht {

struct Druckformat;

class PdfAusgabe {
public:
    PdfAusgabe(const QString& datei, double breite_mm, double hoehe_mm, int aufloesung = 300);

    // False when the file could not be opened for writing.
    bool bereit() const { return seite_->bereit(); }
    // The canvas of the current page; its `neue_Seite` starts the next one.
    Leinwand& leinwand() { return seite_->leinwand(); }
    // The canvas set to the print format's font, where a drawn report starts.
    Leinwand& leinwand(const Druckformat& format);
    // Closes the file; false when it could not be written completely.
    bool abschliessen() { return seite_->beenden(); }

private:
    QPdfWriter schreiber_;
    std::optional<Seitendruck> seite_;
};

} // namespace tavona::bericht
