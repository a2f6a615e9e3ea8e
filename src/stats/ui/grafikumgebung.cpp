#include "stats/ui/grafikumgebung.h"

#include "core/kalender.h"
#include "core/tagessatz.h"
#include "core/zahlen.h"

namespace tavona::statistik {

std::string Tageshinweis(double datum, const std::string& name, double wert,
                         const std::string& einheit, char trenner) {
    const std::string text =
        ist_Fehlwert(wert) ? "kein Wert"
                           : Zahl_allgemein(wert, trenner) + (einheit.empty() ? "" : " " + einheit);
    return Datum_formatieren(datum) + "  " + name + ": " + text;
}

} // namespace tavona::statistik
