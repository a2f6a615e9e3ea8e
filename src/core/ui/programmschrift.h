#pragma once
// The workstation's program font ("Programm"/"Schriftart", "Schriftgroesse"):
// the main window and the status window take it where it differs from their
// design (Arial, 14).

#include <QFont>

namespace tavona {

class Einstellungsdatei;

QFont Programmschrift(Einstellungsdatei& tavona_ini, QFont entwurf);

} // namespace tavona
