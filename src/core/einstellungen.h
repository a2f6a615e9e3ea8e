#pragma once
// Typed keys of the settings files. Each key is described once, with its
// section, name, default and whether reading writes it back (so the key is
// present in the file afterwards); code that needs a setting names the
// descriptor, never the key text.

#include "core/ini_datei.h"

#include <cstdint>
#include <string>

namespace tavona {

struct GanzSchluessel {
    std::string sektion;
    std::string name;
    long long vorgabe = 0;
    bool zurueckschreiben = false;
};

struct BoolSchluessel {
    std::string sektion;
    std::string name;
    bool vorgabe = false;
    bool zurueckschreiben = false;
};

struct TextSchluessel {
    std::string sektion;
    std::string name;
    std::string vorgabe;
    bool zurueckschreiben = false;
};

// A decimal kept as text with the decimal comma (the files are shared by
// workstations of any locale); the default is the text the file would hold.
struct DezimalSchluessel {
    std::string sektion;
    std::string name;
    std::string vorgabe;
    bool zurueckschreiben = false;
};

// Colours: 32-bit integers, low byte red, then green, then blue; two negative
// values stand for system colours.
using Farbe = std::int32_t;
inline constexpr Farbe kFarbeSchaltflaeche = -16777201; // button face
inline constexpr Farbe kFarbeFenster = -16777211;       // window background
inline constexpr Farbe Farbe_aus_rgb(int rot, int gruen, int blau) {
    return Farbe(rot | (gruen << 8) | (blau << 16));
}

struct FarbSchluessel {
    std::string sektion;
    std::string name;
    Farbe vorgabe = 0;
    bool zurueckschreiben = false;
};

class Einstellungsdatei : public IniDatei {
public:
    using IniDatei::IniDatei;
    using IniDatei::schreibe;

    long long lies(const GanzSchluessel& k);
    bool lies(const BoolSchluessel& k);
    std::string lies(const TextSchluessel& k);
    double lies(const DezimalSchluessel& k);
    Farbe lies(const FarbSchluessel& k);

    bool schreibe(const GanzSchluessel& k, long long wert);
    bool schreibe(const BoolSchluessel& k, bool wert);
    bool schreibe(const TextSchluessel& k, const std::string& wert);
    // Written with the decimal comma and up to 15 significant digits.
    bool schreibe(const DezimalSchluessel& k, double wert);
    bool schreibe(const FarbSchluessel& k, Farbe wert);
};

// Decimal text as the settings files keep it: comma separator, no exponent,
// no trailing zeros ("1,5", "999", "0,25").
std::string Dezimal_als_Text(double wert);

} // namespace tavona
