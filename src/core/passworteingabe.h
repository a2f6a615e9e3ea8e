#pragma once
// Where an admin or batch command gets a password from without it showing in the
// process list: the first line of standard input for "--passwort -", and a
// prompt (without echo on a terminal) when no password is given.

#include <iosfwd>
#include <optional>
#include <string>

namespace tavona {

// `option`: the value of --passwort, nothing when it is missing. Asks on
// `frage` when it has to. Nothing when standard input ends before a line.
std::optional<std::string> Passwort_einlesen(const std::optional<std::string>& option,
                                             std::istream& ein, std::ostream& frage);

} // namespace tavona
