#pragma once
// Window positions kept in TAVONA.INI, section "Formen".

#include <string>

class QWidget;

namespace tavona {

class Einstellungsdatei;

void Formposition_speichern(const QWidget& fenster, const std::string& name,
                            Einstellungsdatei& ini);
// A name never saved places the window at left 5, top 5 with its current size.
void Formposition_lesen(QWidget& fenster, const std::string& name, Einstellungsdatei& ini);

} // namespace tavona
