#pragma once
// The menu "Einstellungen" -> "Netzwerk" and the export folder: each asks for
// one value in an input box and writes it to TAVONA.INI at once. A value the
// next start could not connect with (no host name, a port or time-out outside
// the range the prompt names) is refused and asked again, so a typing error
// never locks the workstation out.

#include "core/einstellungen.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavona {

class Dialoge;

// A host name (letters, digits and "-" in dot-separated labels) or an IPv4
// or IPv6 address.
bool Serveradresse_gueltig(std::string_view adresse);

// "TavonaServer suchen": the file dialog of the GUI, opened in the folder of
// the current server program; the chosen program or nothing.
struct Serversuche {
    std::filesystem::path programmverzeichnis;
    std::function<std::optional<std::string>(const std::string& ordner)> dialog;
};

class Netzwerkeinstellungen {
public:
    // `initialisiert`: the program has finished starting, so a changed
    // address or port is announced to take effect at the next start.
    Netzwerkeinstellungen(Einstellungsdatei& tavona_ini, Dialoge& dialoge, bool initialisiert,
                          Serversuche suche = {})
        : ini_(tavona_ini), dialoge_(dialoge), initialisiert_(initialisiert),
          suche_(std::move(suche)) {}

    // Each returns true when a value was written. An address other than
    // "localhost" then offers the search for the server program.
    bool Server_Adresse();
    bool Server_Port();
    bool Max_Wartezeit();
    bool Aktualisierung();

private:
    struct Bereich {
        long long min;
        long long max;
    };
    bool ganzzahl_fragen(const char* frage, const GanzSchluessel& k, bool neustart, Bereich bereich,
                         long long (*bereinigen)(long long));
    void Server_suchen();
    void neustart_melden();

    Einstellungsdatei& ini_;
    Dialoge& dialoge_;
    bool initialisiert_;
    Serversuche suche_;
};

// "Exportverzeichnis": asks for another folder, adds the trailing "/", creates
// it when missing and writes it; a folder that cannot be made is reported.
bool Exportverzeichnis_waehlen(Einstellungsdatei& tavona_ini, Dialoge& dialoge,
                               const std::filesystem::path& programmverzeichnis);

} // namespace tavona
