/*
 * Keeps two tables of consecutive failures, one keyed by name and one by address. A waiting time
 * is the longer of the two remaining delays, each measured from that key's last failure.
 */
#include "server/anmeldebremse.h"

#include <algorithm>

namespace tavona::server {
namespace {

// Guessed names must not fill the memory: beyond this many entries the
// forgotten ones are dropped.
constexpr std::size_t kMaxEintraege = 10'000;

} // namespace

// With 4 free failures and a first wait of 250 ms: 3 failures wait 0, 4 wait 250 ms, 5 wait 500
// ms, and 11 would reach 32000 ms but are capped at 30000. The limit of 16 doublings keeps the
// shift within range.
Anmeldebremse::Dauer Anmeldebremse::Wartezeit_nach(int fehler) {
    if (fehler < kFreieFehler)
        return Dauer{0};
    const int verdopplungen = std::min(fehler - kFreieFehler, 16);
    return std::min(kErsteWartezeit * (1 << verdopplungen), kLaengsteWartezeit);
}

Anmeldebremse::Dauer Anmeldebremse::rest(const Tabelle& t, const std::string& schluessel,
                                         Zeitpunkt jetzt) {
    const auto it = t.find(schluessel);
    // An entry older than `kVergessen` counts as absent even before it is erased.
    if (it == t.end() || jetzt - it->second.letzter > kVergessen)
        return Dauer{0};
    const auto frei = it->second.letzter + Wartezeit_nach(it->second.fehler);
    // `ceil` rounds a sub-millisecond remainder up, so a pending wait never shows as zero. `max`
    // turns a wait that has already passed into zero.
    return std::max(Dauer{0}, std::chrono::ceil<Dauer>(frei - jetzt));
}

void Anmeldebremse::zaehlen(Tabelle& t, const std::string& schluessel, Zeitpunkt jetzt) {
    // Only stale entries are removed, so the table can still grow past the limit while all of its
    // entries are recent.
    if (t.size() >= kMaxEintraege)
        std::erase_if(t, [&](const auto& e) { return jetzt - e.second.letzter > kVergessen; });
    Stand& s = t[schluessel];
    // A stale entry starts again at one failure instead of continuing its old count.
    if (jetzt - s.letzter > kVergessen)
        s.fehler = 0;
    ++s.fehler;
    s.letzter = jetzt;
}

Anmeldebremse::Dauer Anmeldebremse::wartezeit(const std::string& name, const std::string& adresse,
                                              Zeitpunkt jetzt) const {
    return std::max(rest(namen_, name, jetzt), rest(adressen_, adresse, jetzt));
}

void Anmeldebremse::fehlschlag(const std::string& name, const std::string& adresse,
                               Zeitpunkt jetzt) {
    zaehlen(namen_, name, jetzt);
    zaehlen(adressen_, adresse, jetzt);
}

void Anmeldebremse::erfolg(const std::string& name, const std::string& adresse) {
    namen_.erase(name);
    adressen_.erase(adresse);
}

} // namespace tavona::server
