#pragma once
// The sheet of a graph as a PNG picture or a PDF page, drawn by the same
// routine as the screen and the printer.

#include "report/leinwand.h"

#include <QString>

#include <functional>
#include <string>

namespace tavona::statistik {

using Blattzeichnung = std::function<void(bericht::Leinwand&)>;

enum class Bildart { Png, Pdf };

// ".pdf" (in any case) a PDF page, anything else a PNG picture.
Bildart Bildart_der_Datei(const QString& datei);

// A PNG picture of 150 dots per inch or a PDF page of the sheet's size.
// False when the file could not be written.
bool Grafik_speichern(const QString& datei, Bildart art, double breite_mm, double hoehe_mm,
                      const Blattzeichnung& zeichnen);
// The kind by the file's ending.
bool Grafik_speichern(const QString& datei, double breite_mm, double hoehe_mm,
                      const Blattzeichnung& zeichnen);

// "Multigrafik_2024_03.png", "Jahresgrafik_2024.png" for the whole year.
std::string Bildname(const std::string& grafik, int jahr, int monat);

} // namespace tavona::statistik
