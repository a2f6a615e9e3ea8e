/*
 * Starts from the given design font and overrides family and point size only where the settings
 * hold something other than the key's default.
 */
#include "core/ui/programmschrift.h"

#include "core/tavona_ini.h"

namespace tavona {

QFont Programmschrift(Einstellungsdatei& tavona_ini, QFont entwurf) {
    const QString name = QString::fromStdString(tavona_ini.lies(tavona_ini::Schriftart));
    if (name != QString::fromStdString(tavona_ini::Schriftart.vorgabe))
        entwurf.setFamily(name);
    const auto groesse = tavona_ini.lies(tavona_ini::Schriftgroesse);
    // A size outside 1..99 keeps the design size.
    if (groesse != tavona_ini::Schriftgroesse.vorgabe && groesse > 0 && groesse < 100)
        entwurf.setPointSize(int(groesse));
    return entwurf;
}

} // namespace tavona
