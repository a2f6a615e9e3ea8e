// "tavona-cli dabay": the DaBay provision of one year written into a folder,
// without starting the outside program. The provision runs in the run's own
// folder as it runs in the client's; the files it wrote are then copied to
// the target folder and named on stdout with their sizes.

#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/monatslauf.h"
#include "cli/optionswerte.h"
#include "core/limits_ini.h"
#include "ekvo/dabay_bereitstellung.h"
#include "month/monatsdatei.h"

#include <filesystem>
#include <iostream>

namespace tavona::cli {

int DaBay(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    namespace fs = std::filesystem;
    const Optionen o(args, {"--anlage", "--jahr", "--ziel"}, {});
    const int anlage = Ganzzahl_lesen(o.pflicht("--anlage"), "--anlage");
    const int jahr = Zahlangabe(o, "--jahr", 2000, 9999);
    const fs::path ziel = fs::absolute(o.pflicht("--ziel"));
    std::error_code ec;
    fs::create_directories(ziel, ec);
    if (!fs::is_directory(ziel, ec))
        throw Befehlsfehler("Der Zielordner " + ziel.string() + " kann nicht angelegt werden.");
    platz.Anlage_laden(anlage);
    Jahr_pruefen(platz.verbindung.daten().DataInfo, anlage, jahr);

    monat::Monatsumgebung mu{platz.sitzung,   platz.verbindung, platz.dialoge,
                             platz.protokoll, platz.tavona_ini, platz.uhr};
    const auto b =
        dabay::DaBay_bereitstellen(mu, jahr, platz.limits_ini.lies(limits_ini::Teilanlage),
                                   platz.limits_ini.lies(limits_ini::DaBay_AllStat));
    for (const auto& datei : b.Dateien) {
        const fs::path kopie = ziel / datei.filename();
        if (!fs::copy_file(datei, kopie, fs::copy_options::overwrite_existing, ec))
            throw Befehlsfehler("Die Datei " + kopie.string() + " kann nicht geschrieben werden.");
        std::cout << kopie.filename().string() << "\t" << fs::file_size(kopie) << "\n";
    }
    if (!std::cout.flush())
        return 1;
    if (!b.vollstaendig)
        throw Befehlsfehler("Die DaBay-Bereitstellung " + std::to_string(jahr) +
                            " wurde abgebrochen.");
    return 0;
}

} // namespace tavona::cli
