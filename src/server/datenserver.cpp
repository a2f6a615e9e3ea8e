#include "server/datenserver.h"

#include "core/kalender.h"
#include "core/uhr.h"
#include "net/protokoll/befehle.h"
#include "server/anfragenprotokoll.h"
#include "server/antwort.h"
#include "server/datenbank.h"
#include "server/mitteilungskanal.h"
#include "server/namen.h"
#include "server/tagebuch.h"
#include "server/verbindung.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <cmath>

namespace tavona::server {
namespace {

constexpr int kPruefabstandMs = 60 * 1000;
constexpr int kWarteschlange = 1024;

// With TLS every accepted socket is a QSslSocket, yet its handshake starts
// only once `annehmen` has let it in: an address outside the allowed
// networks or beyond the caps costs the server no cryptographic work.
class Lauscher : public QTcpServer {
public:
    explicit Lauscher(const std::optional<QSslConfiguration>& tls) : tls_(tls) {}

protected:
    void incomingConnection(qintptr deskriptor) override {
        if (!tls_)
            return QTcpServer::incomingConnection(deskriptor);
        auto* socket = new QSslSocket(this);
        socket->setSslConfiguration(*tls_);
        if (socket->setSocketDescriptor(deskriptor))
            addPendingConnection(socket);
        else
            delete socket;
    }

private:
    std::optional<QSslConfiguration> tls_;
};

} // namespace

Datenserver::Datenserver(Befehlsverarbeitung& verarbeitung, Tagebuch& tagebuch, const Uhr& uhr,
                         Anfragenprotokoll& protokoll, Verbindungsgrenzen grenzen,
                         const std::optional<QSslConfiguration>& tls, QObject* eltern)
    : QObject(eltern), verarbeitung_(verarbeitung), tagebuch_(tagebuch), uhr_(uhr),
      protokoll_(protokoll), grenzen_(std::move(grenzen)),
      server_(std::make_unique<Lauscher>(tls)) {
    connect(server_.get(), &QTcpServer::newConnection, this, &Datenserver::annehmen);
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
        // Only now: a handshake that fails at once must find the connection
        // there to end it.
        if (auto* tls = qobject_cast<QSslSocket*>(socket))
            verschluesseln(tls);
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

// A workstation without TLS, or one that does not trust the certificate,
// fails the handshake and is logged; one that stalls in it is cut off like a
// message that does not arrive in time. What the connection writes before
// the handshake is through waits for it, encrypted.
void Datenserver::verschluesseln(QSslSocket* socket) {
    const std::string adresse = socket->peerAddress().toString().toStdString();
    connect(socket, &QSslSocket::errorOccurred, this, [this, socket, adresse] {
        if (!socket->isEncrypted())
            protokoll_.schreiben(adresse + "  TLS: " + socket->errorString().toStdString());
    });
    QTimer::singleShot(grenzen_.rahmenfrist, socket, [socket] {
        if (!socket->isEncrypted())
            socket->abort();
    });
    socket->startServerEncryption();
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

void Datenserver::kanal_setzen(Mitteilungskanal& kanal) {
    kanal_ = &kanal;
    connect(&kanal, &Mitteilungskanal::empfangen, this, &Datenserver::verteilen);
}

void Datenserver::mitteilen(const std::string& nachricht) {
    verteilen(nachricht);
    if (kanal_)
        kanal_->senden(nachricht);
}

void Datenserver::verteilen(const std::string& nachricht) {
    for (Verbindung* v : findChildren<Verbindung*>(Qt::FindDirectChildrenOnly))
        v->senden(nachricht);
}

} // namespace tavona::server
