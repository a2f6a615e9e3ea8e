#include "server/verbindung.h"

#include "server/anfragenprotokoll.h"
#include "server/antwort.h"
#include "server/befehlsverarbeitung.h"
#include "server/datenbank.h"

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
// A request on a locked database is tried again this often, and answered
// with the storage failure when the lock outlasts the whole wait, as long as
// an admin command may reasonably hold it.
constexpr int kWiederholungMs = 10;
constexpr auto kSperrfrist = std::chrono::seconds(10);

} // namespace

Verbindung::Verbindung(QTcpSocket* socket, Befehlsverarbeitung& verarbeitung,
                       Anfragenprotokoll& protokoll, std::chrono::milliseconds rahmenfrist,
                       QObject* eltern)
    : QObject(eltern), socket_(socket), verarbeitung_(verarbeitung), protokoll_(protokoll),
      leser_(net::kMaxAnfrageNutzlast, net::Nachrichtenleser::Laengenfeld::Streng),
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
    rahmenfrist_.setSingleShot(true);
    rahmenfrist_.setInterval(rahmenfrist);
    connect(&rahmenfrist_, &QTimer::timeout, this, [this] {
        trennen("Nachricht nicht binnen " + std::to_string(rahmenfrist_.interval() / 1000) +
                " s vollständig");
    });
    wiederholung_.setSingleShot(true);
    wiederholung_.setInterval(kWiederholungMs);
    connect(&wiederholung_, &QTimer::timeout, this, [this] {
        net::Nachricht anfrage = std::move(*wartend_);
        wartend_.reset();
        in_arbeit_ = true;
        beantworten(std::move(anfrage));
        in_arbeit_ = false;
        weiterlesen();
    });
    protokoll_.schreiben(gegenstelle_ + "  verbunden");
}

void Verbindung::senden(const std::string& nachricht) {
    if (socket_->state() == QAbstractSocket::ConnectedState)
        socket_->write(nachricht.data(), qint64(nachricht.size()));
}

void Verbindung::weiterlesen() {
    // A signal from within a reply must not start on the next request, a
    // request waiting for the database keeps the ones after it waiting, and
    // none may overtake a log-on still being checked.
    if (in_arbeit_ || wartend_ || anmeldung_laeuft_)
        return;
    in_arbeit_ = true;
    lesen_und_beantworten();
    in_arbeit_ = false;
}

void Verbindung::lesen_und_beantworten() {
    while (socket_->state() == QAbstractSocket::ConnectedState &&
           socket_->bytesToWrite() < kMaxUnversendet && !wartend_ && !anmeldung_laeuft_) {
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
        frist_nachfuehren();
    }
}

// The time runs from the first bytes of a message; every completed message
// starts it anew for the next.
void Verbindung::frist_nachfuehren() {
    if (leser_.hat_nachricht() || !leser_.unvollstaendig())
        rahmenfrist_.stop();
    if (leser_.unvollstaendig() && !rahmenfrist_.isActive())
        rahmenfrist_.start();
}

void Verbindung::beantworten(net::Nachricht anfrage) {
    // "XX" is the server's notification: answering it in kind would look
    // like one to the workstation.
    if (anfrage.kopf.sBefehl == kMitteilung) {
        protokoll_.schreiben(gegenstelle_ + "  XX als Anfrage nicht beantwortet");
        return;
    }
    if (Befehlsverarbeitung::ist_Anmeldung(anfrage))
        return anmelden(anfrage);
    const std::optional<Antwort> antwort = bearbeiten(anfrage);
    if (antwort)
        abschicken(anfrage, *antwort);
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

// Nothing when the request waits for another process's lock to end.
std::optional<Antwort> Verbindung::bearbeiten(net::Nachricht& anfrage) {
    const auto jetzt = std::chrono::steady_clock::now();
    try {
        Antwort antwort = verarbeitung_.bearbeiten(anfrage, anmeldung_, adresse_);
        gesperrt_seit_ = {};
        return antwort;
    } catch (const Sperrfehler& f) {
        if (gesperrt_seit_ == std::chrono::steady_clock::time_point{})
            gesperrt_seit_ = jetzt;
        if (jetzt - gesperrt_seit_ < kSperrfrist) {
            wartend_ = std::move(anfrage);
            wiederholung_.start();
            return std::nullopt;
        }
        gesperrt_seit_ = {};
        Antwort antwort = Antwort::fehler("Speicherfehler am Server !");
        antwort.notiz = f.what();
        return antwort;
    }
}

void Verbindung::rahmenfehler(net::Nachrichtenleser::Fehler fehler) {
    using F = net::Nachrichtenleser::Fehler;
    trennen(fehler == F::Marken   ? "falsche Kennungen im Nachrichtenkopf"
            : fehler == F::Laenge ? "Länge im Nachrichtenkopf ist keine Zahl"
                                  : "angekündigte Länge über der Grenze");
}

void Verbindung::trennen(const std::string& grund) {
    protokoll_.schreiben(gegenstelle_ + "  Verbindung getrennt: " + grund);
    rahmenfrist_.stop();
    wiederholung_.stop();
    socket_->abort();
}

} // namespace tavona::server
