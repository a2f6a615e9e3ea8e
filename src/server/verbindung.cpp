#include "server/verbindung.h"

#include "server/anfragenprotokoll.h"
#include "server/befehlsverarbeitung.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>

namespace tavona::server {
namespace {

constexpr qint64 kLesestueck = 64 * 1024;
// Unsent reply bytes above which the connection's requests wait.
constexpr qint64 kMaxUnversendet = 1024 * 1024;

} // namespace

Verbindung::Verbindung(QTcpSocket* socket, Befehlsverarbeitung& verarbeitung,
                       Anfragenprotokoll& protokoll, QObject* eltern)
    : QObject(eltern), socket_(socket), verarbeitung_(verarbeitung), protokoll_(protokoll),
      leser_(net::kMaxAnfrageNutzlast),
      gegenstelle_(socket->peerAddress().toString().toStdString() + ":" +
                   std::to_string(socket->peerPort())),
      adresse_(socket->peerAddress().toString().toStdString()) {
    socket_->setParent(this);
    socket_->setReadBufferSize(kLesestueck);
    // Request and reply: a small message must not wait for the peer's
    // acknowledgement of the previous one.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::readyRead, this, &Verbindung::weiterlesen);
    connect(socket_, &QTcpSocket::bytesWritten, this, &Verbindung::weiterlesen);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        protokoll_.schreiben(gegenstelle_ + "  getrennt");
        deleteLater();
    });
    protokoll_.schreiben(gegenstelle_ + "  verbunden");
}

void Verbindung::senden(const std::string& nachricht) {
    if (socket_->state() == QAbstractSocket::ConnectedState)
        socket_->write(nachricht.data(), qint64(nachricht.size()));
}

void Verbindung::weiterlesen() {
    // A signal from within a reply must not start on the next request, nor
    // may one overtake a log-on still being checked.
    if (in_arbeit_ || anmeldung_laeuft_)
        return;
    in_arbeit_ = true;
    lesen_und_beantworten();
    in_arbeit_ = false;
}

void Verbindung::lesen_und_beantworten() {
    while (socket_->state() == QAbstractSocket::ConnectedState &&
           socket_->bytesToWrite() < kMaxUnversendet && !anmeldung_laeuft_) {
        if (leser_.hat_nachricht()) {
            beantworten(leser_.naechste());
            continue;
        }
        const QByteArray stueck = socket_->read(kLesestueck);
        if (stueck.isEmpty())
            return;
        const auto fehler = leser_.einlesen(std::string_view(stueck.constData(), stueck.size()));
        if (fehler != net::Nachrichtenleser::Fehler::Keiner)
            return rahmenfehler(fehler);
    }
}

void Verbindung::beantworten(const net::Nachricht& anfrage) {
    if (Befehlsverarbeitung::ist_Anmeldung(anfrage))
        return anmelden(anfrage);
    abschicken(anfrage, verarbeitung_.bearbeiten(anfrage, anmeldung_, adresse_));
}

void Verbindung::anmelden(const net::Nachricht& anfrage) {
    auto schritt = verarbeitung_.anmeldung_beginnen(anfrage, anmeldung_, adresse_);
    if (auto* antwort = std::get_if<Antwort>(&schritt))
        return abschicken(anfrage, *antwort);
    anmeldung_laeuft_ = true;
    auto versuch = std::make_shared<Anmeldeversuch>(std::move(std::get<Anmeldeversuch>(schritt)));
    // The connection may be gone by the time the keys are derived.
    QPointer<Verbindung> selbst(this);
    const auto fertig = [selbst, versuch, anfrage] {
        if (!selbst)
            return;
        selbst->anmeldung_laeuft_ = false;
        selbst->abschicken(anfrage,
                           selbst->verarbeitung_.anmeldung_beenden(*versuch, selbst->anmeldung_));
        selbst->weiterlesen();
    };
    QTimer::singleShot(versuch->wartezeit, this, [versuch, fertig] {
        QThreadPool::globalInstance()->start([versuch, fertig] {
            Anmeldung_pruefen(*versuch);
            QMetaObject::invokeMethod(QCoreApplication::instance(), fertig, Qt::QueuedConnection);
        });
    });
}

void Verbindung::abschicken(const net::Nachricht& anfrage, const Antwort& antwort) {
    senden(Antwort_bauen(anfrage.kopf, antwort));
    // Logged before the workstation can hold the reply.
    protokoll_.schreiben(
        Anfragezeile(gegenstelle_, anfrage.kopf, anfrage.nutzlast.size(), antwort));
    // The workstation waits for nothing else: out now, not on the next turn of the loop.
    socket_->flush();
    if (antwort.mitteilung)
        emit mitteilung(
            Mitteilung_bauen(*antwort.mitteilung, anfrage.kopf.sAnlage, anfrage.kopf.sDatum));
}

void Verbindung::rahmenfehler(net::Nachrichtenleser::Fehler fehler) {
    const char* grund = fehler == net::Nachrichtenleser::Fehler::Marken
                            ? "falsche Kennungen im Nachrichtenkopf"
                            : "angekündigte Länge über der Grenze";
    protokoll_.schreiben(gegenstelle_ + "  Verbindung getrennt: " + grund);
    socket_->abort();
}

} // namespace tavona::server
