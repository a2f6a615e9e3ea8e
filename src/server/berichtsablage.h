#pragma once
// The stored report records of a plant: the month result (11881 bytes) per
// month and the annual statistics (11132 bytes) per year.

#include "server/datenbank.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavona::server {

class Berichtsablage {
public:
    explicit Berichtsablage(Datenbank& db) : db_(db) {}

    std::optional<std::string> monatsergebnis(int anlage, int jahr, int monat);
    void monatsergebnis_ablegen(int anlage, int jahr, int monat, std::string_view satz);

    std::optional<std::string> jahresstatistik(int anlage, int jahr);
    void jahresstatistik_ablegen(int anlage, int jahr, std::string_view satz);

private:
    Datenbank& db_;
};

} // namespace tavona::server
