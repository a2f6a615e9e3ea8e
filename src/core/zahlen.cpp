/*
 * Parses and formats decimal numbers as text. Input is first rewritten by Zahltext_normalisieren
 * into the form std::from_chars accepts and then converted, with Zahl_lesen adding the default and
 * the warning on failure. Output rounds digit by digit on the shortest decimal form of the value
 * rather than on its binary value.
 */
#include "core/zahlen.h"

#include "core/dialoge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace tavona {
namespace {

// Only spaces and tabs count as blanks; any other whitespace makes the text invalid.
std::string_view ohne_leerzeichen(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool ist_ziffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Example: " -1,5e+3 " trims to "-1,5e+3" and becomes "-1.5e3": the minus is copied, the comma
// turns into ".", the plus is dropped.
std::optional<std::string> Zahltext_normalisieren(std::string_view text) {
    text = ohne_leerzeichen(text);
    std::string out;
    std::size_t pos = 0;
    // A "+" is skipped because from_chars refuses it; a "-" is kept.
    auto vorzeichen = [&] {
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            if (text[pos] == '-')
                out += '-';
            ++pos;
        }
    };
    auto ziffern = [&] {
        std::size_t n = 0;
        while (pos < text.size() && ist_ziffer(text[pos])) {
            out += text[pos++];
            ++n;
        }
        return n;
    };
    vorzeichen();
    // Digits on both sides of the separator count, so ",5" and "5," pass, while "," or "-" alone
    // has none and fails.
    std::size_t mantisse = ziffern();
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        out += '.';
        ++pos;
        mantisse += ziffern();
    }
    if (mantisse == 0)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        out += 'e';
        ++pos;
        vorzeichen();
        // An exponent needs digits: "1e" and "1e-" fail.
        if (ziffern() == 0)
            return std::nullopt;
    }
    // Anything left over, such as the second separator in "1.234,5", fails.
    if (pos != text.size())
        return std::nullopt;
    return out;
}

std::optional<double> Zahl_umwandeln(std::string_view text) {
    const auto normal = Zahltext_normalisieren(text);
    if (!normal)
        return std::nullopt;
    double wert = 0;
    const auto [ende, fehler] =
        std::from_chars(normal->data(), normal->data() + normal->size(), wert);
    // A magnitude beyond double, e.g. "1e400", comes back as result_out_of_range and gives
    // nothing.
    if (fehler != std::errc() || ende != normal->data() + normal->size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

double Zahl_lesen(std::string_view text, std::string meldung, double vorgabe, Dialoge& dialoge,
                  bool warnungen) {
    if (const auto wert = Zahl_umwandeln(text))
        return *wert;
    if (warnungen) {
        if (meldung.empty())
            meldung = "Unerlaubter Eintrag";
        dialoge.meldung(meldung + " > " + std::string(text) + " < ");
    }
    return vorgabe;
}

std::string Zahl_formatieren(double wert, int dezimalen, char trenner) {
    if (!std::isfinite(wert))
        return std::isnan(wert) ? "NAN" : (wert > 0 ? "INF" : "-INF");
    if (dezimalen < 0)
        dezimalen = 0;
    // Fixed notation of the largest double has 309 digits before the point, so 512 bytes hold any
    // finite value.
    char puffer[512];
    const auto ergebnis =
        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::fixed);
    std::string kurz(puffer, ergebnis.ptr);
    const auto punkt = kurz.find('.');
    std::string ganz = kurz.substr(0, punkt);
    std::string bruch = punkt == std::string::npos ? "" : kurz.substr(punkt + 1);
    // Example: 2.675 prints as "2.675"; with two decimals the third digit '5' rounds up, "267"
    // becomes "268", giving "2,68".
    const bool aufrunden = int(bruch.size()) > dezimalen && bruch[dezimalen] >= '5';
    bruch.resize(dezimalen, '0');
    std::string ziffern = ganz + bruch;
    // A carry runs through nines: 9.96 with one decimal gives "99", then "00" and a leading "1",
    // so "10,0".
    if (aufrunden) {
        int i = int(ziffern.size()) - 1;
        for (; i >= 0 && ziffern[i] == '9'; --i)
            ziffern[i] = '0';
        if (i < 0)
            ziffern.insert(ziffern.begin(), '1');
        else
            ++ziffern[i];
    }
    // The integer part is whatever precedes the decimals, including a digit added by the carry.
    const std::size_t ganzlaenge = ziffern.size() - bruch.size();
    std::string out = ziffern.substr(0, ganzlaenge);
    if (dezimalen > 0)
        out += trenner + ziffern.substr(ganzlaenge);
    // A result of only zeros gets no minus, so -0.001 with two decimals reads "0,00".
    const bool null = out.find_first_not_of("0,.") == std::string::npos;
    return (std::signbit(wert) && !null ? "-" : "") + out;
}

std::string Zahl_allgemein(double wert, char trenner) {
    char puffer[64];
    // %G switches to exponent form for exponents below -4 or from 15 upward, e.g. 1e20 gives
    // "1E+20".
    std::snprintf(puffer, sizeof puffer, "%.15G", wert);
    std::string text(puffer);
    std::replace(text.begin(), text.end(), '.', trenner);
    return text;
}

std::optional<unsigned long long> Ziffern_lesen(std::string_view text) {
    unsigned long long wert = 0;
    // The digit check rejects signs and blanks before from_chars runs.
    if (text.empty() || !std::all_of(text.begin(), text.end(), ist_ziffer))
        return std::nullopt;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // Overflow comes back as result_out_of_range and gives nothing.
    if (fehler != std::errc() || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

std::optional<long long> Ganzzahl_umwandeln(std::string_view text) {
    text = ohne_leerzeichen(text);
    // from_chars takes "-" but not "+", so a leading plus is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

} // namespace tavona
