/*
 * Builds the day view's index list from the selection file's lines, checking each against the
 * catalogue and logging the ones it lacks.
 */
#include "catalogue/selektive_anzeige.h"

#include "catalogue/katalog.h"
#include "catalogue/selektionsdatei.h"
#include "core/protokoll.h"
#include "core/zahlen.h"

#include <algorithm>

namespace tavona::katalog {
namespace {

constexpr long long kLetzterParameter = 249;

} // namespace

std::vector<int> Selektive_Anzeigeliste(const Selektionsdatei& datei, const Katalog& katalog,
                                        Protokoll& protokoll) {
    // Index 1 is seeded here, so a line naming 1 is skipped as a repeat.
    std::vector<int> liste{1};
    for (const auto& zeile : datei.Zeilen) {
        if (zeile.find_first_not_of(" \t") == std::string::npos)
            continue;
        const auto index = Ganzzahl_umwandeln(zeile);
        if (index && (*index == 0 || *index > kLetzterParameter))
            break;
        // Non-numeric lines and negative numbers are logged here too, not only indices the
        // catalogue lacks.
        if (!index || *index < 1 || !katalog.enthaelt(int(*index))) {
            protokoll.Meldung("Selektive Eingabe: Index " + zeile + " ist nicht vorhanden.");
            continue;
        }
        if (std::find(liste.begin(), liste.end(), int(*index)) == liste.end())
            liste.push_back(int(*index));
    }
    // Size 1 is the seeded index alone, as for a file of only blank or unknown lines.
    if (liste.size() == 1)
        liste.clear();
    return liste;
}

} // namespace tavona::katalog
