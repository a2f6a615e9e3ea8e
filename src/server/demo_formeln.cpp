#include "server/demo_formeln.h"

#include "core/limits_ini.h"

#include <cmath>
#include <cstdio>

namespace tavona::server::demo {
namespace {

// Intermediate results of formulas: five decimals, at most twelve digits.
constexpr long long kEinheit = 100000;
constexpr long long kGroesste = 1000000000000;

// The options of "D" and "S" formulas: a meter that starts again counts its
// reading; the running total starts again each month.
constexpr const char* kZaehlerNeustart = "1";
constexpr const char* kMonatlich = "1";

// A number in units of 0.00001 when it is exactly such a number.
using Fest = std::optional<long long>;

Fest begrenzt(long long wert) {
    if (wert <= -kGroesste || wert >= kGroesste)
        return std::nullopt;
    return wert;
}

Fest fest(double wert) {
    const double skaliert = wert * double(kEinheit);
    const double gerundet = std::round(skaliert);
    if (std::fabs(gerundet) >= double(kGroesste) || std::fabs(skaliert - gerundet) > 1e-3)
        return std::nullopt;
    return static_cast<long long>(gerundet);
}

Fest mal(Fest a, Fest b) {
    if (!a || !b)
        return std::nullopt;
    long long produkt = 0;
    if (__builtin_mul_overflow(*a, *b, &produkt) || produkt % kEinheit != 0)
        return std::nullopt;
    return begrenzt(produkt / kEinheit);
}

Fest durch(Fest a, Fest b) {
    if (!a || !b || *b == 0)
        return std::nullopt;
    long long zaehler = 0;
    if (__builtin_mul_overflow(*a, kEinheit, &zaehler) || zaehler % *b != 0)
        return std::nullopt;
    return begrenzt(zaehler / *b);
}

Fest plus(Fest a, Fest b) {
    if (!a || !b)
        return std::nullopt;
    return begrenzt(*a + *b);
}

// The exact decimal number where there is one, else the unrounded value.
double ergebnis(Fest exakt, double roh) {
    return exakt ? double(*exakt) / double(kEinheit) : roh;
}

std::string Verweis(char art, int index) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%05d", art, index);
    return text;
}

} // namespace

Demoformel Demoformel::Fracht(int konzentration, int menge) {
    Demoformel f(Art::Rechnung);
    f.a_ = {konzentration};
    f.mal_ = Operand{menge};
    f.durch_ = Operand{0, 1000};
    return f;
}

Demoformel Demoformel::Abbau(int zulauf, int ablauf) {
    Demoformel f(Art::Rechnung);
    f.minuend_ = 100;
    f.a_ = {ablauf};
    f.mal_ = Operand{0, 100};
    f.durch_ = Operand{zulauf};
    return f;
}

Demoformel Demoformel::Quotient(int zaehler, int nenner) {
    Demoformel f(Art::Rechnung);
    f.a_ = {zaehler};
    f.durch_ = Operand{nenner};
    return f;
}

Demoformel Demoformel::Skaliert(int index, long long mal, long long durch) {
    Demoformel f(Art::Rechnung);
    f.a_ = {index};
    f.mal_ = Operand{0, mal};
    f.durch_ = Operand{0, durch};
    return f;
}

Demoformel Demoformel::Differenz(int zaehler) {
    Demoformel f(Art::Differenz);
    f.a_ = {zaehler};
    return f;
}

Demoformel Demoformel::Monatssumme(int quelle) {
    Demoformel f(Art::Summe);
    f.a_ = {quelle};
    return f;
}

Demoformel Demoformel::Ab_Grenze(int quelle, double grenze) {
    Demoformel f(Art::Vergleich);
    f.a_ = {quelle};
    f.grenze_ = grenze;
    return f;
}

Demoformel Demoformel::Vorhanden(int quelle) {
    Demoformel f(Art::Logik);
    f.a_ = {quelle};
    return f;
}

std::string Demoformel::text() const {
    const auto operand = [](const Operand& o) {
        return o.index > 0 ? Verweis('W', o.index) : std::to_string(o.zahl);
    };
    switch (art_) {
    case Art::Rechnung:
        return (minuend_ ? std::to_string(*minuend_) + "-" : "") + operand(a_) +
               (mal_ ? "*" + operand(*mal_) : "") + (durch_ ? "/" + operand(*durch_) : "");
    case Art::Differenz:
        return Verweis('D', a_.index);
    case Art::Summe:
        return Verweis('S', a_.index);
    case Art::Vergleich:
        return Verweis('V', a_.index);
    case Art::Logik:
        break;
    }
    return Verweis('J', a_.index);
}

std::optional<std::pair<TextSchluessel, std::string>> Demoformel::option(int ziel) const {
    switch (art_) {
    case Art::Differenz:
        return std::pair{limits_ini::Differenzberechnung(ziel), std::string(kZaehlerNeustart)};
    case Art::Summe:
        return std::pair{limits_ini::Summenberechnung(ziel), std::string(kMonatlich)};
    case Art::Vergleich:
        // missing | bound : at or above / below
        return std::pair{limits_ini::Vergleichsberechnung(ziel),
                         Dezimal_als_Text(kFehlwert) + "|" + Dezimal_als_Text(grenze_) + ":1/0"};
    case Art::Rechnung:
    case Art::Logik:
        break;
    }
    return std::nullopt;
}

double Demoformel::rechnen(const Tagessatz& heute) const {
    const auto wert = [&](const Operand& o) {
        return o.index > 0 ? heute.wert(o.index) : double(o.zahl);
    };
    const auto fehlt = [&](const std::optional<Operand>& o) {
        return o && o->index > 0 && fehlt_fuer_Formel(heute.wert(o->index));
    };
    if (fehlt(a_) || fehlt(mal_) || fehlt(durch_))
        return kFehlwert;
    double roh = wert(a_);
    Fest exakt = fest(roh);
    if (mal_) {
        roh *= wert(*mal_);
        exakt = mal(exakt, fest(wert(*mal_)));
    }
    if (durch_) {
        const double teiler = wert(*durch_);
        // A divisor of (almost) zero is replaced and marks the result as missing.
        if (std::fabs(teiler) < 0.00001)
            return kFehlwert;
        roh /= teiler;
        exakt = durch(exakt, fest(teiler));
    }
    if (minuend_) {
        roh = double(*minuend_) - roh;
        exakt = plus(fest(double(*minuend_)), exakt ? Fest(-*exakt) : std::nullopt);
    }
    return ergebnis(exakt, roh);
}

double Demoformel::wert(int ziel, const Tagessatz& heute, const Tagessatz& vortag) const {
    if (art_ == Art::Rechnung)
        return rechnen(heute);
    const double x = heute.wert(a_.index);
    if (fehlt_fuer_Formel(x))
        return art_ == Art::Logik ? 0.0 : kFehlwert;
    switch (art_) {
    case Art::Differenz: {
        const double v = vortag.wert(a_.index);
        const double p = fehlt_fuer_Formel(v) ? x : v;
        return p > x ? x : ergebnis(plus(fest(x), fest(-p)), x - p);
    }
    case Art::Summe: {
        if (heute.datum().tag == 1)
            return x;
        const double v = vortag.wert(ziel);
        const double p = fehlt_fuer_Formel(v) ? 0.0 : v;
        return ergebnis(plus(fest(x), fest(p)), x + p);
    }
    case Art::Vergleich:
        return x >= grenze_ ? 1.0 : 0.0;
    case Art::Rechnung:
    case Art::Logik:
        break;
    }
    return 1.0;
}

} // namespace tavona::server::demo
