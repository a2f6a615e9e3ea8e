/*
 * Reads the clock file on every call, so a test can move the server to another day while it runs.
 */
#include "server/dateiuhr.h"

#include "core/kalender.h"

#include <cmath>
#include <fstream>
#include <string>

namespace tavona::server {

Dateiuhr::Dateiuhr(std::filesystem::path datei, double anfang)
    : datei_(std::move(datei)), zuletzt_(anfang) {}

double Dateiuhr::jetzt() const {
    std::ifstream ein(datei_);
    std::string text;
    std::getline(ein, text);
    if (const auto tag = Datum_lesen(text))
        zuletzt_ = std::floor(*tag) + 0.5;
    return zuletzt_;
}

} // namespace tavona::server
