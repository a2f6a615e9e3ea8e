#pragma once
// The named files of every plant (plant 0: the server-wide files). Names keep
// the spelling they were stored with and are found in any case.

#include "server/datenbank.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavona::server {

class Dateiablage {
public:
    explicit Dateiablage(Datenbank& db) : db_(db) {}

    // Names in UTF-8; nothing when the plant has no file of that name.
    std::optional<std::string> lesen(int anlage, std::string_view name);

    // Stores (or replaces) the file. A selection template ("name.CxP",
    // "name.CxG") is added to its list in the same transaction.
    void ablegen(int anlage, std::string_view name, std::string_view inhalt);

private:
    void speichern(int anlage, std::string_view name, std::string_view inhalt);

    Datenbank& db_;
};

} // namespace tavona::server
