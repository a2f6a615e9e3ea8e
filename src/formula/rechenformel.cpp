#include "formula/rechenformel.h"

#include "core/tagessatz.h"
#include "formula/auswertung.h"
#include "formula/formelzahlen.h"

#include <optional>

namespace tavona::formel {
namespace {

// The text did not reduce to a number.
constexpr double kKeineZahl = -9.999;
// Divisors this close to zero are replaced by 1.
constexpr long double kKleinsterTeiler = 0.00001L;

// A result whose whole part outgrows the fixed-point text.
struct Ueberlauf {};

enum class Rolle { Wert, Teiler };

bool ist_Operandzeichen(char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == 'W';
}

std::string Text(long double wert) {
    auto text = Festtext(wert);
    if (!text)
        throw Ueberlauf{};
    return *text;
}

// The value of a "W" token; nothing when it is missing.
std::optional<long double> Wert_von(Auswertung& a, std::string token) {
    int index = 1;
    switch (const Verweis v = Verweis_entnehmen(token, 0); v.fehler) {
    case Verweisfehler::keine_Zahl:
        a.box("Falscher Index für Berechnung !");
        break;
    case Verweisfehler::ausserhalb:
        a.box("Index für Berechnung überschreitet Feldgröße !");
        break;
    case Verweisfehler::keiner:
        index = v.index;
        break;
    }
    const double wert = a.tag.wert(index);
    if (fehlt_fuer_Formel(wert)) {
        a.Fehlwert_benutzt = true;
        return std::nullopt;
    }
    a.Wert_vorhanden = true;
    // The value enters the text as its fixed-point text.
    return *Formelzahl(Text(wert));
}

// A "W" token alone, with an optional minus sign.
bool ist_Verweis(std::string_view text) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return text.starts_with('W') && text.size() <= 6 && text.find('W', 1) == std::string::npos;
}

// The value of a reference with its sign; nothing when the value is missing.
std::optional<long double> Verweiswert(Auswertung& a, std::string_view text) {
    const bool minus = text.starts_with('-');
    const auto wert = Wert_von(a, std::string(text.substr(minus ? 1 : 0)));
    if (!wert)
        return std::nullopt;
    return minus ? -*wert : *wert;
}

// A number or a reference. A missing value counts as 0, as a divisor as 1.
long double Operand(Auswertung& a, std::string_view text, Rolle rolle) {
    if (text.find('W') == std::string_view::npos) {
        if (const auto zahl = Formelzahl(text))
            return *zahl;
        throw Formelfehler("keine Zahl: " + std::string(text));
    }
    if (!ist_Verweis(text))
        throw Formelfehler("kein Verweis: " + std::string(text));
    return Verweiswert(a, text).value_or(rolle == Rolle::Teiler ? 1.0L : 0.0L);
}

std::string Ausdruck(Auswertung& a, std::string text);

std::size_t Klammer_zu(const std::string& text, std::size_t auf) {
    int tiefe = 0;
    for (std::size_t i = auf; i < text.size(); ++i) {
        if (text[i] == '(')
            ++tiefe;
        else if (text[i] == ')' && --tiefe == 0)
            return i;
    }
    throw Formelfehler("Klammer ohne Gegenstück");
}

// Each parenthesis, leftmost first, is replaced by the value of its content.
void Klammern_aufloesen(Auswertung& a, std::string& text) {
    for (auto auf = text.find('('); auf != std::string::npos; auf = text.find('(')) {
        const std::size_t zu = Klammer_zu(text, auf);
        std::string innen = Ausdruck(a, text.substr(auf + 1, zu - auf - 1));
        if (auf > 0 && text[auf - 1] == '-' && innen.starts_with('-')) {
            // Minus a negative content: the two signs make a plus, which is
            // only needed after an operand.
            innen.erase(0, 1);
            const bool nach_Operand = auf >= 2 && ist_Operandzeichen(text[auf - 2]);
            text.replace(auf - 1, zu - auf + 2, (nach_Operand ? "+" : "") + innen);
        } else {
            text.replace(auf, zu - auf + 1, innen);
        }
    }
}

// Every "*" and "/", leftmost first; the right operand may carry a minus sign.
void Punktrechnung(Auswertung& a, std::string& text) {
    for (auto op = text.find_first_of("*/"); op != std::string::npos;
         op = text.find_first_of("*/")) {
        std::size_t links = op;
        while (links > 0 && ist_Operandzeichen(text[links - 1]))
            --links;
        std::size_t rechts = op + 1;
        if (rechts < text.size() && text[rechts] == '-')
            ++rechts;
        while (rechts < text.size() && ist_Operandzeichen(text[rechts]))
            ++rechts;
        const std::string_view t(text);
        const long double x = Operand(a, t.substr(links, op - links), Rolle::Wert);
        long double ergebnis = 0;
        if (text[op] == '*') {
            ergebnis = x * Operand(a, t.substr(op + 1, rechts - op - 1), Rolle::Wert);
        } else {
            long double teiler = Operand(a, t.substr(op + 1, rechts - op - 1), Rolle::Teiler);
            if (teiler > -kKleinsterTeiler && teiler < kKleinsterTeiler) {
                teiler = 1;
                a.Fehlwert_benutzt = true;
            }
            ergebnis = x / teiler;
        }
        text.replace(links, rechts - links, Text(ergebnis));
    }
}

// Signs at the very front: two minus signs cancel, a plus sign adds nothing.
bool Vorzeichen_kuerzen(std::string& text) {
    if (text.starts_with("--")) {
        text.erase(0, 2);
        return true;
    }
    if (text.starts_with('+')) {
        text.erase(0, 1);
        return true;
    }
    return false;
}

// "--" is a plus, "+-" a minus, however often they follow each other.
void Vorzeichen_zusammenfassen(std::string& text, std::size_t op) {
    while (op + 1 < text.size() && text[op + 1] == '-' && (text[op] == '-' || text[op] == '+'))
        text.replace(op, 2, text[op] == '-' ? "+" : "-");
}

// Every "+" and "-", leftmost first. A negative first term is moved behind
// the first "+" that follows it (-3+1 becomes 1-3).
void Strichrechnung(Auswertung& a, std::string& text) {
    std::size_t ab = 0;
    for (;;) {
        if (Vorzeichen_kuerzen(text)) {
            ab = 0;
            continue;
        }
        const auto op = text.find_first_of("+-", ab);
        if (op == std::string::npos)
            return;
        if (op == 0) {
            const auto plus = text.find('+');
            if (plus != std::string::npos)
                text = text.substr(plus + 1) + text.substr(0, plus);
            else
                ab = 1;
            continue;
        }
        Vorzeichen_zusammenfassen(text, op);
        std::size_t links = op;
        while (links > 0 && (ist_Operandzeichen(text[links - 1]) || text[links - 1] == '-'))
            --links;
        std::size_t rechts = op + 1;
        while (rechts < text.size() && ist_Operandzeichen(text[rechts]))
            ++rechts;
        const std::string_view t(text);
        const long double x = Operand(a, t.substr(links, op - links), Rolle::Wert);
        const long double y = Operand(a, t.substr(op + 1, rechts - op - 1), Rolle::Wert);
        text.replace(links, rechts - links, Text(text[op] == '+' ? x + y : x - y));
        ab = 0;
    }
}

std::string Ausdruck(Auswertung& a, std::string text) {
    Klammern_aufloesen(a, text);
    Punktrechnung(a, text);
    Strichrechnung(a, text);
    return text;
}

double Endwert(Auswertung& a, std::string text, bool mit_Fehlwerten) {
    if (a.Fehlwert_benutzt && !mit_Fehlwerten)
        return kFehlwert;
    Strichrechnung(a, text);
    if (a.Fehlwert_benutzt && !mit_Fehlwerten)
        return kFehlwert;
    // A formula of a single reference: its value, or none.
    if (ist_Verweis(text)) {
        const auto wert = Verweiswert(a, text);
        if (!wert)
            return kFehlwert;
        text = Text(*wert);
    }
    if (!a.Wert_vorhanden)
        return kFehlwert;
    return Formelwert(text).value_or(kKeineZahl);
}

} // namespace

double Rechenformel(Auswertung& a, std::string text, bool mit_Fehlwerten) {
    try {
        return Endwert(a, Ausdruck(a, std::move(text)), mit_Fehlwerten);
    } catch (const Ueberlauf&) {
        a.box("Überlauf !");
        return kFehlwert;
    }
}

} // namespace tavona::formel
