/*
 * Keeps the local copy of a month file current. Its name is built from the server address, plant
 * id, month and year. Its age comes from the file's modification time as a local day number, and
 * it is fetched again with "RX" when it is missing or older than the configured interval.
 */
#include "month/monatsdatei.h"

#include "core/dateien.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/uhr.h"
#include "month/monatszeitraum.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <system_error>

namespace tavona::monat {
namespace {

constexpr double kMinutenJeTag = 1440.0;

// The modification time of the file as a local day count, like `Uhr::jetzt`.
std::optional<double> Aenderungszeit(const std::filesystem::path& pfad) {
    std::error_code ec;
    const auto zeit = std::filesystem::last_write_time(pfad, ec);
    if (ec)
        return std::nullopt;
    // The file time goes through the system clock to local calendar time, giving the same
    // day-number units as `u.uhr.jetzt()`: 18:00:00 adds 64800 / 86400 = 0.75 to the day.
    const auto system = std::chrono::file_clock::to_sys(zeit);
    const std::time_t sekunden = std::chrono::system_clock::to_time_t(system);
    std::tm lokal{};
    localtime_r(&sekunden, &lokal);
    const double sek = lokal.tm_hour * 3600.0 + lokal.tm_min * 60.0 + lokal.tm_sec;
    return Datum_kodieren(lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday) + sek / 86400.0;
}

bool veraltet(const Monatsumgebung& u, const std::filesystem::path& pfad) {
    const auto geaendert = Aenderungszeit(pfad);
    // A file whose time cannot be read counts as stale and is fetched again.
    if (!geaendert)
        return true;
    // Minutes become days: an interval of 60 is 60 / 1440 ≈ 0.0417 days.
    const double intervall = double(u.tavona_ini.lies(tavona_ini::Aktualisierung)) / kMinutenJeTag;
    // An interval of 0 fetches every time, even a file written this very second.
    return intervall <= 0.0 || u.uhr.jetzt() - *geaendert > intervall;
}

std::string Name_der_Anlage(const Monatsumgebung& u, int monat, int jahr) {
    return Monatsdatei_Name(u.tavona_ini.lies(tavona_ini::Server), u.sitzung.Anlagenkennung, monat,
                            jahr);
}

} // namespace

std::string Monatsdatei_Name(const std::string& server, const std::string& anlagenkennung,
                             int monat, int jahr) {
    std::string adresse = server;
    std::replace(adresse.begin(), adresse.end(), '.', '_');
    return adresse + "_" + anlagenkennung + "_DATA_" + std::to_string(monat) + "_" +
           std::to_string(jahr) + ".zzz";
}

std::filesystem::path Monatsdatei(const Monatsumgebung& u, int monat, int jahr) {
    return u.sitzung.datei(Name_der_Anlage(u, monat, jahr));
}

int Monatsdatei_holen(Monatsumgebung& u, int monat, int jahr) {
    const std::string name =
        (u.sitzung.Programmverzeichnis / Name_der_Anlage(u, monat, jahr)).string();
    // The transfer name is set before the freshness check, so it changes even when nothing is
    // fetched.
    u.server.daten().Transferdatei = name;
    const auto pfad = Monatsdatei(u, monat, jahr);
    std::error_code ec;
    // With the error-code overload, an error while checking counts as a missing file.
    if (std::filesystem::exists(pfad, ec) && !veraltet(u, pfad))
        return 0;
    const double beginn = Monatsbeginn(u.server.daten().DataInfo, monat, jahr);
    if (!u.server.ServerBefehl("RX", u.sitzung.Anlagenkennung, beginn)) {
        u.protokoll.Meldung("Netzwerkfehler beim Lesen der Monatsdaten : " + name);
        return -1;
    }
    return 0;
}

} // namespace tavona::monat
