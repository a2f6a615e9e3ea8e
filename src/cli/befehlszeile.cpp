/*
 * Parses tavona-cli argument lists. `Aufruf_zerlegen` splits off the leading global options and
 * the command word. `Optionen` then reads the remaining arguments against the sets of value
 * options and switches each command passes in. Switches are checked first, so a name in both sets
 * is treated as a switch. A repeated value option keeps its last value.
 */
#include "cli/befehlszeile.h"

namespace tavona::cli {

Optionen::Optionen(const std::vector<std::string>& args, const std::set<std::string>& werte,
                   const std::set<std::string>& schalter) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (schalter.contains(name)) {
            schalter_.insert(name);
        } else if (werte.contains(name)) {
            if (i + 1 == args.size())
                throw Aufruffehler("Zu " + name + " fehlt der Wert.");
            // The next argument is taken even if it starts with "--": "--jahr --monat" gives
            // --jahr the value "--monat".
            werte_[name] = args[++i];
        } else {
            throw Aufruffehler("Unbekannte Angabe: " + name);
        }
    }
}

std::optional<std::string> Optionen::wert(const std::string& name) const {
    const auto it = werte_.find(name);
    return it == werte_.end() ? std::nullopt : std::optional(it->second);
}

std::string Optionen::pflicht(const std::string& name) const {
    const auto w = wert(name);
    if (!w)
        throw Aufruffehler("Die Angabe " + name + " fehlt.");
    return *w;
}

Aufruf Aufruf_zerlegen(const std::vector<std::string>& args,
                       const std::set<std::string>& globale_werte,
                       const std::set<std::string>& globale_schalter) {
    Aufruf aufruf;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        if (globale_schalter.contains(args[i])) {
            aufruf.global.push_back(args[i]);
            continue;
        }
        if (!globale_werte.contains(args[i]))
            break;
        aufruf.global.push_back(args[i]);
        // A global value option at the very end keeps no value and raises no error; `befehl` then
        // stays empty.
        if (++i < args.size())
            aufruf.global.push_back(args[i]);
    }
    if (i < args.size())
        aufruf.befehl = args[i++];
    // After a trailing value option `i` can be past the end: for {"--server"}, `i` ends at 2, and
    // `min` turns it into 1.
    aufruf.rest.assign(args.begin() + std::ptrdiff_t(std::min(i, args.size())), args.end());
    return aufruf;
}

} // namespace tavona::cli
