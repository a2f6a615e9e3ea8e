/*
 * Turns a Json value into compact JSON text. The public schreiben() starts an empty string, and
 * the private overload appends to it by checking which variant alternative the value holds. Lists
 * and objects call it on each element in stored order. feld turns a null value into an empty
 * object on first use, so members can be chained onto Json(). Strings and object keys share one
 * escaper, and both integers and doubles go through std::to_chars.
 */
#include "cli/json.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tavona::cli {
namespace {

template <typename Zahl> void Zahl_schreiben(std::string& aus, Zahl z) {
    // 32 bytes hold the longest result for either type; an int64 needs at most 20, and a double
    // such as -1.7976931348623157e+308 needs 24.
    char puffer[32];
    // The shortest text that reads back as the same number.
    const auto [ende, fehler] = std::to_chars(std::begin(puffer), std::end(puffer), z);
    aus.append(puffer, ende);
}

void Text_schreiben(std::string& aus, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    aus += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            aus += "\\\"";
            break;
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        case '\t':
            aus += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                aus += "\\u00";
                aus += kHex[(c >> 4) & 0xF];
                aus += kHex[c & 0xF];
            } else {
                aus += c; // UTF-8 bytes pass unchanged
            }
        }
    }
    aus += '"';
}

} // namespace

Json& Json::feld(std::string name, Json wert) {
    // A default Json is null, so Json().feld("a", 1) first becomes {} and then {"a":1}.
    if (std::holds_alternative<std::monostate>(wert_))
        wert_ = Objekt{};
    auto* objekt = std::get_if<Objekt>(&wert_);
    // Booleans, numbers, strings and lists cannot take members.
    if (!objekt)
        throw std::logic_error("Json::feld auf einem Wert, der kein Objekt ist");
    // Members are kept in a vector, so a name added twice is written twice, in the order added.
    objekt->emplace_back(std::move(name), std::move(wert));
    return *this;
}

std::string Json::schreiben() const {
    std::string aus;
    schreiben(aus);
    return aus;
}

void Json::schreiben(std::string& aus) const {
    if (std::holds_alternative<std::monostate>(wert_)) {
        aus += "null";
    } else if (const auto* b = std::get_if<bool>(&wert_)) {
        aus += *b ? "true" : "false";
    } else if (const auto* n = std::get_if<std::int64_t>(&wert_)) {
        Zahl_schreiben(aus, *n);
    } else if (const auto* d = std::get_if<double>(&wert_)) {
        // JSON has no NaN or infinity, so those are written as null.
        if (std::isfinite(*d))
            Zahl_schreiben(aus, *d);
        else
            aus += "null";
    } else if (const auto* s = std::get_if<std::string>(&wert_)) {
        Text_schreiben(aus, *s);
    } else if (const auto* l = std::get_if<Liste>(&wert_)) {
        aus += '[';
        for (std::size_t i = 0; i < l->size(); ++i) {
            // A comma goes before every element but the first: [1,2,3].
            if (i > 0)
                aus += ',';
            (*l)[i].schreiben(aus);
        }
        aus += ']';
    } else {
        const auto& o = std::get<Objekt>(wert_);
        aus += '{';
        for (std::size_t i = 0; i < o.size(); ++i) {
            if (i > 0)
                aus += ',';
            Text_schreiben(aus, o[i].first);
            aus += ':';
            o[i].second.schreiben(aus);
        }
        aus += '}';
    }
}

} // namespace tavona::cli
