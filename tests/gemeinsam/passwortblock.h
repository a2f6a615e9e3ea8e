#pragma once
// The password block of a log-on as a workstation sends it, with an optional
// change request.

#include "core/passwort.h"

#include <string>

namespace tavona::test {

inline std::string Passwortblock(const std::string& kennwort, const std::string& neu = "") {
    std::string block = net::Passwort_kodieren(kennwort);
    if (!neu.empty())
        block +=
            net::kPasswortTrenner + (neu == net::kFernPasswort ? neu : net::Passwort_kodieren(neu));
    return block;
}

} // namespace tavona::test
