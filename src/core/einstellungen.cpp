/*
 * Typed reading and writing of settings keys on top of the ini file's primitives. Each `lies`
 * reads with the key's default, and when the key asks for it, writes the value back at once, so
 * the file then holds the value in use. Decimals are stored as text with a comma as separator, as
 * `Dezimal_als_Text` produces it.
 */
#include "core/einstellungen.h"

#include "core/zahlen.h"

#include <cmath>
#include <cstdio>

namespace tavona {

long long Einstellungsdatei::lies(const GanzSchluessel& k) {
    const long long wert = lese_ganzzahl(k.sektion, k.name, k.vorgabe);
    if (k.zurueckschreiben)
        schreibe_ganzzahl(k.sektion, k.name, wert);
    return wert;
}

bool Einstellungsdatei::lies(const BoolSchluessel& k) {
    const bool wert = lese_bool(k.sektion, k.name, k.vorgabe);
    if (k.zurueckschreiben)
        schreibe_bool(k.sektion, k.name, wert);
    return wert;
}

std::string Einstellungsdatei::lies(const TextSchluessel& k) {
    const std::string wert = lese_text(k.sektion, k.name, k.vorgabe);
    if (k.zurueckschreiben)
        IniDatei::schreibe(k.sektion, k.name, wert);
    return wert;
}

double Einstellungsdatei::lies(const DezimalSchluessel& k) {
    const std::string text = lese_text(k.sektion, k.name, k.vorgabe);
    if (k.zurueckschreiben)
        IniDatei::schreibe(k.sektion, k.name, text);
    // Text that is no number falls back to the key's default text parsed the same way, and to 0.0
    // when even that fails.
    return Zahl_umwandeln(text).value_or(Zahl_umwandeln(k.vorgabe).value_or(0.0));
}

Farbe Einstellungsdatei::lies(const FarbSchluessel& k) {
    const long long wert = lese_ganzzahl(k.sektion, k.name, k.vorgabe);
    // A stored number outside the 32-bit range is replaced by the key's default, and that default
    // is what gets written back.
    const Farbe farbe = wert >= INT32_MIN && wert <= INT32_MAX ? Farbe(wert) : k.vorgabe;
    if (k.zurueckschreiben)
        schreibe_ganzzahl(k.sektion, k.name, farbe);
    return farbe;
}

bool Einstellungsdatei::schreibe(const GanzSchluessel& k, long long wert) {
    return schreibe_ganzzahl(k.sektion, k.name, wert);
}

bool Einstellungsdatei::schreibe(const BoolSchluessel& k, bool wert) {
    return schreibe_bool(k.sektion, k.name, wert);
}

bool Einstellungsdatei::schreibe(const TextSchluessel& k, const std::string& wert) {
    return IniDatei::schreibe(k.sektion, k.name, wert);
}

bool Einstellungsdatei::schreibe(const DezimalSchluessel& k, double wert) {
    return IniDatei::schreibe(k.sektion, k.name, Dezimal_als_Text(wert));
}

bool Einstellungsdatei::schreibe(const FarbSchluessel& k, Farbe wert) {
    return schreibe_ganzzahl(k.sektion, k.name, wert);
}

// "%.15g" gives the shortest form of up to 15 digits, e.g. 0.25 gives "0.25", which becomes
// "0,25". The dot is always turned into a comma at the end.
std::string Dezimal_als_Text(double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.15g", wert);
    std::string text = puffer;
    if (text.find_first_of("eE") != std::string::npos) {
        // Very large or small values: fixed notation, trailing zeros dropped.
        text = Zahl_formatieren(wert, 15, '.');
        // Trailing zeros, and then a bare trailing dot, are cut from the fixed form.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

} // namespace tavona
