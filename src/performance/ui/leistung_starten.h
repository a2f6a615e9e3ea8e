#pragma once
// "Leistungsvergleich" of the report chooser and of the short menu of the
// button "Berichte": both open the same dialog for the current plant.
//
//   leistung::Leistungsvergleich_oeffnen(Einstellungsbearbeitung_bauen());

namespace tavona::monat {
struct Einstellungsbearbeitung;
}

namespace tavona::leistung {

void Leistungsvergleich_oeffnen(const monat::Einstellungsbearbeitung& b);

} // namespace tavona::leistung
