/*
 * Reads a plant's values from LIMITS.INI into an Anlagenwerte and derives the marker shown beside
 * the mode label.
 */
#include "catalogue/anlagenwerte.h"

#include "core/einstellungen.h"
#include "core/zahlen.h"

namespace tavona::katalog {

std::string Anlagenwerte::Marker() const {
    // A pump station outranks the effluent flag: the marker is "P" even when Ablaufwerte is false.
    if (Pumpstation)
        return "P";
    return Ablaufwerte ? "" : "xA";
}

Anlagenwerte Anlagenwerte_lesen(Einstellungsdatei& limits, Dialoge& dialoge, bool warnungen) {
    Anlagenwerte a;
    a.Pumpstation = limits.lies(limits_ini::Pumpstation);
    a.Ablaufwerte = limits.lies(limits_ini::Ablaufwerte);
    a.Einwohner = limits_ini::Einwohner_lesen(limits);
    // For a pump station, Ausbaugroesse keeps its default of 30000 and its reader shows no
    // messages.
    if (!a.Pumpstation)
        a.Ausbaugroesse = limits_ini::Ausbaugroesse_lesen(limits, dialoge);
    const DezimalSchluessel& nacht = limits_ini::Nachtzufluss;
    a.Nachtzufluss = Zahl_lesen(limits.lese_text(nacht.sektion, nacht.name, nacht.vorgabe), "",
                                16.0, dialoge, warnungen);
    a.Grenzwerte = limits_ini::Grenzwerte_lesen(limits, dialoge);
    a.DaBay_AllStat = limits.lies(limits_ini::DaBay_AllStat);
    return a;
}

} // namespace tavona::katalog
