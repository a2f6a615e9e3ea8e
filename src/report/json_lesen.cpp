/*
 * Parses a template text into a JsonWert tree by recursive descent. Json_lesen hands the text to a
 * one-shot Leser, whose Dokument reads one value and then allows only whitespace up to the end.
 * All reader steps share one cursor and one line counter. Each value stores the line it starts on,
 * and each JsonFehler carries the current line and ends the whole parse.
 */
#include "report/json_lesen.h"

#include <cctype>
#include <charconv>

namespace tavona::bericht {

const JsonWert* JsonWert::feld(std::string_view name) const {
    if (const auto* o = objekt()) {
        // Linear search in key order; with a duplicate key, the first occurrence wins.
        for (const auto& [schluessel, wert] : *o) {
            if (schluessel == name) {
                return &wert;
            }
        }
    }
    return nullptr;
}

namespace {

// Deep nesting would only come from a broken file; the limit keeps the stack safe.
constexpr int kMaxTiefe = 64;

class Leser {
public:
    explicit Leser(std::string_view text) : t_(text) {}

    JsonWert Dokument() {
        JsonWert w = Wert(0);
        leer_ueberspringen();
        if (i_ < t_.size()) {
            fehler("Text nach dem Ende der Vorlage");
        }
        return w;
    }

private:
    [[noreturn]] void fehler(const std::string& text) const { throw JsonFehler(zeile_, text); }

    void leer_ueberspringen() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) {
            // Lines are counted only here: a text may not span lines, so every newline outside a
            // text passes through this loop.
            if (t_[i_] == '\n') {
                ++zeile_;
            }
            ++i_;
        }
    }

    bool folgt(char c) {
        leer_ueberspringen();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

    void erwarte(char c) {
        if (!folgt(c)) {
            fehler(std::string("\"") + c + "\" erwartet");
        }
    }

    // Depth grows by one per object or list level, so a value 65 levels below the top value is
    // refused before anything of it is read.
    JsonWert Wert(int tiefe) {
        if (tiefe > kMaxTiefe) {
            fehler("zu tief verschachtelt");
        }
        leer_ueberspringen();
        JsonWert w;
        // The line is taken after the whitespace is skipped, so it is the line of the value's
        // first character.
        w.Zeile = zeile_;
        if (i_ >= t_.size()) {
            fehler("unerwartetes Ende");
        }
        const char c = t_[i_];
        if (c == '{') {
            ++i_;
            w.inhalt = Objekt(tiefe);
        } else if (c == '[') {
            ++i_;
            w.inhalt = Liste(tiefe);
        } else if (c == '"') {
            w.inhalt = Text();
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            w.inhalt = Zahl();
        } else if (wort("true")) {
            w.inhalt = true;
        } else if (wort("false")) {
            w.inhalt = false;
        } else if (wort("null")) {
            w.inhalt = nullptr;
        } else {
            fehler(std::string("unerwartetes Zeichen \"") + c + "\"");
        }
        return w;
    }

    // Matches the literal without a word boundary, so "trueX" reads as true and leaves the X to
    // fail at the next expected separator.
    bool wort(std::string_view w) {
        if (t_.substr(i_, w.size()) != w) {
            return false;
        }
        i_ += w.size();
        return true;
    }

    JsonObjekt Objekt(int tiefe) {
        JsonObjekt o;
        if (folgt('}')) {
            return o;
        }
        do {
            leer_ueberspringen();
            if (i_ >= t_.size() || t_[i_] != '"') {
                fehler("Name in Anführungszeichen erwartet");
            }
            std::string name = Text();
            erwarte(':');
            o.emplace_back(std::move(name), Wert(tiefe + 1));
        } while (folgt(','));
        erwarte('}');
        return o;
    }

    JsonListe Liste(int tiefe) {
        JsonListe l;
        if (folgt(']')) {
            return l;
        }
        do {
            l.push_back(Wert(tiefe + 1));
        } while (folgt(','));
        erwarte(']');
        return l;
    }

    std::string Text() {
        ++i_; // the opening quote
        std::string s;
        // Bytes other than a backslash are copied unchanged, so UTF-8 passes through as it stands.
        while (i_ < t_.size() && t_[i_] != '"') {
            char c = t_[i_++];
            if (c == '\n') {
                fehler("Zeilenende im Text");
            }
            if (c == '\\') {
                // A backslash as the last byte ends the loop, and the check below then reports the
                // text as unclosed.
                if (i_ >= t_.size()) {
                    break;
                }
                c = t_[i_++];
                switch (c) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case '"':
                case '\\':
                case '/':
                    break;
                default:
                    fehler(std::string("unbekannte Folge \"\\") + c + "\"");
                }
            }
            s += c;
        }
        if (i_ >= t_.size()) {
            fehler("Text ohne schließendes Anführungszeichen");
        }
        ++i_;
        return s;
    }

    double Zahl() {
        const std::size_t anfang = i_;
        // Takes the longest run of digits, signs, dots and exponent letters, and from_chars must
        // consume all of it: "1.5" gives 1.5, but "1-2" fails at the minus.
        while (i_ < t_.size() &&
               (std::isdigit(static_cast<unsigned char>(t_[i_])) ||
                std::string_view("+-.eE").find(t_[i_]) != std::string_view::npos)) {
            ++i_;
        }
        double wert = 0;
        const auto [ende, fc] = std::from_chars(t_.data() + anfang, t_.data() + i_, wert);
        if (fc != std::errc() || ende != t_.data() + i_) {
            fehler("keine gültige Zahl \"" + std::string(t_.substr(anfang, i_ - anfang)) + "\"");
        }
        return wert;
    }

    std::string_view t_;
    std::size_t i_ = 0;
    int zeile_ = 1;
};

} // namespace

JsonWert Json_lesen(std::string_view text) {
    return Leser(text).Dokument();
}

} // namespace tavona::bericht
