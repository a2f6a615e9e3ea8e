/*
 * Reads the AQS parameter list: the file contents are split into lines, each line is converted
 * from Windows-1252 and then split at its first two semicolons into number, unit and name. Unit
 * and name are cut to their stored widths of 8 and 30 characters. Reading stops after fifteen
 * parameters.
 */
#include "ekvo/aqs_parameterliste.h"

#include "catalogue/dateiinhalt.h"
#include "core/win1252.h"
#include "core/zahlen.h"
#include "ekvo/aqs_eintrag.h"

namespace tavona::ekvo {

AQSParameter AQSParameter_aus_Zeile(const std::string& zeile) {
    const auto erstes = zeile.find(';');
    // Trace "3;mg/l;Name": number 3, unit "mg/l", name "Name". A line without ';' is all number,
    // with unit and name empty. With only one ';' the unit is the rest of the line and the name
    // stays empty.
    const auto zweites = erstes == std::string::npos ? erstes : zeile.find(';', erstes + 1);
    AQSParameter p;
    p.Nr = std::int32_t(Ganzzahl_umwandeln(zeile.substr(0, erstes)).value_or(0));
    if (erstes != std::string::npos)
        p.Einheit = Zeichen_vorne(zeile.substr(erstes + 1, zweites - erstes - 1), 8);
    if (zweites != std::string::npos)
        p.Name = Zeichen_vorne(zeile.substr(zweites + 1), 30);
    return p;
}

std::optional<std::vector<AQSParameter>>
AQS_Parameterliste_lesen(const std::filesystem::path& datei) {
    const auto inhalt = katalog::Datei_einlesen(datei);
    if (!inhalt)
        return std::nullopt;
    std::vector<AQSParameter> liste;
    for (const std::string& zeile : katalog::Zeilen_trennen(*inhalt)) {
        // Lines after the fifteenth are not read.
        if (liste.size() == std::size_t(kAQSZeilen))
            break;
        liste.push_back(AQSParameter_aus_Zeile(win1252_nach_utf8(zeile)));
    }
    return liste;
}

} // namespace tavona::ekvo
