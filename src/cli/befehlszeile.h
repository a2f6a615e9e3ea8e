#pragma once
// The command line of tavona-cli: global options, the command word, the
// command's own options. Options are "--name value" or bare switches.

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavona::cli {

// A faulty command line; the text says what is wrong (German, for stderr).
struct Aufruffehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Optionen {
public:
    // Reads `args` as options: names in `werte` take the next argument, names
    // in `schalter` stand alone. Anything else is an `Aufruffehler`.
    Optionen(const std::vector<std::string>& args, const std::set<std::string>& werte,
             const std::set<std::string>& schalter);

    std::optional<std::string> wert(const std::string& name) const;
    // The value, or an `Aufruffehler` naming the missing option.
    std::string pflicht(const std::string& name) const;
    bool schalter(const std::string& name) const { return schalter_.contains(name); }

private:
    std::map<std::string, std::string> werte_;
    std::set<std::string> schalter_;
};

struct Aufruf {
    std::vector<std::string> global; // the options before the command word
    std::string befehl;
    std::vector<std::string> rest; // the options after it
};

// Splits at the first argument that does not belong to a global option
// (names in `globale_werte` take the next argument, `globale_schalter` stand alone).
Aufruf Aufruf_zerlegen(const std::vector<std::string>& args,
                       const std::set<std::string>& globale_werte,
                       const std::set<std::string>& globale_schalter = {});

} // namespace tavona::cli
