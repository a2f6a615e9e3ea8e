#pragma once
// The catalogue a plant's formulas are computed with, built from the plant's
// files as a workstation loads them: the records of "XNAM32.TVW" with their
// formulas prepared by the options of "LIMITS.INI", and the groups of
// "XGRUP.TVW", whose display list gives the order the formulas run in.

#include "catalogue/katalog.h"
#include "server/datenbank.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tavona::server {

// The files do not make a catalogue; the text says why.
class Katalogfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// From the files' bytes (Windows-1252).
katalog::Katalog Formelkatalog(std::string_view xnam32, std::string_view xgrup,
                               std::string_view limits);

// The catalogue name of a parameter without the padding blanks; "Index N"
// for a parameter without name.
std::string Parametername(const katalog::Katalog& k, int index);

// From the files the server keeps for the plant.
katalog::Katalog Formelkatalog_der_Anlage(Datenbank& db, int anlage);

} // namespace tavona::server
