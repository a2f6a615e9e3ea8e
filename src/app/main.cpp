// The workstation client. Until the main window exists it only tells where its
// files would live and what it would start.

#include "core/dateien.h"
#include "core/tavona_ini.h"

#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    std::optional<std::string> verzeichnis;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--verzeichnis")
            verzeichnis = argv[i + 1];
    const auto programmverzeichnis = tavona::Programmverzeichnis_bestimmen(verzeichnis);
    if (!programmverzeichnis) {
        std::cerr << "Kein beschreibbares Programmverzeichnis gefunden.\n";
        return 1;
    }
    tavona::Einstellungsdatei ini(*programmverzeichnis / "TAVONA.INI");
    std::cout << "TAVONA - Betriebstagebuch für Kläranlagen\n"
              << "Programmverzeichnis: " << programmverzeichnis->string() << "\n"
              << "Datenserver: " << ini.lies(tavona::tavona_ini::Server) << ":"
              << ini.lies(tavona::tavona_ini::Port) << "\n"
              << "Das Hauptfenster folgt; es würde jetzt gestartet.\n";
    return 0;
}
