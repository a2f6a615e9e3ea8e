#pragma once
// Whether the log holds a line that ends with the text (time stamps left aside).

#include "core/protokoll.h"

#include <algorithm>
#include <string>

namespace tavona::test {

inline bool protokolliert(const Protokoll& protokoll, const std::string& ende) {
    return std::any_of(protokoll.zeilen().begin(), protokoll.zeilen().end(),
                       [&](const std::string& zeile) { return zeile.ends_with(ende); });
}

} // namespace tavona::test
