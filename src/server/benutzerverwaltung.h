#pragma once
// The users of the diary: name (kept in upper case, as workstations send it),
// rights level 1..4 and the check value of the password.

#include "server/datenbank.h"
#include "server/kennwort.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::server {

struct Benutzer {
    std::string name;
    int stufe = 4;
};

// What a log-on is checked against: the stored check value and the level.
struct Anmeldedaten {
    Kennwortpruefwert pruefwert;
    int stufe = 4;
};

// Passwords are Windows-1252 bytes as they travel; names are UTF-8. Both are
// compared in upper case: workstations send every password in upper case.
std::string Kennwort_gross(std::string_view kennwort);
class Benutzerverwaltung {
public:
    explicit Benutzerverwaltung(Datenbank& db) : db_(db) {}

    // The rights level when name and password match. An unknown name costs
    // the same work as a known one.
    std::optional<int> pruefen(std::string_view name, std::string_view kennwort);
    // Nothing for an unknown name.
    std::optional<Anmeldedaten> anmeldedaten(std::string_view name);

    // False when the user exists already.
    bool anlegen(std::string_view name, std::string_view kennwort, int stufe);
    // False when there is no such user.
    bool kennwort_setzen(std::string_view name, std::string_view kennwort);
    // The same with a check value derived beforehand (off the event loop).
    bool pruefwert_setzen(std::string_view name, const Kennwortpruefwert& wert);
    bool loeschen(std::string_view name);

    std::vector<Benutzer> alle();

private:
    Datenbank& db_;
};

} // namespace tavona::server
