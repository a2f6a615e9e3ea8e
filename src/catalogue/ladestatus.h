#pragma once
// Result of loading the catalogue of a plant; the start-up ends on anything
// but `Erfolg`, a plant switch reports it.

namespace tavona::katalog {

enum class Ladestatus {
    Erfolg = 0,
    XNAM32_fehlt = 1, // missing or not readable
    Index_doppelt = 3,
    XGRUP_fehlt = 5, // missing or not readable
    Veraltetes_Format = 9,
    Veraltete_Formel = 10,
    // A record with an index above 253, a group outside 0..50, or a 51st
    // member of a group: more than the catalogue has room for.
    Katalog_ueberfuellt = 11,
    Gruppenzeile_fehlerhaft = 12, // a line of "XGRUP.TVW" without a group number 0..50
    // An unexpected error stopped the load (logged): the catalogue is incomplete.
    unerwarteter_Fehler = 13,
};

} // namespace tavona::katalog
