#include "server/serverbetrieb.h"

#include "core/uhr.h"
#include "server/anfragenprotokoll.h"
#include "server/befehlsverarbeitung.h"
#include "server/dateiuhr.h"
#include "server/datenserver.h"
#include "server/demo_installation.h"
#include "server/lokale_kennung.h"
#include "server/mitteilungskanal.h"
#include "server/onlinedaten.h"
#include "server/sicherung.h"
#include "server/speicher.h"
#include "server/tls.h"
#include "server/verzeichnissperre.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>

#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <variant>

namespace tavona::server {
namespace {

// A test clock is looked at more often than the minute of the real one, so
// that tests move through days quickly.
constexpr int kPruefabstandTestuhrMs = 100;

// A fixed "today" runs at noon of that day.
std::unique_ptr<Uhr> uhr(const Befehlszeile& z) {
    const double anfang = z.heute ? std::floor(*z.heute) + 0.5 : Systemuhr().jetzt();
    if (!z.uhrdatei.empty())
        return std::make_unique<Dateiuhr>(z.uhrdatei, anfang);
    if (z.heute)
        return std::make_unique<FesteUhr>(anfang);
    return std::make_unique<Systemuhr>();
}

// The daily copy; a failure is said once a day (stderr and log) and tried
// again at the next check, while the server goes on serving.
class Taeglich {
public:
    Taeglich(Sicherung& sicherung, Anfragenprotokoll& protokoll)
        : sicherung_(sicherung), protokoll_(protokoll) {}

    void pruefen(std::int64_t heute) {
        try {
            if (const auto ordner = sicherung_.pruefen(heute))
                protokoll_.schreiben("Sicherung nach " + ordner->string() + " geschrieben");
        } catch (const std::exception& f) {
            if (gemeldet_ == heute)
                return;
            const std::string text = std::string("Sicherung fehlgeschlagen: ") + f.what();
            std::cerr << "tavona-server: " << text << std::endl;
            protokoll_.schreiben(text);
            gemeldet_ = heute;
        }
    }

private:
    Sicherung& sicherung_;
    Anfragenprotokoll& protokoll_;
    std::int64_t gemeldet_ = 0;
};

// Files an older version left readable for everyone: the data, its log and
// the password hashes are the server's alone.
void Dateien_nur_fuer_den_Server(const std::filesystem::path& daten) {
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator(daten, ec))
        if (eintrag.is_regular_file(ec))
            std::filesystem::permissions(
                eintrag.path(),
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
}

int abbrechen(const std::string& text) {
    std::cerr << "tavona-server: " << text << "\n";
    return 1;
}

// The TLS configuration when the command line asks for one; a message when
// its files will not do.
std::variant<std::optional<QSslConfiguration>, std::string> tls(const Befehlszeile& z) {
    if (z.tls_zertifikat.empty())
        return std::nullopt;
    auto geladen = Tls_laden(z.tls_zertifikat, z.tls_schluessel);
    if (auto* fehler = std::get_if<std::string>(&geladen))
        return *fehler;
    return std::optional(std::get<QSslConfiguration>(std::move(geladen)));
}

} // namespace

int Server_ausfuehren(const Befehlszeile& z) {
    const auto verschluesselung = tls(z);
    if (const auto* fehler = std::get_if<std::string>(&verschluesselung)) {
        abbrechen(*fehler);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(z.daten, ec);
    if (ec)
        return abbrechen("Das Datenverzeichnis " + z.daten.string() +
                         " lässt sich nicht anlegen: " + ec.message());
    try {
        const auto sperre = Verzeichnissperre::nehmen(z.daten);
        if (!sperre)
            return abbrechen("Für das Datenverzeichnis " + z.daten.string() +
                             " läuft schon ein Datenserver.");
        Dateien_nur_fuer_den_Server(z.daten);
        auto db = Speicher_oeffnen({z.daten, z.datenbank});
        Tagebuch tagebuch(*db);
        Dateiablage dateien(*db, z.ablage);
        Berichtsablage berichte(*db);
        Benutzerverwaltung benutzer(*db);
        Onlinedaten online(*db, z.daten);
        Befehlsverarbeitung verarbeitung(*db, {tagebuch, dateien, berichte, benutzer, &online});
        Anfragenprotokoll protokoll(z.daten, z.protokollgrenze.value_or(kProtokollgrenze));
        const auto jetzt = uhr(z);
        if (z.demo)
            Demo_beim_Start(*db, std::int64_t(jetzt->heute()), protokoll);
        // From now on a lock of another process makes a request wait on its
        // connection's timer, never in the event loop.
        db->wartezeit_setzen(0);

        // The name first: whoever reads the port may look for it at once.
        QObject kennung;
        // When the other server ends, this one takes the name over, so that
        // workstations see a local server as long as one runs.
        QTimer nachfassen;
        QObject::connect(&nachfassen, &QTimer::timeout, &kennung, [&] {
            if (Lokale_Kennung_halten(&kennung))
                nachfassen.stop();
        });
        if (!Lokale_Kennung_halten(&kennung)) {
            const std::string hinweis = std::string(kLokaleKennung) +
                                        " gehört schon einem anderen Datenserver auf diesem "
                                        "Rechner; dieser läuft trotzdem.";
            std::cerr << "tavona-server: " << hinweis << "\n";
            protokoll.schreiben(hinweis);
            nachfassen.start(1000);
        }
        Datenserver server(verarbeitung, tagebuch, *jetzt, protokoll, z.verbindungen,
                           std::get<std::optional<QSslConfiguration>>(verschluesselung));
        std::optional<Mitteilungskanal> kanal;
        if (!z.datenbank.empty())
            server.kanal_setzen(kanal.emplace(z.datenbank, protokoll));
        if (!z.uhrdatei.empty())
            server.pruefabstand_setzen(kPruefabstandTestuhrMs);
        server.tageswechsel_pruefen();
        std::optional<Sicherung> sicherung;
        std::optional<Taeglich> taeglich;
        QTimer sicherungstakt;
        if (!z.sicherung.empty()) {
            sicherung.emplace(*db, z.daten, z.sicherung, z.behalten.value_or(kBehalten));
            taeglich.emplace(*sicherung, protokoll);
            const auto sichern = [&] { taeglich->pruefen(std::int64_t(jetzt->heute())); };
            QObject::connect(&sicherungstakt, &QTimer::timeout, sichern);
            sicherungstakt.start(server.pruefabstand());
            // The first copy once the server serves: workstations wait for no backup.
            QTimer::singleShot(0, &sicherungstakt, sichern);
        }
        if (!server.starten(QHostAddress(QString::fromStdString(z.adresse)), quint16(z.port)))
            return abbrechen("Port " + std::to_string(z.port) + " an " + z.adresse +
                             " ist nicht verfügbar: " + server.fehlertext().toStdString());
        std::cout << "Port: " << server.port() << std::endl;
        protokoll.schreiben("Datenserver gestartet: " + z.adresse + ":" +
                            std::to_string(server.port()) +
                            (z.tls_zertifikat.empty() ? "" : " mit TLS") + ", Daten " + db->ort());
        return QCoreApplication::exec();
    } catch (const std::exception& e) {
        return abbrechen(e.what());
    }
}

} // namespace tavona::server
