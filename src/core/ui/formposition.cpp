/*
 * Saves a window's geometry under its name in the settings file and restores it, with each key
 * built by tavona_ini.
 */
#include "core/ui/formposition.h"

#include "core/tavona_ini.h"

#include <QWidget>

namespace tavona {

void Formposition_speichern(const QWidget& fenster, const std::string& name,
                            Einstellungsdatei& ini) {
    const QRect r = fenster.geometry();
    ini.schreibe(tavona_ini::Formen_Breite(name, 0), r.width());
    ini.schreibe(tavona_ini::Formen_Hoehe(name, 0), r.height());
    ini.schreibe(tavona_ini::Formen_Oben(name), r.top());
    ini.schreibe(tavona_ini::Formen_Links(name), r.left());
}

void Formposition_lesen(QWidget& fenster, const std::string& name, Einstellungsdatei& ini) {
    // The window's current width and height go into the keys as fallbacks, so a name never saved
    // keeps the present size.
    const int breite = int(ini.lies(tavona_ini::Formen_Breite(name, fenster.width())));
    const int hoehe = int(ini.lies(tavona_ini::Formen_Hoehe(name, fenster.height())));
    const int oben = int(ini.lies(tavona_ini::Formen_Oben(name)));
    const int links = int(ini.lies(tavona_ini::Formen_Links(name)));
    fenster.move(links, oben);
    fenster.resize(breite, hoehe);
}

} // namespace tavona
