#pragma once
// "Als Bild speichern": the sheet of a graph as a PNG picture or a PDF page,
// drawn by the same routine as the screen and the printer.

#include "report/leinwand.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace tavona::statistik {

using Blattzeichnung = std::function<void(bericht::Leinwand&)>;

// By the file's ending: ".pdf" a PDF page, anything else a PNG picture of
// 150 dots per inch. False when the file could not be written.
bool Grafik_speichern(const QString& datei, double breite_mm, double hoehe_mm,
                      const Blattzeichnung& zeichnen);

// "Multigrafik_2024_03.png", "Jahresgrafik_2024.png" for the whole year.
std::string Bildname(const std::string& grafik, int jahr, int monat);

// Asks for the file (proposed: `name` in the export folder) and writes it;
// a failure is told with `melden`. False when nothing was written.
bool Grafik_speichern_unter(QWidget* eltern, const std::filesystem::path& vorschlag,
                            double breite_mm, double hoehe_mm, const Blattzeichnung& zeichnen,
                            const std::function<void(const std::string&)>& melden);

} // namespace tavona::statistik
