/*
 * Relays announcements between servers over PostgreSQL LISTEN/NOTIFY on a dedicated libpq
 * connection. verbinden opens it and subscribes; a QSocketNotifier on its socket calls lesen,
 * which drains notifications and emits those of other backends. senden publishes through
 * pg_notify. A failure in senden or lesen goes to verloren, which logs, drops the notifier and
 * starts the timer; each tick tries verbinden again until one succeeds. Frames travel hex-encoded
 * both ways, so any bytes survive the text-only notification.
 */
#include "server/mitteilungskanal.h"

#include "server/anfragenprotokoll.h"
#include "server/datenbank.h"
#include "server/postgres_datenbank.h"

#include <QByteArray>

#include <libpq-fe.h>

namespace tavona::server {
namespace {

constexpr int kWiederverbindenMs = 3000;

// A notification carries text only: the frame goes as hex digits.
QByteArray Kanaltext(const std::string& nachricht) {
    return QByteArray(nachricht.data(), qsizetype(nachricht.size())).toHex();
}

} // namespace

Mitteilungskanal::Mitteilungskanal(std::string adresse, Anfragenprotokoll& protokoll,
                                   QObject* eltern)
    : QObject(eltern), adresse_(std::move(adresse)), protokoll_(protokoll) {
    wiederverbinden_.setInterval(kWiederverbindenMs);
    // A failure caught as Speicherfehler leaves the timer running for the next tick; it stops only
    // after a connection with LISTEN is in place.
    connect(&wiederverbinden_, &QTimer::timeout, this, [this] {
        try {
            verbinden();
            wiederverbinden_.stop();
            protokoll_.schreiben("Mitteilungskanal wieder verbunden");
        } catch (const Speicherfehler&) {
            // Tried again on the next tick.
        }
    });
    // Not caught here, so a failure on the first try leaves the constructor.
    verbinden();
}

Mitteilungskanal::~Mitteilungskanal() {
    lauscher_.reset();
    PQfinish(conn_);
}

void Mitteilungskanal::verbinden() {
    // The new connection is set up and listening before the old one is touched; on failure the old
    // connection and notifier stay as they were.
    pg_conn* neu = Postgres_verbinden(adresse_);
    PGresult* r = PQexec(neu, (std::string("LISTEN ") + kMitteilungskanal).c_str());
    const bool gut = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!gut) {
        const std::string text = Postgres_Fehlertext(neu);
        PQfinish(neu);
        throw Verbindungsfehler("Mitteilungskanal: " + text);
    }
    // The notifier goes before PQfinish, so it never watches a closed socket; on the first call
    // conn_ is null, which PQfinish accepts.
    lauscher_.reset();
    PQfinish(conn_);
    conn_ = neu;
    lauscher_ = std::make_unique<QSocketNotifier>(PQsocket(conn_), QSocketNotifier::Read);
    connect(lauscher_.get(), &QSocketNotifier::activated, this, &Mitteilungskanal::lesen);
}

void Mitteilungskanal::senden(const std::string& nachricht) {
    // While disconnected there is no notifier, and the announcement is dropped.
    if (!lauscher_)
        return; // lost: said once when it went
    const QByteArray hex = QByteArray(nachricht.data(), qsizetype(nachricht.size())).toHex();
    // The frame travels as a parameter, never as part of the statement.
    const char* werte[] = {kMitteilungskanal, hex.constData()};
    PGresult* r =
        PQexecParams(conn_, "SELECT pg_notify($1, $2)", 2, nullptr, werte, nullptr, nullptr, 0);
    const bool gut = PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    if (!gut)
        verloren(Postgres_Fehlertext(conn_));
    // Our own notification comes back on this connection; `lesen` drops it.
    lesen();
}

void Mitteilungskanal::lesen() {
    if (!lauscher_)
        return;
    if (!PQconsumeInput(conn_))
        return verloren(Postgres_Fehlertext(conn_));
    // The backend PID of this connection identifies notifications this server sent itself.
    const int selbst = PQbackendPID(conn_);
    while (PGnotify* n = PQnotifies(conn_)) {
        // The extra text is the hex string; fromHex turns it back into the frame.
        const QByteArray frame = QByteArray::fromHex(n->extra);
        const bool eigene = n->be_pid == selbst;
        PQfreemem(n);
        if (!eigene)
            emit empfangen(frame.toStdString());
    }
}

void Allen_Servern_mitteilen(Datenbank& db, const std::string& nachricht) {
    // Other dialects have no channel, so nothing is sent.
    if (db.dialekt() != Dialekt::PostgreSQL)
        return;
    db.anweisung("SELECT pg_notify(?1, ?2)")
        .binden_text(1, kMitteilungskanal)
        .binden_text(2, Kanaltext(nachricht).toStdString())
        .ausfuehren();
}

void Mitteilungskanal::verloren(const std::string& grund) {
    protokoll_.schreiben("Mitteilungskanal unterbrochen: " + grund);
    // Without a notifier, lesen and senden return early until verbinden sets a new one.
    lauscher_.reset();
    wiederverbinden_.start();
}

} // namespace tavona::server
