/*
 * Loads the plant's groups. XGRUP_laden fetches XGRUP.TVW, reads its bytes, resets the
 * online-value count and passes the parsed lines to Gruppen_uebernehmen. Gruppen_uebernehmen
 * checks each line's number and hands the kept (number, name) pairs to the catalogue in one call.
 */
#include "catalogue/gruppen_laden.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/dateiabruf.h"
#include "catalogue/dateiinhalt.h"
#include "catalogue/katalogumgebung.h"
#include "core/dialoge.h"

namespace tavona::katalog {

Ladestatus Gruppen_uebernehmen(const Gruppendatei& datei, Dialoge& dialoge, Katalog& katalog,
                               int& gruppen) {
    std::vector<std::pair<int, std::string>> namen;
    for (const auto& zeile : datei.Zeilen) {
        // A bad number returns before Gruppen_setzen runs, so the catalogue's groups stay as they
        // were.
        if (!zeile.Nummer || *zeile.Nummer < 0 || *zeile.Nummer > kMaxGruppen) {
            dialoge.meldung("Fehlerhafte Daten in XGRUP.TVW");
            dialoge.meldung("Die Zeile > " + zeile.Text +
                            " < beginnt nicht mit einer Gruppennummer 0..50.");
            return Ladestatus::Gruppenzeile_fehlerhaft;
        }
        // Group-0 lines are checked but not taken. Repeated numbers are passed on as they are.
        if (*zeile.Nummer > 0 && zeile.Name != "Jahresbericht")
            namen.emplace_back(int(*zeile.Nummer), zeile.Name);
    }
    katalog.Gruppen_setzen(namen);
    // Example: lines for groups 0, 1 and 3 give a count of 2.
    gruppen = int(namen.size());
    return Ladestatus::Erfolg;
}

Ladestatus XGRUP_laden(Katalogumgebung& u, Anlagenkatalog& ziel) {
    const Abruf abruf = Datei_holen(u, "CG", "XGRUP.TVW");
    // A file that is not there and a file that cannot be read give the same message and status.
    const auto bytes = abruf.vorhanden ? Datei_einlesen(abruf.pfad) : std::nullopt;
    if (!bytes) {
        u.dialoge.meldung("Fehler beim Öffnen von XGRUP.TVW");
        return Ladestatus::XGRUP_fehlt;
    }
    // The reset happens only after the bytes were read; when XGRUP_fehlt is returned, the counters
    // stay unchanged.
    ziel.zaehler.Online_Werte = 0;
    return Gruppen_uebernehmen(Gruppendatei::lesen(*bytes), u.dialoge, ziel.katalog,
                               ziel.zaehler.Gruppen);
}

} // namespace tavona::katalog
