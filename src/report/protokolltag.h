#pragma once
// What a daily protocol of a chosen day needs from outside: the day record
// from the data server and the plant line of the sheet head.

#include "core/tagessatz.h"

#include <optional>
#include <string>

namespace tavona {
class IniDatei;
class Server;
} // namespace tavona

namespace tavona::bericht {

// The day record of `datum` ("DR"). A day outside the plant's date window
// has no record: it reads as a day without values. Nothing when the server failed.
std::optional<Tagessatz> Tag_lesen(Server& server, const std::string& anlage, double datum);

// "Klärwerk " + plant + " / " + district + " -- Teilanlage : " + sub-plant,
// from SERVER.INI and the plant's LIMITS.INI.
std::string Anlagenzeile_lesen(const IniDatei& server_ini, const IniDatei& limits_ini);

} // namespace tavona::bericht
