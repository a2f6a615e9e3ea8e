#include "core/netzwerk_einstellungen.h"

#include "core/dialoge.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"

#include <system_error>

namespace tavona {
namespace {

constexpr const char* kNetzwerk = "Netzwerk";

long long unveraendert(long long wert) {
    return wert;
}

} // namespace

bool Netzwerkeinstellungen::Server_Adresse() {
    const auto adresse =
        dialoge_.eingabe(kNetzwerk, "IP-Adresse des Servers", ini_.lies(tavona_ini::Server));
    if (!adresse)
        return false;
    ini_.schreibe(tavona_ini::Server, *adresse);
    neustart_melden();
    return true;
}

bool Netzwerkeinstellungen::Server_Port() {
    return ganzzahl_fragen("TCP-Portnummer (1000..28160) ?", tavona_ini::Port, true, unveraendert);
}

bool Netzwerkeinstellungen::Max_Wartezeit() {
    return ganzzahl_fragen("TimeOut in Sekunden (10..60) ?", tavona_ini::TimeOut, false,
                           unveraendert);
}

bool Netzwerkeinstellungen::Aktualisierung() {
    return ganzzahl_fragen("Aktualisierungszeit in Minuten (0..5) ?", tavona_ini::Aktualisierung,
                           false, tavona_ini::Aktualisierung_bereinigen);
}

// The ranges in the prompts are advice: any whole number is taken; anything
// else asks again, cancelling keeps the old value.
bool Netzwerkeinstellungen::ganzzahl_fragen(const char* frage, const GanzSchluessel& k,
                                            bool neustart, long long (*bereinigen)(long long)) {
    std::string vorgabe = std::to_string(ini_.lies(k));
    for (;;) {
        const auto antwort = dialoge_.eingabe(kNetzwerk, frage, vorgabe);
        if (!antwort)
            return false;
        if (const auto wert = Ganzzahl_umwandeln(*antwort)) {
            ini_.schreibe(k, bereinigen(*wert));
            if (neustart)
                neustart_melden();
            return true;
        }
        dialoge_.meldung("Fehlerhafte Eingabe !");
        vorgabe = *antwort;
    }
}

void Netzwerkeinstellungen::neustart_melden() {
    if (initialisiert_)
        dialoge_.meldung("Eine Änderung wird erst nach dem Neustart von Tavona wirksam !");
}

bool Exportverzeichnis_waehlen(Einstellungsdatei& tavona_ini, Dialoge& dialoge,
                               const std::filesystem::path& programmverzeichnis) {
    const std::string bisher = tavona_ini.lese_text(
        tavona_ini::Exportverzeichnis().sektion, tavona_ini::Exportverzeichnis().name,
        tavona_ini::Exportverzeichnis_Vorschlag(programmverzeichnis));
    auto ordner = dialoge.eingabe("Exportverzeichnis", "Anderes Verzeichnis für Export ?", bisher);
    if (!ordner || ordner->empty())
        return false;
    if (ordner->back() != '/')
        *ordner += '/';
    std::error_code ec;
    std::filesystem::create_directories(*ordner, ec);
    if (!std::filesystem::is_directory(*ordner, ec)) {
        dialoge.meldung("Verzeichnis  > " + *ordner + " <  kann nicht erstellt werden !");
        return false;
    }
    return tavona_ini.schreibe(tavona_ini::Exportverzeichnis(), *ordner);
}

} // namespace tavona
