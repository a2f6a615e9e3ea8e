#pragma once
// The internal-variable list a new server starts with ("TAVONA_VARIABLE.TVW"
// under the server itself): the figures the monthly evaluation computes,
// named, with unit and decimals, so that the table report and the
// self-monitoring export show them from the first day.

#include <string>

namespace tavona::server {

inline constexpr const char* kVariablendatei = "TAVONA_VARIABLE.TVW";

// 100 lines name TAB unit TAB index TAB decimals, CR LF, Windows-1252.
std::string Variablenliste_vorgabe();

} // namespace tavona::server
