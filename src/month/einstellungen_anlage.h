#pragma once
// The plant settings of the window "Einstellungen" (extraneous water,
// effluent exceedances, operating data and limits, annual wastewater): the
// fields as LIMITS.INI and TAVONA.INI hold them, the annual wastewater volume
// Qs, and the checks that come before anything is stored.

#include <array>
#include <string>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Protokoll;
} // namespace tavona

namespace tavona::katalog {
class Katalog;
struct Anlagenwerte;
} // namespace tavona::katalog

namespace tavona::monat {

// The fields as typed; numbers stay text until they are checked.
struct Anlagenfelder {
    // Extraneous water.
    std::string Nachtzufluss;
    int Fremdwassertage = 0; // 0 weekdays, 1 weekdays + Saturday, 2 all days
    bool TW_Tag_automatisch = true;
    bool Gesamtzulauf_hochrechnen = true;
    // Effluent exceedances: the months UebStart..UebEnde (UeberZeit), or the
    // days whose parameter TempIndex is at least UeberTemp.
    bool UeberZeit = true;
    int UebStart = 5;
    int UebEnde = 10;
    int TempIndex = 5;
    std::string UeberTemp;
    // Operating data.
    std::string Teilanlage, Einwohner, Ausbaugroesse, Qmax, Abgabenummer, Nachbarschaft;
    // Rows BSB, CSB, Nges, NH4, P.
    std::array<std::string, 5> Bescheidswerte, Erklaerte_Werte;
    // TW inflow per hour, per day, combined inflow per hour.
    std::array<std::string, 3> Zulaufgrenzen;
    // Drinking water of the public network and its share not reaching the
    // plant, own supply and its share, other and industrial wastewater.
    std::array<std::string, 6> Schmutzwassermengen;
};

inline constexpr int kErsterTempIndex = 2;
inline constexpr int kLetzterTempIndex = 180;

// The annual wastewater volume: both drinking water volumes less their
// shares not reaching the plant (whole m³, truncated), plus the other two.
// A field that is no whole number counts 0, a share outside 0..100 counts 0.
long long Qs(const std::array<std::string, 6>& mengen);

// The fields as the files hold them; `teilanlage` numbers the TAVONA.INI key
// of the automatic dry-weather day. Permit limits written before their
// "Bescheidsgrenzwerte_" keys existed are taken from the older keys.
Anlagenfelder Anlagenfelder_lesen(Einstellungsdatei& limits, Einstellungsdatei& tavona_ini,
                                  int teilanlage, Protokoll& protokoll);

// "Speichern und Ende": every check first, then all keys. A refused field is
// shown as its message and nothing is written; a temperature parameter that
// is not in the catalogue also switches the fields back to the month window.
// True when everything was stored.
bool Anlagenfelder_speichern(Anlagenfelder& felder, const katalog::Katalog& katalog,
                             Einstellungsdatei& limits, Einstellungsdatei& tavona_ini,
                             int teilanlage, Dialoge& dialoge);

// The stored values the running program keeps in memory, so the next
// evaluation uses them without a new plant load.
void Anlagenwerte_uebernehmen(const Anlagenfelder& felder, Einstellungsdatei& limits,
                              katalog::Anlagenwerte& werte, Dialoge& dialoge);

} // namespace tavona::monat
