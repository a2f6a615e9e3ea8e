/*
 * Validates server addresses and runs the input loops behind the network settings. Each prompt
 * offers the stored value as its default. A refused entry is reported and offered again as the
 * default, and only an accepted value is written. A valid address other than the key's default
 * offers the search for the server program. Address and port changes announce a restart once the
 * program has finished starting. The export folder is created before it is stored with a trailing
 * "/".
 */
#include "core/netzwerk_einstellungen.h"

#include "core/dialoge.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <system_error>

namespace tavona {
namespace {

constexpr const char* kNetzwerk = "Netzwerk";
constexpr const char* kKeineAdresse =
    "Die Adresse ist weder ein Rechnername noch eine IP-Adresse !\r\n"
    "Bitte geben Sie z.B. localhost, 192.168.1.10 oder server.klaerwerk.local ein.";

// Cleanup for keys whose accepted values are stored exactly as typed.
long long unveraendert(long long wert) {
    return wert;
}

bool ist_ziffer(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool ist_IPv4(std::string_view a) {
    int teile = 0;
    while (true) {
        // find gives npos when no dot is left, and min turns that into the end of the string, so
        // the last part is checked like the others.
        const auto punkt = std::min(a.find('.'), a.size());
        const std::string_view teil = a.substr(0, punkt);
        if (teil.empty() || teil.size() > 3 || !std::all_of(teil.begin(), teil.end(), ist_ziffer) ||
            std::stoi(std::string(teil)) > 255)
            return false;
        ++teile;
        if (punkt == a.size())
            return teile == 4;
        a.remove_prefix(punkt + 1);
    }
}

// A shape check only: two to seven colons, at most 45 characters, and only hex digits, colons and
// dots, so "::1" passes.
bool ist_IPv6(std::string_view a) {
    const auto doppelpunkte = std::count(a.begin(), a.end(), ':');
    return doppelpunkte >= 2 && doppelpunkte <= 7 && a.size() <= 45 &&
           std::all_of(a.begin(), a.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
           });
}

// A label is 1 to 63 letters, digits or hyphens, and neither starts nor ends with a hyphen.
bool ist_Namensteil(std::string_view teil) {
    return !teil.empty() && teil.size() <= 63 && teil.front() != '-' && teil.back() != '-' &&
           std::all_of(teil.begin(), teil.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
           });
}

bool ist_Rechnername(std::string_view a) {
    if (a.size() > 253 ||
        std::all_of(a.begin(), a.end(), [](char c) { return ist_ziffer(c) || c == '.'; }))
        return false;
    while (true) {
        const auto punkt = std::min(a.find('.'), a.size());
        if (!ist_Namensteil(a.substr(0, punkt)))
            return false;
        if (punkt == a.size())
            return true;
        a.remove_prefix(punkt + 1);
    }
}

} // namespace

bool Serveradresse_gueltig(std::string_view adresse) {
    return ist_IPv4(adresse) || ist_IPv6(adresse) || ist_Rechnername(adresse);
}

// Loops until a valid address is typed or the box is cancelled. Cancelling returns false and
// writes nothing.
bool Netzwerkeinstellungen::Server_Adresse() {
    std::string vorgabe = ini_.lies(tavona_ini::Server);
    for (;;) {
        const auto adresse = dialoge_.eingabe(kNetzwerk, "IP-Adresse des Servers", vorgabe);
        if (!adresse)
            return false;
        if (Serveradresse_gueltig(*adresse)) {
            ini_.schreibe(tavona_ini::Server, *adresse);
            // Only an address that differs from the key's default opens the search for the server
            // program.
            if (*adresse != tavona_ini::Server.vorgabe)
                Server_suchen();
            neustart_melden();
            return true;
        }
        dialoge_.meldung(kKeineAdresse);
        vorgabe = *adresse;
    }
}

// A server on another computer may still be started from here: its program
// is looked for in the folder of the current one.
void Netzwerkeinstellungen::Server_suchen() {
    // Without a dialog callback, as in a default-constructed Serversuche, the search is skipped.
    if (!suche_.dialog)
        return;
    // The key depends on the program folder, and the dialog opens in the folder of the path stored
    // so far.
    const auto schluessel = tavona_ini::Serverpfad(suche_.programmverzeichnis);
    const std::filesystem::path bisher = ini_.lies(schluessel);
    // A cancelled dialog leaves the stored path unchanged.
    if (const auto programm = suche_.dialog(bisher.parent_path().string()))
        ini_.schreibe(schluessel, *programm);
}

bool Netzwerkeinstellungen::Server_Port() {
    return ganzzahl_fragen("TCP-Portnummer (1000..28160) ?", tavona_ini::Port, true, {1000, 28160},
                           unveraendert);
}

bool Netzwerkeinstellungen::Max_Wartezeit() {
    return ganzzahl_fragen("TimeOut in Sekunden (10..60) ?", tavona_ini::TimeOut, false, {10, 60},
                           unveraendert);
}

// Negative minutes are taken as 0, as before; more than the prompt's 5 are refused.
bool Netzwerkeinstellungen::Aktualisierung() {
    return ganzzahl_fragen("Aktualisierungszeit in Minuten (0..5) ?", tavona_ini::Aktualisierung,
                           false, {std::numeric_limits<long long>::min(), 5},
                           tavona_ini::Aktualisierung_bereinigen);
}

// Anything but a whole number inside the range of the prompt asks again;
// cancelling keeps the old value.
bool Netzwerkeinstellungen::ganzzahl_fragen(const char* frage, const GanzSchluessel& k,
                                            bool neustart, Bereich bereich,
                                            long long (*bereinigen)(long long)) {
    // The stored number is the first default; after a refusal, the text just typed is offered
    // instead.
    std::string vorgabe = std::to_string(ini_.lies(k));
    for (;;) {
        const auto antwort = dialoge_.eingabe(kNetzwerk, frage, vorgabe);
        if (!antwort)
            return false;
        // Ganzzahl_umwandeln yields nothing for text that is not a whole number.
        const auto wert = Ganzzahl_umwandeln(*antwort);
        if (!wert) {
            dialoge_.meldung("Fehlerhafte Eingabe !");
        } else if (*wert > bereich.max || *wert < bereich.min) {
            // The message shows the cleaned minimum when cleanup raises it. With unveraendert, the
            // port message reads "Nur Werte von 1000 bis 28160".
            const long long unten = std::max(bereich.min, bereinigen(bereich.min));
            dialoge_.meldung("Nur Werte von " + std::to_string(unten) + " bis " +
                             std::to_string(bereich.max) + " sind erlaubt !");
        } else {
            // Only a value inside the range is cleaned and written.
            ini_.schreibe(k, bereinigen(*wert));
            if (neustart)
                neustart_melden();
            return true;
        }
        vorgabe = *antwort;
    }
}

void Netzwerkeinstellungen::neustart_melden() {
    // Before the program has finished starting, no restart notice is shown.
    if (initialisiert_)
        dialoge_.meldung("Eine Änderung wird erst nach dem Neustart von Tavona wirksam !");
}

bool Exportverzeichnis_waehlen(Einstellungsdatei& tavona_ini, Dialoge& dialoge,
                               const std::filesystem::path& programmverzeichnis) {
    // Offers the stored folder, or the suggestion derived from the program folder when none is
    // stored.
    const std::string bisher = tavona_ini.lese_text(
        tavona_ini::Exportverzeichnis().sektion, tavona_ini::Exportverzeichnis().name,
        tavona_ini::Exportverzeichnis_Vorschlag(programmverzeichnis));
    auto ordner = dialoge.eingabe("Exportverzeichnis", "Anderes Verzeichnis für Export ?", bisher);
    // Cancelling or entering nothing changes nothing.
    if (!ordner || ordner->empty())
        return false;
    // "C:/Export" becomes "C:/Export/", so the stored folder always ends with "/".
    if (ordner->back() != '/')
        *ordner += '/';
    std::error_code ec;
    // The result of create_directories is not checked on its own. The is_directory test decides,
    // so a folder that already exists also passes.
    std::filesystem::create_directories(*ordner, ec);
    if (!std::filesystem::is_directory(*ordner, ec)) {
        dialoge.meldung("Verzeichnis  > " + *ordner + " <  kann nicht erstellt werden !");
        return false;
    }
    // The return value is whether writing the setting succeeded.
    return tavona_ini.schreibe(tavona_ini::Exportverzeichnis(), *ordner);
}

} // namespace tavona
