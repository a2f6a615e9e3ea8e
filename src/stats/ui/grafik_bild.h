#pragma once
// "Als Bild speichern": asks for the file and writes the sheet of a graph
// as a PNG picture or a PDF page.

#include "stats/qt/grafik_datei.h"

#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace tavona::statistik {

// Asks for the file (proposed: `name` in the export folder) and writes it;
// a failure is told with `melden`. False when nothing was written.
bool Grafik_speichern_unter(QWidget* eltern, const std::filesystem::path& vorschlag,
                            double breite_mm, double hoehe_mm, const Blattzeichnung& zeichnen,
                            const std::function<void(const std::string&)>& melden);

} // namespace tavona::statistik
