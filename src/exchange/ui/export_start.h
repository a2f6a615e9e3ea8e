#pragma once
// The start of the export from the main menu: the check of the selection,
// the date-range dialog, then the export window.

#include "exchange/datenexport.h"

#include <filesystem>
#include <functional>

class QWidget;

namespace tavona {
class Uhr;
}

namespace tavona::austausch {

struct Exportstart {
    Exportumgebung umgebung;
    const Uhr& uhr;
    const katalog::Katalog& katalog;
    std::filesystem::path Verzeichnis;
    // The main window shows its selection page.
    bool auf_Auswahlseite = false;
    // Opens the selection page with "Export" chosen.
    std::function<void()> Auswahl_oeffnen;
};

void Export_starten(const Exportstart& start, QWidget* eltern);

} // namespace tavona::austausch
