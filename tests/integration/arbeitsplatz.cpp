/*
 * Drives one test workstation through the real client connection. Every command turns a
 * "dd.mm.yyyy" day into a day count with Tag and passes it to ServerBefehl. anmelden and laden
 * send "PP" and "DI" for kNord on kHeute.
 */
#include "arbeitsplatz.h"

#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "gemeinsam/passwortblock.h"
#include "gemeinsam/protokolliert.h"
#include "testserver.h"

#include <algorithm>
#include <stdexcept>

namespace tavona::test {

// Throws instead of returning an empty day, so a mistyped date stops the test at once.
double Tag(const std::string& datum) {
    const auto tag = Datum_lesen(datum);
    if (!tag)
        throw std::invalid_argument("kein Datum: " + datum);
    return *tag;
}

// The fixed clock stands at noon of kHeute (day count + 0.5). The INI entries are written here, so
// they exist before any command runs.
Arbeitsplatz::Arbeitsplatz(std::uint16_t port, int timeout) : uhr(Tag(kHeute) + 0.5) {
    sitzung.Programmverzeichnis = ordner.pfad();
    ini.schreibe(tavona_ini::Server, "127.0.0.1");
    ini.schreibe(tavona_ini::Port, port);
    ini.schreibe(tavona_ini::TimeOut, timeout);
}

bool Arbeitsplatz::befehl(const std::string& code, const std::string& anlage,
                          const std::string& datum) {
    return verbindung.ServerBefehl(code, anlage, Tag(datum));
}

bool Arbeitsplatz::anmelden(const std::string& name, const std::string& kennwort) {
    daten().Benutzer = name;
    daten().Passwortblock = Passwortblock(kennwort);
    // True only when the exchange succeeded and the server also accepted the log-on.
    return befehl("PP", kNord, kHeute) && sitzung.angemeldet;
}

bool Arbeitsplatz::laden(const std::string& anlage) {
    return befehl("DI", anlage, kHeute);
}

bool Arbeitsplatz::protokolliert(const std::string& text) const {
    return test::protokolliert(protokoll, text);
}

} // namespace tavona::test
