#pragma once
// The menu "Einstellungen" -> "Netzwerk" and the export folder: each asks for
// one value in an input box and writes it to TAVONA.INI at once.

#include "core/einstellungen.h"

#include <filesystem>

namespace tavona {

class Dialoge;

class Netzwerkeinstellungen {
public:
    // `initialisiert`: the program has finished starting, so a changed
    // address or port is announced to take effect at the next start.
    Netzwerkeinstellungen(Einstellungsdatei& tavona_ini, Dialoge& dialoge, bool initialisiert)
        : ini_(tavona_ini), dialoge_(dialoge), initialisiert_(initialisiert) {}

    // Each returns true when a value was written. The server address asks for
    // a server program only through the GUI's file dialog (not here).
    bool Server_Adresse();
    bool Server_Port();
    bool Max_Wartezeit();
    bool Aktualisierung();

private:
    bool ganzzahl_fragen(const char* frage, const GanzSchluessel& k, bool neustart,
                         long long (*bereinigen)(long long));
    void neustart_melden();

    Einstellungsdatei& ini_;
    Dialoge& dialoge_;
    bool initialisiert_;
};

// "Exportverzeichnis": asks for another folder, adds the trailing "/", creates
// it when missing and writes it; a folder that cannot be made is reported.
bool Exportverzeichnis_waehlen(Einstellungsdatei& tavona_ini, Dialoge& dialoge,
                               const std::filesystem::path& programmverzeichnis);

} // namespace tavona
