// tavona-cli, the headless batch front end: connects to the data server like
// the client does and runs one command.
//
//   tavona-cli [--server HOST] [--port N] [--tls] [--tls-zertifikat DATEI]
//              [--verzeichnis DIR] BEFEHL [OPTIONEN]
//
// Exit status 0 on success; 1 when the command failed, 2 for a faulty
// command line; the reason goes to stderr.

#include "cli/arbeitsplatz.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "core/zahlen.h"

#include <QGuiApplication>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

using namespace tavona::cli;

namespace {

std::string Hilfetext() {
    std::string text = "Aufruf: tavona-cli [--server HOST] [--port N] [--tls] "
                       "[--tls-zertifikat DATEI] [--verzeichnis DIR] BEFEHL [OPTIONEN]\n"
                       "  --tls: Verbindung mit TLS, --tls-zertifikat: nur diesem Zertifikat "
                       "(PEM) vertrauen\n  (beides sonst aus TAVONA.INI \"TCP/IP\")\nBefehle:";
    for (const auto& b : kBefehle)
        text += std::string("\n  ") + b.Aufruf;
    return text;
}

void Hilfe() {
    ausgeben(Hilfetext());
}

const std::set<std::string> kGlobaleWerte = {"--server", "--port", "--tls-zertifikat",
                                             "--verzeichnis"};
const std::set<std::string> kGlobaleSchalter = {"--tls"};

Verbindungsangaben Angaben(const std::vector<std::string>& global) {
    const Optionen o(global, kGlobaleWerte, kGlobaleSchalter);
    Verbindungsangaben a{o.wert("--server"), std::nullopt, o.schalter("--tls"),
                         o.wert("--tls-zertifikat"), o.wert("--verzeichnis")};
    // A certificate to trust only makes sense on an encrypted connection.
    a.TLS = a.TLS || a.TLS_Zertifikat.has_value();
    // A typing slip would otherwise run with a fresh folder's default settings.
    if (a.Verzeichnis && !std::filesystem::is_directory(*a.Verzeichnis))
        throw Aufruffehler("Das Verzeichnis " + *a.Verzeichnis + " gibt es nicht.");
    if (const auto port = o.wert("--port")) {
        const auto zahl = tavona::Ganzzahl_umwandeln(*port);
        if (!zahl || *zahl < 1 || *zahl > 65535)
            throw Aufruffehler("--port muss eine Zahl von 1 bis 65535 sein.");
        a.Port = int(*zahl);
    }
    return a;
}

bool ist_Hilfe(const std::string& wort) {
    return wort == "hilfe" || wort == "--hilfe" || wort == "--help" || wort == "-h";
}

const Befehlseintrag* Eintrag(const std::string& name) {
    for (const auto& b : kBefehle)
        if (name == b.Name)
            return &b;
    return nullptr;
}

// Batch jobs often run without a login session: the offscreen platform then
// wants a private runtime folder, which it would otherwise complain about.
void Laufzeitordner_sichern() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const auto ordner =
        std::filesystem::temp_directory_path() / ("tavona-cli-" + std::to_string(::getuid()));
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    if (!ec)
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(ordner.string()));
}

// A command that draws pages needs fonts, so a GUI application, yet never a
// display. The others stay plain, without the platform's start-up messages.
std::unique_ptr<QCoreApplication> Anwendung(int& argc, char** argv, bool seiten) {
    if (!seiten)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Laufzeitordner_sichern();
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto aufruf = Aufruf_zerlegen(std::vector<std::string>(argv + 1, argv + argc),
                                            kGlobaleWerte, kGlobaleSchalter);
        const Befehlseintrag* befehl = Eintrag(aufruf.befehl);
        const auto anwendung = Anwendung(argc, argv, befehl && befehl->Seiten);
        if (!befehl) {
            if (ist_Hilfe(aufruf.befehl)) {
                std::cout << Hilfetext() << std::endl;
                return 0;
            }
            if (!aufruf.befehl.empty())
                ausgeben("Unbekannter Befehl: " + aufruf.befehl);
            Hilfe();
            return 2;
        }
        Arbeitsplatz platz(Angaben(aufruf.global));
        return befehl->Ausfuehren(platz, aufruf.rest);
    } catch (const Aufruffehler& f) {
        ausgeben(f.what());
        Hilfe();
        return 2;
    } catch (const std::exception& f) {
        ausgeben(f.what());
        return 1;
    }
}
