/*
 * Text helpers for the graph windows: catalogue names and units without surrounding blanks, and
 * the one-line hint shown for a day under the mouse.
 */
#include "stats/ui/grafikumgebung.h"

#include "catalogue/katalog.h"
#include "core/kalender.h"
#include "core/tagessatz.h"
#include "core/zahlen.h"

namespace tavona::statistik {

namespace {

// Trims spaces only, not tabs; a text of spaces alone becomes empty.
std::string ohne_Rand(std::string text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

} // namespace

std::string Parametername(const katalog::Katalog& katalog, int index) {
    const auto* e = katalog.eintrag_von(index);
    // An index missing from the catalogue still yields a name, "Index " with the number.
    return e ? ohne_Rand(e->Name) : "Index " + std::to_string(index);
}

std::string Parametereinheit(const katalog::Katalog& katalog, int index) {
    const auto* e = katalog.eintrag_von(index);
    return e ? ohne_Rand(e->Einheit) : std::string();
}

std::string Tageshinweis(double datum, const std::string& name, double wert,
                         const std::string& einheit, char trenner) {
    // A missing value reads "kein Wert" without unit; an empty unit adds no trailing blank.
    const std::string text =
        ist_Fehlwert(wert) ? "kein Wert"
                           : Zahl_allgemein(wert, trenner) + (einheit.empty() ? "" : " " + einheit);
    return Datum_formatieren(datum) + "  " + name + ": " + text;
}

} // namespace tavona::statistik
