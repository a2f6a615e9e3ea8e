// The data server of the diary and its admin commands (see --help).

#include "server/befehlszeile.h"
#include "server/serverbetrieb.h"
#include "server/speicher.h"
#include "server/verwaltung.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include <cstdlib>
#include <iostream>
#include <variant>

int main(int argc, char** argv) {
    // Qt's own event dispatcher: the server needs no GLib main loop, and
    // without it a request costs fewer system calls.
    qputenv("QT_NO_GLIB", "1");
    // The data directory, the database, its log and backups are for the
    // server's user alone: they hold every plant's data and the password hashes.
    umask(0077);
    QCoreApplication app(argc, argv);
    using namespace tavona::server;
    const auto gelesen = Befehlszeile_lesen(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* fehler = std::get_if<std::string>(&gelesen)) {
        std::cerr << "tavona-server: " << *fehler << "\n"
                  << "Hilfe: tavona-server --help\n";
        return 2;
    }
    auto z = std::get<Befehlszeile>(gelesen);
    if (const char* datenbank = std::getenv(kDatenbankVariable); z.datenbank.empty() && datenbank)
        z.datenbank = datenbank;
    if (z.hilfe) {
        std::cout << Hilfetext();
        return 0;
    }
    if (z.befehl.empty())
        return Server_ausfuehren(z);
    return Verwaltung_ausfuehren(z, std::cout, std::cerr);
}
