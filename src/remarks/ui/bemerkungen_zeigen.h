#pragma once
// The two ways into the remarks editor: the button "Bemerkung" of the day
// view (the month of the shown day) and "Aktionen" -> "Übersicht der
// Bemerkungen" (the year of the shown day). Both open it modally.

#include "remarks/bemerkungen.h"

#include <functional>

class QWidget;

namespace tavona::bemerkung {

// `bearbeitung`: the day view is in an edit mode, so the remarks may be
// changed; `aktivitaet` is called while the user types.
void Bemerkung_zeigen(Bemerkungsumgebung u, bool bearbeitung, std::function<void()> aktivitaet,
                      QWidget* eltern);

void Uebersicht_zeigen(Bemerkungsumgebung u, QWidget* eltern);

} // namespace tavona::bemerkung
