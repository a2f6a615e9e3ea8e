/*
 * Shifts the numbered generations of a log file up by one and drops the oldest. Every filesystem
 * error goes into one error code and is ignored.
 */
#include "core/logrotation.h"

#include <string>
#include <system_error>

namespace tavona {

void Protokoll_rotieren(const std::filesystem::path& datei, int generationen) {
    const auto generation = [&](int n) {
        return n == 0 ? datei : std::filesystem::path(datei.string() + "." + std::to_string(n));
    };
    std::error_code ec;
    std::filesystem::remove(generation(generationen), ec);
    // The loop counts down, e.g. 2→3 before 1→2, so no generation is moved onto one that has not
    // moved yet.
    for (int n = generationen - 1; n >= 0; --n)
        if (std::filesystem::exists(generation(n), ec))
            std::filesystem::rename(generation(n), generation(n + 1), ec);
}

} // namespace tavona
