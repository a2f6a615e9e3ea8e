#pragma once
// What a tavona-cli command works with: the process state, the data server
// connection of the client, the boxes on stderr and the settings files.
// The settings come from the workstation's TAVONA.INI, but every file the
// run fetches or changes lives in a folder of its own that goes with the
// run: a batch job never touches the working copies of a client on the same
// workstation (LIMITS.INI among them, which the client sends back).

#include "catalogue/anlagenkatalog.h"
#include "catalogue/katalogumgebung.h"
#include "cli/stderr_dialoge.h"
#include "core/einstellungen.h"
#include "core/protokoll.h"
#include "core/rechte.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "net/client/server_verbindung.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavona::cli {

// A command that could not be done; the text goes to stderr.
struct Befehlsfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Verbindungsangaben {
    std::optional<std::string> Server;
    std::optional<int> Port;
    bool TLS = false; // set: TLS whatever TAVONA.INI says
    std::optional<std::string> TLS_Zertifikat;
    std::optional<std::string> Verzeichnis; // the program folder with TAVONA.INI
};

class Arbeitsordner {
public:
    Arbeitsordner();
    ~Arbeitsordner();
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

class Arbeitsplatz {
public:
    explicit Arbeitsplatz(const Verbindungsangaben& angaben);

    // Connects, fetches the server settings and loads plant `anlage` (1..20)
    // with its date window and catalogue.
    void Anlage_laden(int anlage);
    katalog::Katalogumgebung Katalogumgebung();
    // Fetches the rights and logs the user on as the log-on dialog does;
    // a refused log-on is a `Befehlsfehler`.
    void Anmelden(const std::string& benutzer, const std::string& kennwort);
    // A `Befehlsfehler` when the logged-on user may not use the right.
    void Recht_verlangen(Recht recht);

    Arbeitsordner ordner;
    Stderr_Dialoge dialoge;
    Systemuhr uhr;
    Sitzung sitzung;
    Protokoll protokoll;
    Einstellungsdatei tavona_ini;
    Einstellungsdatei server_ini;
    Einstellungsdatei limits_ini;
    net::ServerVerbindung verbindung;
    katalog::Anlagenkatalog anlage;
    Rechtetabelle rechte;
};

} // namespace tavona::cli
