#pragma once
// The self-monitoring files of a new server and of the demo: the authority's
// empty yearly table ("EigUebOnline_neu.TXT", server-wide), the demo plant's
// binding of its rows to internal variables and its AQS entries.

#include <string>

namespace tavona::server {

inline constexpr const char* kEigenvorlage = "EigUebOnline_neu.TXT";

// 101 lines of 27 TAB-separated cells: row 0 the month heads, rows 1..100
// the authority's parameters with unit (column 13), code (14) and name (15).
std::string Eigenueberwachung_vorlage();

// "EIGENUEB_BINDUNG.TVW": each parameter row of the template bound to the
// internal variable that holds its monthly figure.
std::string Eigenbindung_Demo();

// "AQS_" + year + ".VNS" with four quarterly comparisons of the parameters
// of the shipped "Parameterliste_AQS.txt".
std::string AQS_Demo(int jahr);

} // namespace tavona::server
