#pragma once
// The named files of every plant (plant 0: the server-wide files). Names keep
// the spelling they were stored with and are found in any case.

#include "server/datenbank.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavona::server {

// How much a plant may keep, so that a workstation cannot fill the disk.
struct Ablagegrenzen {
    std::int64_t dateien = 5000;
    std::int64_t bytes = std::int64_t(100) * 1024 * 1024;
};

// A file that would take the plant beyond its limits; the text says which.
class Ablage_voll : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Dateiablage {
public:
    // Without limits: for the administrator's own commands.
    explicit Dateiablage(Datenbank& db) : db_(db) {}
    Dateiablage(Datenbank& db, Ablagegrenzen grenzen) : db_(db), grenzen_(grenzen) {}

    // Names in UTF-8; nothing when the plant has no file of that name.
    std::optional<std::string> lesen(int anlage, std::string_view name);

    // Stores (or replaces) the file. A selection template ("name.CxP",
    // "name.CxG") is added to its list in the same transaction.
    // Throws `Ablage_voll` when the file would exceed the limits.
    void ablegen(int anlage, std::string_view name, std::string_view inhalt);

    // False when the plant has no file of that name.
    bool loeschen(int anlage, std::string_view name);

private:
    void speichern(int anlage, std::string_view name, std::string_view inhalt);
    void grenzen_pruefen(int anlage, std::string_view name, std::size_t groesse);

    Datenbank& db_;
    std::optional<Ablagegrenzen> grenzen_;
};

} // namespace tavona::server
