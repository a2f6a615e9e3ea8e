#include "server/datenserver.h"

#include "core/kalender.h"
#include "core/uhr.h"
#include "net/protokoll/befehle.h"
#include "server/anfragenprotokoll.h"
#include "server/antwort.h"
#include "server/datenbank.h"
#include "server/namen.h"
#include "server/tagebuch.h"
#include "server/verbindung.h"

#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>

#include <cmath>

namespace tavona::server {
namespace {

constexpr int kPruefabstandMs = 60 * 1000;
constexpr int kWarteschlange = 1024;

std::unique_ptr<QTcpServer> Lauscher(const std::optional<QSslConfiguration>& tls,
                                     Anfragenprotokoll& protokoll) {
    if (!tls)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(*tls);
    // A workstation without TLS or without trust in the certificate ends here.
    QObject::connect(server.get(), &QSslServer::errorOccurred, server.get(),
                     [&protokoll](QSslSocket* socket, QAbstractSocket::SocketError) {
                         protokoll.schreiben(socket->peerAddress().toString().toStdString() +
                                             "  TLS: " + socket->errorString().toStdString());
                     });
    return server;
}

} // namespace

Datenserver::Datenserver(Befehlsverarbeitung& verarbeitung, Tagebuch& tagebuch, const Uhr& uhr,
                         Anfragenprotokoll& protokoll, Verbindungsgrenzen grenzen,
                         const std::optional<QSslConfiguration>& tls, QObject* eltern)
    : QObject(eltern), verarbeitung_(verarbeitung), tagebuch_(tagebuch), uhr_(uhr),
      protokoll_(protokoll), grenzen_(std::move(grenzen)), server_(Lauscher(tls, protokoll)) {
    connect(server_.get(), &QTcpServer::newConnection, this, &Datenserver::annehmen);
    // A TLS connection is handed out only once its handshake is through, and
    // then without "newConnection".
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &Datenserver::annehmen);
    connect(&tageswechsel_, &QTimer::timeout, this, &Datenserver::tageswechsel_pruefen);
    tageswechsel_.start(kPruefabstandMs);
}

bool Datenserver::starten(const QHostAddress& adresse, quint16 port) {
    // A burst of connections waits in the kernel to be taken (and, beyond the
    // caps, closed at once) instead of being dropped and tried again a
    // second later.
    server_->setListenBacklogSize(kWarteschlange);
    return server_->listen(adresse, port);
}

void Datenserver::tageswechsel_pruefen() {
    const double heute = std::floor(uhr_.jetzt());
    try {
        for (int anlage : tagebuch_.fortschreiben(std::int64_t(heute))) {
            protokoll_.schreiben(Anlagenkennung(anlage) + "  Tagebuch bis " +
                                 Datum_formatieren(heute) + " verlängert");
            mitteilen(
                Mitteilung_bauen(net::kDate, Anlagenkennung(anlage), Datum_formatieren(heute)));
        }
    } catch (const Speicherfehler& f) {
        // The next check tries again.
        protokoll_.schreiben(std::string("Tageswechsel: ") + f.what());
    }
}

void Datenserver::annehmen() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        const QHostAddress adresse = Gegenstelle(socket->peerAddress());
        if (const auto grund = abweisungsgrund(adresse)) {
            protokoll_.schreiben(adresse.toString().toStdString() + "  abgewiesen: " + *grund);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* verbindung =
            new Verbindung(socket, verarbeitung_, protokoll_, grenzen_.rahmenfrist, this);
        connect(verbindung, &Verbindung::mitteilung, this, &Datenserver::mitteilen);
        ++offen_;
        const QString schluessel = adresse.toString();
        ++je_adresse_[schluessel];
        connect(verbindung, &QObject::destroyed, this, [this, schluessel] {
            --offen_;
            if (--je_adresse_[schluessel] == 0)
                je_adresse_.erase(schluessel);
        });
    }
}

std::optional<std::string> Datenserver::abweisungsgrund(const QHostAddress& adresse) const {
    if (!Adresse_erlaubt(grenzen_.erlaubt, adresse))
        return "Adresse nicht erlaubt";
    if (offen_ >= grenzen_.gesamt)
        return "schon " + std::to_string(offen_) + " Verbindungen";
    const auto it = je_adresse_.find(adresse.toString());
    if (it != je_adresse_.end() && it->second >= grenzen_.je_adresse)
        return "schon " + std::to_string(it->second) + " Verbindungen von dieser Adresse";
    return std::nullopt;
}

void Datenserver::mitteilen(const std::string& nachricht) {
    for (Verbindung* v : findChildren<Verbindung*>(Qt::FindDirectChildrenOnly))
        v->senden(nachricht);
}

} // namespace tavona::server
