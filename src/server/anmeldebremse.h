#pragma once
// Slows down the guessing of passwords: after a few failed log-ons of one
// user name, or from one address, every further attempt waits, twice as long
// after each failure up to a ceiling. A success clears the name and the
// address; failures older than a quarter of an hour are forgotten.

#include <chrono>
#include <string>
#include <unordered_map>

namespace tavona::server {

class Anmeldebremse {
public:
    using Zeitpunkt = std::chrono::steady_clock::time_point;
    using Dauer = std::chrono::milliseconds;

    // Failures that cost nothing: a mistyped password now and then.
    static constexpr int kFreieFehler = 4;
    static constexpr Dauer kErsteWartezeit{250};
    static constexpr Dauer kLaengsteWartezeit{30'000};
    static constexpr std::chrono::minutes kVergessen{15};

    // The wait after `fehler` failures in a row.
    static Dauer Wartezeit_nach(int fehler);

    // How long an attempt that comes now waits before it is checked.
    Dauer wartezeit(const std::string& name, const std::string& adresse, Zeitpunkt jetzt) const;
    void fehlschlag(const std::string& name, const std::string& adresse, Zeitpunkt jetzt);
    void erfolg(const std::string& name, const std::string& adresse);

private:
    struct Stand {
        int fehler = 0;
        Zeitpunkt letzter{};
    };
    using Tabelle = std::unordered_map<std::string, Stand>;

    static Dauer rest(const Tabelle& t, const std::string& schluessel, Zeitpunkt jetzt);
    static void zaehlen(Tabelle& t, const std::string& schluessel, Zeitpunkt jetzt);

    Tabelle namen_;
    Tabelle adressen_;
};

} // namespace tavona::server
