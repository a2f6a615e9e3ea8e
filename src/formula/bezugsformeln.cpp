/*
 * Evaluates the formula kinds that read one reference. Each first removes its token and any "*"
 * option from the text, reads the referenced value of the day (and for "D" and "S" a value of the
 * day before), and hands the value to `Ergebnis`. `Ergebnis` rejects any text still left and
 * rounds the value through its fixed-point text. Faults of "D", "J" and "N" go to the
 * once-per-evaluation box. Faults of "S" and "V" go to the log.
 */
#include "formula/bezugsformeln.h"

#include "core/tagessatz.h"
#include "formula/auswertung.h"
#include "formula/formelzahlen.h"

#include <array>
#include <optional>

namespace tavona::formel {
namespace {

// The failure value of logic formulas, which differs from the -999 of the other kinds.
constexpr double kLogikfehler = -1.0;
// Each of the four comparison numbers is read from at most this many characters.
constexpr std::size_t kMaxVergleichsteil = 30;

// The option digit of "D" and "S" after "*": 0 when absent or not a digit.
// The "*" and the digit are taken out of `rest`.
int Optionsziffer(std::string& rest) {
    // "*2" gives 2 and "*x" gives 0, and both take two characters out. A lone "*" is removed
    // alone, because `erase` stops at the end.
    if (!rest.starts_with('*'))
        return 0;
    const char k = rest.size() > 1 ? rest[1] : ' ';
    rest.erase(0, 2);
    return k >= '0' && k <= '9' ? k - '0' : 0;
}

// The result as the formula text holds it, when nothing else is left there.
double Ergebnis(const std::string& rest, std::optional<long double> wert) {
    // The value goes to text and back. 1.234567 becomes "1,23457" and then 1.23457. Leftover text,
    // a missing value or a whole part longer than the fixed-point text all give -999.
    const auto text = wert && rest.empty() ? Festtext(*wert) : std::nullopt;
    return text ? Formelwert(*text).value_or(kFehlwert) : kFehlwert;
}

bool erster_Januar(const Tagessatz& tag) {
    const Datum d = tag.datum();
    return d.tag == 1 && d.monat == 1;
}

// The option `k` picks the rule. With 0 the result is the plain difference. With 1, x=5 after
// p=900 gives 5. With 2 a falling reading gives 0. With 3 the result is the reading itself, except
// 0 on 1 January. Any other digit gives nothing, and `Ergebnis` turns that into -999.
std::optional<long double> Differenz(double x, double p, int k, const Tagessatz& tag) {
    const long double d = static_cast<long double>(x) - p;
    switch (k) {
    case 0:
        return d;
    case 1: // a meter that was reset counts its reading
        return p > x ? x : d;
    case 2:
        return x <= p ? 0.0L : d;
    case 3:
        return erster_Januar(tag) ? 0.0L : x;
    default:
        return std::nullopt;
    }
}

} // namespace

// The reference is removed before the option, so `text` is empty for a well-formed "D00012*1".
double Differenzformel(Auswertung& a, std::string text) {
    const Verweis v = Verweis_entnehmen(text, 0);
    const int k = Optionsziffer(text);
    if (v.fehler == Verweisfehler::keine_Zahl) {
        a.box("Falscher Index für Differenz !");
        return kFehlwert;
    }
    if (v.fehler == Verweisfehler::ausserhalb) {
        a.box("Index für Differenz überschreitet Feldgröße !");
        return kFehlwert;
    }
    const double x = a.tag.wert(v.index);
    const double vorher = a.vortag.wert(v.index);
    if (fehlt_fuer_Formel(x))
        return kFehlwert;
    // A missing previous value is replaced by today's, so option 0 or 1 gives 0 on the first day
    // rather than the whole reading.
    return Ergebnis(text, Differenz(x, fehlt_fuer_Formel(vorher) ? x : vorher, k, a.tag));
}

// Adds today's referenced value to the formula's own result of the day before, which is slot
// `ziel` of `vortag`. A missing previous total counts as 0. With 10 before and x=3 the result is
// 13. With option 1 on the first of a month, or option 2 on 1 January, the result is 3. Options
// above 2 leave `wert` empty.
double Summenformel(Auswertung& a, std::string text) {
    const Verweis v = Verweis_entnehmen(text, 0);
    const int k = Optionsziffer(text);
    if (v.fehler == Verweisfehler::keine_Zahl) {
        a.meldung("*** Falscher Index für Summe !");
        return kFehlwert;
    }
    if (v.fehler == Verweisfehler::ausserhalb) {
        a.meldung("*** Index für Differenz überschreitet Feldgröße !");
        return kFehlwert;
    }
    const double x = a.tag.wert(v.index);
    const double vorher = a.vortag.wert(a.ziel);
    const long double p = fehlt_fuer_Formel(vorher) ? 0.0L : vorher;
    const long double summe = fehlt_fuer_Formel(x) ? kFehlwert : x + p;
    std::optional<long double> wert;
    switch (k) {
    case 0:
        wert = summe;
        break;
    case 1: // the total starts again each month
        wert = a.tag.datum().tag == 1 ? x : summe;
        break;
    case 2: // and each year
        wert = erster_Januar(a.tag) ? x : summe;
        break;
    }
    return Ergebnis(text, wert);
}

// Reads "V00007*0|10:1/2". Each separator is searched after the previous one, so they must come in
// this order. With a value of 12 the result is 1, with 5 it is 2, and with a missing value it is
// 0.
double Vergleichsformel(Auswertung& a, std::string text) {
    // "*" a "|" b ":" c "/" d
    constexpr std::array<char, 4> kTrenner = {'*', '|', ':', '/'};
    std::array<std::size_t, 5> grenzen{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < kTrenner.size(); ++i) {
        pos = text.find(kTrenner[i], pos);
        if (pos == std::string::npos) {
            a.meldung("Fehlerhafter Vergleichsstring in Vergleichsberechnung !");
            return kFehlwert;
        }
        grenzen[i] = pos++;
    }
    // The end of the text closes the last part, d, so `grenzen` always holds one boundary more
    // than there are parts.
    grenzen[4] = text.size();
    // a: value when missing, b: bound, c: at or above the bound, d: below it.
    std::array<double, 4> teil{};
    for (std::size_t i = 0; i < teil.size(); ++i) {
        const std::size_t von = grenzen[i] + 1;
        const auto zahl =
            Formelwert(text.substr(von, std::min(grenzen[i + 1] - von, kMaxVergleichsteil)));
        if (!zahl) {
            a.meldung("StrToFloat-Fehler in Vergleichsberechnung !");
            return kFehlwert;
        }
        teil[i] = *zahl;
    }
    // Only the text before "*" holds the reference. Whatever remains in it after the token is
    // removed makes `Ergebnis` fail.
    std::string kopf = text.substr(0, grenzen[0]);
    const auto v_pos = kopf.find('V');
    const Verweis v = v_pos == std::string::npos ? Verweis{0, Verweisfehler::keine_Zahl}
                                                 : Verweis_entnehmen(kopf, v_pos);
    if (v.fehler == Verweisfehler::keine_Zahl) {
        a.meldung("Falscher Index für Vergleich !");
        return kFehlwert;
    }
    if (v.fehler == Verweisfehler::ausserhalb) {
        a.meldung("Index für Vergleich überschreitet Feldgröße !");
        return kFehlwert;
    }
    // The bound is compared in the precision of the stored values, so a value
    // typed as the bound reaches it.
    const double x = a.tag.wert(v.index);
    return Ergebnis(kopf, fehlt_fuer_Formel(x) ? teil[0] : x >= teil[1] ? teil[2] : teil[3]);
}

// An "N" anywhere in the text makes it an "N" formula, even when a "J" is present.
double Logikformel(Auswertung& a, std::string text) {
    const char art = text.find('N') != std::string::npos ? 'N' : 'J';
    const Verweis v = Verweis_entnehmen(text, text.find(art));
    if (v.fehler == Verweisfehler::keine_Zahl) {
        a.box("Falscher Index für Logik !");
        return kLogikfehler;
    }
    if (v.fehler == Verweisfehler::ausserhalb) {
        a.box("Index für Logik überschreitet Feldgröße !");
        return kLogikfehler;
    }
    // Logic results skip `Ergebnis`, so any leftover text is checked here.
    if (!text.empty())
        return kLogikfehler;
    const bool fehlt = fehlt_fuer_Formel(a.tag.wert(v.index));
    // "J" gives 1 when the value is present. "N" gives 1 when it is missing. Otherwise the result
    // is 0.
    return (art == 'J') != fehlt ? 1.0 : 0.0;
}

} // namespace tavona::formel
