/*
 * Reads the seasonal window and the permit and declared limits from the limits settings, then
 * counts day values above limits. `Fenster_lesen` builds the window and `Grenzwerte_lesen` writes
 * the limits into the 254-entry table at the index of each effluent role. A
 * `Ueberschreitungszaehler` is built per plant and keeps a reference to the window, so the window
 * must outlive it. For each present day value it raises the parameter statistic's count and the
 * limit entry's two counts. Nitrogen roles count only on days `im_Fenster` accepts.
 */
#include "year/jahresgrenzwerte.h"

#include "catalogue/anlagenkatalog.h"
#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/zahlen.h"
#include "month/rollenindex.h"

#include <limits>

namespace tavona::jahr {
namespace {

using katalog::Rollengruppe;

// Effluent role of the limits 1..5 (BSB, CSB, Nges, NH4, P).
constexpr std::array<int, 5> kRolleDerGrenze = {1, 2, 7, 3, 6};

// The measurement index that the plant gives to effluent role `zeile`; a value below 1 means the
// role is unset.
int Ablaufrolle(const katalog::Anlagenkatalog& a, int zeile) {
    return monat::Rollenindex(a.rollen, Rollengruppe::MesAbl, zeile);
}

} // namespace

Ueberschreitungsfenster Fenster_lesen(Einstellungsdatei& limits, const katalog::Katalog& katalog) {
    Ueberschreitungsfenster f;
    f.UebStart = int(limits.lies(limits_ini::UebStart));
    f.UebEnde = int(limits.lies(limits_ini::UebEnde));
    f.UeberZeit = limits.lies(limits_ini::UeberZeit);
    f.TempIndex = int(limits.lies(limits_ini::TempIndex));
    const auto& k = limits_ini::UeberTemp;
    // UeberTemp is read as text, and text that does not parse falls back to 12.0.
    f.UeberTemp = Zahl_umwandeln(limits.lese_text(k.sektion, k.name, k.vorgabe)).value_or(12.0);
    // A temperature index outside 1..kSlotzahl, or one the catalogue lacks, forces the month
    // window, so `im_Fenster` never reads that parameter.
    if (f.TempIndex < 1 || f.TempIndex > kSlotzahl || !katalog.enthaelt(f.TempIndex))
        f.UeberZeit = true;
    return f;
}

bool im_Fenster(const Ueberschreitungsfenster& f, const Tagessatz& satz) {
    if (f.UeberZeit) {
        const int monat = satz.datum().monat;
        // Both ends are inclusive: with the defaults 5..10, May through October counts.
        return f.UebStart <= monat && monat <= f.UebEnde;
    }
    const double temperatur = satz.wert(f.TempIndex);
    // A missing temperature counts as outside; a temperature of exactly 12.0 against a threshold
    // of 12.0 counts as inside.
    return !ist_Fehlwert(temperatur) && temperatur >= f.UeberTemp;
}

void Grenzwerte_lesen(Einstellungsdatei& limits, const katalog::Anlagenkatalog& anlage,
                      Protokoll& protokoll, std::array<Grenzwert, 254>& grenzwerte) {
    for (int n = 1; n <= 5; ++n) {
        // Limit n maps to a role through kRolleDerGrenze: n = 3 reads role 7 and n = 4 reads role
        // 3.
        const int index = Ablaufrolle(anlage, kRolleDerGrenze[std::size_t(n - 1)]);
        const auto lesen = [&](const DezimalSchluessel& k, const std::string& was, double& ziel) {
            const auto wert = Zahl_umwandeln(limits.lese_text(k.sektion, k.name, k.vorgabe));
            // An unset role and unparsable text both log the same two lines and leave `ziel` as it
            // was.
            if (index < 1 || !wert) {
                protokoll.Meldung("Jahresbericht : Falscher " + was + " Nr. " + std::to_string(n) +
                                  " bzw. Index (Messungen) nicht gesetzt!");
                protokoll.Meldung("1 BSB, 2 CSB, 3 Nges, 4 NH4, 5 P");
                return;
            }
            ziel = *wert;
        };
        Grenzwert leer;
        // Without a role the reference binds a local entry, so the table is never touched; `lesen`
        // logs and returns before any write.
        Grenzwert& g = index >= 1 ? grenzwerte[std::size_t(index)] : leer;
        lesen(limits_ini::Bescheidsgrenzwerte(n), "Bescheidsgrenzwert", g.Bescheid);
        lesen(limits_ini::Erklaerte_Grenzwerte(n), "erklärter Grenzwert", g.Erklaert);
    }
}

Ueberschreitungszaehler::Ueberschreitungszaehler(const katalog::Anlagenkatalog& a,
                                                 const Ueberschreitungsfenster& fenster)
    : fenster_(fenster) {
    for (int i = 1; i <= kSlotzahl; ++i) {
        // Every parameter starts with the catalogue's warning limits; the effluent roles below
        // replace theirs.
        unten_[std::size_t(i)] = a.katalog.parameter(i).Warnung_unten;
        oben_[std::size_t(i)] = a.katalog.parameter(i).Warnung_oben;
    }
    const auto& limit = a.anlage.Grenzwerte;
    const std::pair<int, double> ablauf[] = {
        {1, limit.BSB}, {2, limit.CSB}, {6, limit.P}, {3, limit.NH4}, {7, limit.NGes}};
    // In reverse, so that of two roles on one index the first one decides.
    for (auto it = std::rbegin(ablauf); it != std::rend(ablauf); ++it) {
        const int index = Ablaufrolle(a, it->first);
        if (index < 1)
            continue;
        // Roles 3 and 7 are nitrogen and count only inside the window.
        art_[std::size_t(index)] = it->first == 3 || it->first == 7 ? Art::Stickstoff : Art::Ablauf;
        // With no lower bound, effluent values exceed only upward, against the month-report limit.
        unten_[std::size_t(index)] = -std::numeric_limits<double>::infinity();
        oben_[std::size_t(index)] = it->second;
    }
}

void Ueberschreitungszaehler::zaehlen(int index, double wert, const Tagessatz& satz,
                                      Parameterstatistik& statistik, Grenzwert& grenzwert) const {
    const auto i = std::size_t(index);
    // Parameters that are not nitrogen always count. A nitrogen value on a day outside the window
    // adds to neither the statistic nor the limit counts.
    const bool zaehlt = art_[i] != Art::Stickstoff || im_Fenster(fenster_, satz);
    if (zaehlt && (wert < unten_[i] || wert > oben_[i]))
        ++statistik.Ueberschreitungen;
    if (!zaehlt)
        return;
    // Both comparisons are strict, so a value equal to the limit is not counted.
    if (grenzwert.Bescheid != kKeinGrenzwert && wert > grenzwert.Bescheid)
        ++grenzwert.UebBescheid;
    if (grenzwert.Erklaert != kKeinGrenzwert && wert > grenzwert.Erklaert)
        ++grenzwert.UebErklaert;
}

} // namespace tavona::jahr
