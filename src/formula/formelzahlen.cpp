/*
 * Converts a long double to fixed-point decimal text. It takes eighteen significant decimal digits
 * from `to_chars`, rounds those digits as text and lays them out with five decimals after a comma.
 * Reading goes through `Zahltext_normalisieren` and then `from_chars`.
 */
#include "formula/formelzahlen.h"

#include "core/zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavona::formel {
namespace {

constexpr int kDezimalen = 5;
constexpr int kStellen = 12;
// The digits a value has before it is rounded to its text.
constexpr int kRohstellen = 18;

// A decimal number 0.d1d2... × 10^exponent; `exponent` = digits before the point.
struct Dezimal {
    std::string ziffern;
    int exponent = 0;
};

// 123.456 prints as "1.23456000000000000e+02", giving the digits "123456000000000000" and an
// exponent of 3.
Dezimal Rohziffern(long double betrag) {
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                    std::chars_format::scientific, kRohstellen - 1)
                          .ptr;
    // "d.ddddddddddddddddde+XX"
    const std::string_view text(puffer, std::size_t(ende - puffer));
    const auto e = text.find('e');
    Dezimal d;
    d.ziffern = std::string(1, text[0]).append(text.substr(2, e - 2));
    int hoch = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    hoch);
    d.exponent = hoch + 1;
    return d;
}

// Keeps `stellen` digits, rounding half away from zero.
void runden(Dezimal& d, int stellen) {
    // Negative when the value lies a whole digit below the last decimal, as 3e-7 does (exponent
    // -6). Such a value has no digits and prints as zero.
    if (stellen < 0) {
        d = {"", 0};
        return;
    }
    // Only the magnitude is rounded and the sign is added back in `Festtext`, so halves go away
    // from zero.
    const bool auf = std::size_t(stellen) < d.ziffern.size() && d.ziffern[stellen] >= '5';
    d.ziffern.resize(std::min(d.ziffern.size(), std::size_t(stellen)));
    if (!auf)
        return;
    int i = int(d.ziffern.size()) - 1;
    // The carry runs through the nines. 9.999995 keeps "999999", the carry turns it into "1" and
    // the exponent rises to 2, giving "10,00000". 6e-6 keeps no digit but rounds up to "1" at
    // exponent -4, giving 0,00001.
    for (; i >= 0 && d.ziffern[i] == '9'; --i)
        d.ziffern[i] = '0';
    if (i >= 0) {
        ++d.ziffern[i];
    } else {
        d.ziffern.assign(1, '1');
        ++d.exponent;
    }
}

char ziffer(const Dezimal& d, int stelle) {
    // Positions before the first digit or after the kept ones read as '0', which supplies the
    // zeros in 0,00123.
    return stelle >= 0 && std::size_t(stelle) < d.ziffern.size() ? d.ziffern[stelle] : '0';
}

template <typename Zahl> std::optional<Zahl> lesen(std::string_view text) {
    const auto normal = Zahltext_normalisieren(text);
    if (!normal)
        return std::nullopt;
    Zahl wert = 0;
    const char* ende = normal->data() + normal->size();
    const auto [gelesen, fehler] = std::from_chars(normal->data(), ende, wert);
    // Text left after the number, a parse error or a non-finite value gives nothing.
    if (fehler != std::errc() || gelesen != ende || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

} // namespace

std::optional<std::string> Festtext(long double wert) {
    if (!std::isfinite(wert))
        return std::nullopt;
    Dezimal d = Rohziffern(std::fabs(wert));
    // 1234567890.123456 has exponent 10, so it keeps twelve digits and prints "1234567890,12000".
    runden(d, std::min(kStellen, d.exponent + kDezimalen));
    // Rounding can add a digit: 999999999999.9 becomes exponent 13, so it has no text.
    if (d.exponent > kStellen)
        return std::nullopt;
    std::string text;
    for (int i = 0; i < d.exponent; ++i)
        text += ziffer(d, i);
    if (text.empty())
        text += '0';
    text += ',';
    for (int i = 0; i < kDezimalen; ++i)
        text += ziffer(d, d.exponent + i);
    // -0.000001 prints "0,00000" without a sign.
    const bool null = text.find_first_not_of("0,") == std::string::npos;
    return (wert < 0 && !null ? "-" : "") + text;
}

std::optional<long double> Formelzahl(std::string_view text) {
    return lesen<long double>(text);
}

std::optional<double> Formelwert(std::string_view text) {
    return lesen<double>(text);
}

} // namespace tavona::formel
