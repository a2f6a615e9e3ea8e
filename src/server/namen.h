#pragma once
// Names as the server meets them: plant identifiers, file names received over
// the wire, and the upper-case spelling under which names are compared.

#include "core/kalender.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavona::server {

// The number of "@_ANL" + number ("@_ANL0" is the server itself); nothing for
// any other text.
std::optional<int> Anlagennummer(std::string_view kennung);
std::string Anlagenkennung(int nummer);

// Upper case of a UTF-8 text, character by character: names of files and
// users match whatever case a workstation used.
std::string Grossschreibung(std::string_view utf8);

// A file name from the wire (Windows-1252) is a base name: not empty, without
// "..", "/", "\\" and control characters.
bool Dateiname_gueltig(std::string_view name);

// "1 Tag", "3 Tage": the number with the word that fits it.
std::string Anzahl(int n, const char* einzahl, const char* mehrzahl);

// The remark file of a month: "B_" + two-digit month + year + plant + ".TVW".
std::string Bemerkungsdatei(const Datum& tag, int anlage);

} // namespace tavona::server
