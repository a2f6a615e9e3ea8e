#pragma once
// The daily protocol as it is printed, every sheet a page of one PDF file.

#include "report/tagesprotokoll.h"

#include <QString>

namespace tavona::bericht {

struct Druckformat {
    std::string Schriftname = "Arial";
    int Druckgroesse = 4;
    int Druckzeilen = 50;
    int Druckspalten = 3;
    double Skalierung = 1.0;
};

// False when the file could not be written.
bool Tagesprotokoll_pdf(const QString& datei, const Protokollinhalt& inhalt,
                        const Druckformat& format, double breite_mm, double hoehe_mm);

} // namespace tavona::bericht
