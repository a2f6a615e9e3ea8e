#pragma once
// A small JSON reader for the report templates: objects keep their key
// order, every value knows the line it starts on, and a syntax error names
// its line.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tavona::bericht {

struct JsonWert;
using JsonObjekt = std::vector<std::pair<std::string, JsonWert>>;
using JsonListe = std::vector<JsonWert>;

struct JsonWert {
    std::variant<std::nullptr_t, bool, double, std::string, JsonListe, JsonObjekt> inhalt;
    int Zeile = 1;

    const JsonObjekt* objekt() const { return std::get_if<JsonObjekt>(&inhalt); }
    const JsonListe* liste() const { return std::get_if<JsonListe>(&inhalt); }
    const std::string* text() const { return std::get_if<std::string>(&inhalt); }
    const double* zahl() const { return std::get_if<double>(&inhalt); }
    const bool* wahrheit() const { return std::get_if<bool>(&inhalt); }
    // The member of an object; nothing when absent or when this is no object.
    const JsonWert* feld(std::string_view name) const;
};

struct JsonFehler : std::runtime_error {
    JsonFehler(int zeile, const std::string& text) : std::runtime_error(text), Zeile(zeile) {}
    int Zeile;
};

// The whole text is one value; throws JsonFehler.
JsonWert Json_lesen(std::string_view text);

} // namespace tavona::bericht
