/*
 * Turns the system clock into the program's day count: whole days from the local calendar date,
 * plus the local time of day as a fraction.
 */
#include "core/uhr.h"

#include "core/kalender.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tavona {

double Uhr::heute() const {
    // Flooring drops the time of day, so 45000.75 (18:00) gives day 45000.
    return std::floor(jetzt());
}

double Systemuhr::jetzt() const {
    const auto jetzt = std::chrono::system_clock::now();
    const std::time_t sekunden = std::chrono::system_clock::to_time_t(jetzt);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() %
        1000;
    std::tm lokal{};
    localtime_r(&sekunden, &lokal);
    const double tag = Datum_kodieren(lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday);
    // The milliseconds come from the epoch count because time_t holds whole seconds. For example,
    // 12:00:00.500 gives 43200.5 s, about 0.500006 of a day.
    const double sek = lokal.tm_hour * 3600.0 + lokal.tm_min * 60.0 + lokal.tm_sec + ms / 1000.0;
    return tag + sek / 86400.0;
}

} // namespace tavona
