#pragma once
// A small JSON value and its writer for the machine-readable output of
// tavona-cli: null, booleans, numbers, UTF-8 strings, arrays and objects whose
// keys keep the order they were added in.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tavona::cli {

class Json {
public:
    using Liste = std::vector<Json>;
    using Objekt = std::vector<std::pair<std::string, Json>>;

    Json() = default; // null
    Json(std::nullptr_t) {}
    Json(bool b) : wert_(b) {}
    Json(int n) : wert_(std::int64_t(n)) {}
    Json(std::int64_t n) : wert_(n) {}
    // A value that is not finite is written as null.
    Json(double d) : wert_(d) {}
    Json(std::string s) : wert_(std::move(s)) {}
    Json(const char* s) : wert_(std::string(s)) {}
    Json(Liste l) : wert_(std::move(l)) {}
    Json(Objekt o) : wert_(std::move(o)) {}
    // Nothing is null.
    template <typename T> Json(const std::optional<T>& o) {
        if (o)
            *this = Json(*o);
    }

    // Adds a member; the value must be an object.
    Json& feld(std::string name, Json wert);

    // Compact, one line, strings escaped.
    std::string schreiben() const;

private:
    void schreiben(std::string& aus) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Liste, Objekt> wert_;
};

} // namespace tavona::cli
