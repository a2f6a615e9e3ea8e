/*
 * Joins the month files of a period into one container file. `Lese_Monate` deletes the old
 * container and opens a new one truncated. `Monate_anhaengen` then walks month numbers from the
 * start month to the end month. For each month it first fetches the file with `Monatsdatei_holen`
 * and then appends its bytes unchanged. A month whose file is absent is only logged, while a
 * failed fetch aborts with `kMonat_nicht_geholt`.
 */
#include "month/lese_monate.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "month/monatsdatei.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace tavona::monat {
namespace {

// Months counted from year 0, so that a period can wrap the year.
int Monatszahl(const Datum& d) {
    // January of year y is y*12 and December is y*12 + 11. Adding 1 to December gives (y+1)*12,
    // which decodes back as January of y+1.
    return d.jahr * 12 + d.monat - 1;
}

bool anhaengen(std::ofstream& ziel, const std::filesystem::path& monatsdatei) {
    std::ifstream ein(monatsdatei, std::ios::binary);
    if (!ein)
        return false;
    const std::string inhalt{std::istreambuf_iterator<char>(ein), {}};
    ziel.write(inhalt.data(), std::streamsize(inhalt.size()));
    // The flush result reports a failed write of this month.
    return static_cast<bool>(ziel.flush());
}

int Monate_anhaengen(Monatsumgebung& u, std::ofstream& ziel, double enddatum, double startdatum) {
    const int letzter = Monatszahl(Datum_dekodieren(enddatum));
    int laufend = Monatszahl(Datum_dekodieren(startdatum));
    // A do-while, so the start month is always processed, even when the end date lies in an
    // earlier month. The post-increment test also processes the month equal to `letzter`.
    do {
        const int jahr = laufend / 12;
        const int monat = laufend % 12 + 1;
        if (Monatsdatei_holen(u, monat, jahr) != 0) {
            u.dialoge.meldung("Fehler beim Lesen der Monatsdaten von " + Monatsname(monat) + " " +
                              std::to_string(jahr));
            return kMonat_nicht_geholt;
        }
        const auto pfad = Monatsdatei(u, monat, jahr);
        std::error_code ec;
        if (!std::filesystem::exists(pfad, ec))
            u.protokoll.Meldung("Monatsdatei " + pfad.string() + " nicht gefunden !");
        else if (!anhaengen(ziel, pfad))
            return kUnerwarteter_Fehler;
    } while (laufend++ < letzter);
    return kMonate_gelesen;
}

} // namespace

int Lese_Monate(Monatsumgebung& u, const std::string& zieldatei, double enddatum,
                double startdatum) {
    try {
        const auto alt = u.sitzung.datei(zieldatei);
        std::error_code ec;
        // The existence check swallows errors via `ec`. Only a failed removal of an existing file
        // returns `kZiel_nicht_geloescht`.
        if (std::filesystem::exists(alt, ec) && !std::filesystem::remove(alt, ec)) {
            u.protokoll.Meldung("Lese_Monate: " + alt.string() + " konnte nicht gelöscht werden !");
            return kZiel_nicht_geloescht;
        }
        std::ofstream ziel(u.sitzung.Programmverzeichnis / zieldatei,
                           std::ios::binary | std::ios::trunc);
        if (!ziel)
            return kUnerwarteter_Fehler;
        return Monate_anhaengen(u, ziel, enddatum, startdatum);
    } catch (const std::exception&) {
        u.protokoll.InfoMeldung("Fehler ! Lese_Monate");
        return kUnerwarteter_Fehler;
    }
}

} // namespace tavona::monat
