#pragma once
// Everything one running client works with, created once by the program
// entry and handed to the windows by reference.

#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"

#include <memory>

namespace tavona::app {

struct Anwendung {
    // `dialoge` shows the boxes: real ones in the program, scripted ones in tests.
    Anwendung(const std::filesystem::path& programmverzeichnis, Dialoge& dialoge)
        : dialoge(dialoge), protokoll(programmverzeichnis, uhr),
          tavona_ini(programmverzeichnis / "TAVONA.INI", melden()),
          server_ini(programmverzeichnis / "SERVER.INI", melden()),
          limits_ini(programmverzeichnis / "LIMITS.INI", melden()) {
        sitzung.Programmverzeichnis = programmverzeichnis;
    }

    Dialoge& dialoge;
    Sitzung sitzung;
    Systemuhr uhr;
    Protokoll protokoll;
    Einstellungsdatei tavona_ini;
    Einstellungsdatei server_ini;
    Einstellungsdatei limits_ini;

private:
    IniDatei::Fehlerausgabe melden() {
        return [this](const std::string& text) { protokoll.Meldung(text); };
    }
};

} // namespace tavona::app
