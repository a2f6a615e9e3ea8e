/*
 * Keeps one socket, optionally TLS, to the data server and runs each command synchronously.
 * ServerBefehl builds the request, and SendMyData connects if needed, writes it, and runs a local
 * event loop until antwort_erwartet_ is cleared. A reply, a timeout of the one-second NetTimer, a
 * closed connection or an oversized message clears it. readyRead feeds CliSocketDataAvailable,
 * which cuts the stream into messages and passes the pending reply or a notification to
 * CliSocketDataComplete. Failure is kept in fehlgeschlagen_ and mirrored in the session's
 * Netzfehler; beschaeftigt_ refuses a command issued while another one waits, for example from a
 * handler the nested loop runs.
 */
#include "net/client/server_verbindung.h"

#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/win1252.h"
#include "net/client/anfrage.h"
#include "net/client/antwortverarbeitung.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>

namespace tavona::net {
namespace {

// The error numbers of the log lines, as the system names its socket errors.
int Fehlernummer(QAbstractSocket::SocketError fehler) {
    // A close by the remote host maps to 0, and any error not listed maps to EIO.
    switch (fehler) {
    case QAbstractSocket::ConnectionRefusedError:
        return ECONNREFUSED;
    case QAbstractSocket::RemoteHostClosedError:
        return 0;
    case QAbstractSocket::HostNotFoundError:
        return EHOSTUNREACH;
    case QAbstractSocket::SocketTimeoutError:
        return ETIMEDOUT;
    case QAbstractSocket::NetworkError:
        return ENETUNREACH;
    case QAbstractSocket::SocketAccessError:
        return EACCES;
    default:
        return EIO;
    }
}

// At most this many bytes are taken per read; CliSocketDataAvailable repeats until the socket is
// empty.
constexpr int kLesegroesse = 8000;

} // namespace

// Without TLS, connected completes the connection; with TLS only encrypted does, so the handshake
// must finish first. fehlschlag is registered as the log's network-error callback, and the
// destructor removes it again.
ServerVerbindung::ServerVerbindung(Clientumgebung umgebung, QObject* eltern)
    : QObject(eltern), u_(umgebung), socket_(new QSslSocket(this)) {
    // With TLS the connection stands once the handshake is through.
    connect(socket_, &QTcpSocket::connected, this, [this] {
        if (!tls_)
            CliSocketSessionConnected(0);
    });
    connect(socket_, &QSslSocket::encrypted, this, [this] { CliSocketSessionConnected(0); });
    connect(socket_, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& fehler) {
        for (const QSslError& f : fehler)
            tls_fehler_melden(f.errorString());
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, &ServerVerbindung::CliSocketError);
    connect(socket_, &QTcpSocket::disconnected, this, &ServerVerbindung::CliSocketSessionClosed);
    connect(socket_, &QTcpSocket::readyRead, this, &ServerVerbindung::CliSocketDataAvailable);
    // One tick per second: Zeitlimit counts these ticks, so a TimeOut of 30 allows about 30
    // seconds.
    NetTimer_.setInterval(1000);
    connect(&NetTimer_, &QTimer::timeout, this, &ServerVerbindung::NetTimerTimer);
    u_.protokoll.setze_Netzfehler_Meldung([this] { fehlschlag(); });
}

ServerVerbindung::~ServerVerbindung() {
    u_.protokoll.setze_Netzfehler_Meldung({});
    // Slots are disconnected before abort, so aborting does not run CliSocketSessionClosed on an
    // object being destroyed.
    QObject::disconnect(socket_, nullptr, this, nullptr);
    socket_->abort();
}

bool ServerVerbindung::ServerBefehl(const std::string& befehl, const std::string& anlage,
                                    double datum) {
    if (beschaeftigt_)
        return abweisen(befehl);
    beschaeftigt_ = true;
    // Only the first two characters are compared with the reply's sBefehl.
    befehl_ = befehl.substr(0, 2);
    fehlgeschlagen_ = false;
    // Cleared so that any failure during this command, through fehlschlag or the log callback, can
    // be seen afterwards.
    u_.sitzung.Netzfehler = false;
    try {
        // The date is floored to the whole day before the request is built.
        befehl_ausfuehren(befehl, anlage, std::floor(datum));
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! ServerBefehl");
        fehlschlag();
    }
    beschaeftigt_ = false;
    // A command refused meanwhile has set the flag for its own caller.
    u_.sitzung.Netzfehler = fehlgeschlagen_;
    return !fehlgeschlagen_;
}

void ServerVerbindung::befehl_ausfuehren(const std::string& befehl, const std::string& anlage,
                                         double datum) {
    // Outside the date window nothing is sent, and the command does not count as failed.
    if (!im_Datumsfenster(befehl, anlage, datum, daten_.DataInfo))
        return;
    const auto anfrage =
        Anfrage_bauen(befehl, anlage, datum, daten_, u_.sitzung.Programmverzeichnis, u_.protokoll);
    // A file that was not sent was not saved either.
    if (!anfrage)
        return fehlschlag();
    emit Wartet(true);
    // The guard emits Wartet(false) even when SendMyData throws.
    const auto ende = qScopeGuard([this] { emit Wartet(false); });
    SendMyData(*anfrage);
}

bool ServerVerbindung::abweisen(const std::string& befehl) {
    u_.protokoll.InfoMeldung("ServerBefehl " + befehl + " abgewiesen : " + befehl_ +
                             " wartet noch auf Antwort.");
    u_.sitzung.Netzfehler = true;
    return false;
}

void ServerVerbindung::SendMyData(const std::string& nachricht) {
    if (u_.sitzung.Stoppstatus > 0) {
        u_.protokoll.Meldung("STOP SendMyData");
        return fehlschlag();
    }
    // Connects on demand; verbinden has already marked its own failure.
    if (socket_->state() != QAbstractSocket::ConnectedState && !verbinden())
        return;
    // The time-out is read again for each request, so a changed TimeOut takes effect without
    // reconnecting.
    timeout_ = Zeitlimit();
    wartezaehler_ = 0;
    NetTimer_.start();
    emit Wartezeit(0, timeout_);
    antwort_erwartet_ = true;
    socket_->write(nachricht.data(), qint64(nachricht.size()));
    socket_->flush();
    // The loop ends when anfrage_beenden clears the flag and calls wecken.
    warte_bis([this] { return !antwort_erwartet_; });
    // Still waiting: the program is ending.
    if (antwort_erwartet_)
        anfrage_beenden(true);
}

bool ServerVerbindung::verbinden() {
    // Address and port are read again for each connection.
    adresse_ = u_.tavona_ini.lies(tavona_ini::Server);
    const auto port = quint16(u_.tavona_ini.lies(tavona_ini::Port));
    socket_->abort();
    // A fresh reader, so leftover bytes of an earlier connection are never joined to new ones.
    leser_ = Nachrichtenleser(kMaxAntwortNutzlast);
    tls_ = u_.tavona_ini.lies(tavona_ini::TLS);
    // A TLS setup failure goes through CliSocketSessionConnected(EACCES), the same log and warning
    // path as a refused connection.
    if (tls_ && !tls_vorbereiten()) {
        CliSocketSessionConnected(EACCES);
        return false;
    }
    verbindet_ = true;
    if (tls_)
        socket_->connectToHostEncrypted(QString::fromStdString(adresse_), port);
    else
        socket_->connectToHost(QString::fromStdString(adresse_), port);
    // A host that never answers is given up after the reply time-out.
    QTimer grenze;
    grenze.setSingleShot(true);
    connect(&grenze, &QTimer::timeout, this, [this] {
        // A timer that fires after the attempt already ended does nothing.
        if (!verbindet_)
            return;
        verbindet_ = false;
        socket_->abort();
        CliSocketSessionConnected(ETIMEDOUT);
    });
    grenze.start(std::max(1, Zeitlimit()) * 1000);
    warte_bis([this] { return !verbindet_; });
    // If the loop was left while still connecting, the program is quitting.
    if (verbindet_) {
        verbindet_ = false;
        socket_->abort();
        fehlschlag();
    }
    // With TLS, a connection counts only once it is encrypted.
    const bool verbunden =
        socket_->state() == QAbstractSocket::ConnectedState && (!tls_ || socket_->isEncrypted());
    if (!verbunden)
        fehlschlag();
    return verbunden;
}

bool ServerVerbindung::tls_vorbereiten() {
    if (!QSslSocket::supportsSsl()) {
        tls_fehler_melden("TLS ist auf diesem Rechner nicht verfügbar (OpenSSL fehlt).");
        return false;
    }
    // The system defaults stay unless a certificate file is configured; then the file's
    // certificates replace the CA list.
    QSslConfiguration konfiguration = QSslConfiguration::defaultConfiguration();
    const std::string datei = u_.tavona_ini.lies(tavona_ini::TLS_Zertifikat);
    if (!datei.empty()) {
        // Only this certificate is trusted: a server certificate of its own
        // or the plant's CA.
        const auto vertraut = QSslCertificate::fromPath(
            QString::fromStdString(datei), QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
        if (vertraut.isEmpty()) {
            tls_fehler_melden(
                QString::fromStdString("Das Zertifikat " + datei + " lässt sich nicht lesen."));
            return false;
        }
        konfiguration.setCaCertificates(vertraut);
    }
    socket_->setSslConfiguration(konfiguration);
    return true;
}

void ServerVerbindung::tls_fehler_melden(const QString& text) {
    u_.protokoll.Meldung("TLS : " + text.toStdString());
}

// Runs the event loop until `fertig` holds. Whoever makes it hold calls
// `wecken`; the loop also ends when the program quits.
void ServerVerbindung::warte_bis(const std::function<bool()>& fertig) {
    // Returns at once when the condition already holds, so no loop starts when the event happened
    // before the wait.
    if (fertig())
        return;
    QEventLoop schleife;
    // schleife_ points at the stack loop only during exec; wecken checks it for null, so waking
    // outside a wait does nothing.
    schleife_ = &schleife;
    schleife.exec();
    schleife_ = nullptr;
}

void ServerVerbindung::wecken() {
    if (schleife_)
        schleife_->quit();
}

// Every way a request ends comes here: reply, time-out, closed connection or oversized message. It
// clears the flag, stops the timer, resets the progress display and wakes the loop.
void ServerVerbindung::anfrage_beenden(bool fehler) {
    if (fehler)
        fehlschlag();
    antwort_erwartet_ = false;
    NetTimer_.stop();
    wartezaehler_ = 0;
    emit Wartezeit(0, timeout_);
    wecken();
}

// Only ever sets the flags; ServerBefehl clears them at the start of each command.
void ServerVerbindung::fehlschlag() {
    fehlgeschlagen_ = true;
    u_.sitzung.Netzfehler = true;
}

int ServerVerbindung::Zeitlimit() const {
    return int(u_.tavona_ini.lies(tavona_ini::TimeOut));
}

bool ServerVerbindung::Schnellstop() const {
    return u_.sitzung.Schnellstop;
}

void ServerVerbindung::trennen() {
    socket_->disconnectFromHost();
}

void ServerVerbindung::CliSocketDataAvailable() {
    try {
        while (socket_->bytesAvailable() > 0) {
            const QByteArray stueck = socket_->read(kLesegroesse);
            const auto fehler =
                leser_.einlesen(std::string_view(stueck.constData(), std::size_t(stueck.size())));
            // All complete messages are dispatched before the next piece is read.
            while (leser_.hat_nachricht())
                Nachricht_verteilen(leser_.naechste());
            if (fehler == Nachrichtenleser::Fehler::Marken)
                u_.protokoll.Meldung(std::to_string(leser_.verworfen()) +
                                     " fehlerhafte Headerbytes empfangen. ");
            if (fehler == Nachrichtenleser::Fehler::ZuLang)
                return zu_lang();
        }
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! CliSocketDataAvailable");
    }
}

// A notification is handled whenever it comes; any other message only as the
// reply to the command under way. A reply that comes too late for its command
// must not be taken for the reply to the next one.
void ServerVerbindung::Nachricht_verteilen(const Nachricht& nachricht) {
    // A message counts as the reply only while one is awaited and when its command matches
    // befehl_.
    const bool antwort = antwort_erwartet_ && nachricht.kopf.sBefehl == befehl_;
    if (!antwort && nachricht.kopf.sBefehl != "XX") {
        u_.protokoll.InfoMeldung("Nachricht " + win1252_nach_utf8(nachricht.kopf.sBefehl) +
                                 " ohne Anfrage verworfen.");
        return;
    }
    try {
        CliSocketDataComplete(nachricht, daten_, u_.sitzung, u_.protokoll);
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! CliSocketDataComplete");
        // An exception counts as a failure only for the awaited reply.
        if (antwort)
            fehlschlag();
    }
    // Every matching reply ends the wait, whether or not it reports success.
    if (antwort)
        anfrage_beenden(false);
}

// The rest of such a message cannot be told from a new one: a fresh
// connection puts the stream in step again.
void ServerVerbindung::zu_lang() {
    u_.protokoll.Meldung("Nachricht größer als " + std::to_string(kMaxAntwortNutzlast) +
                         " Bytes verworfen ! Die Verbindung wird getrennt.");
    if (antwort_erwartet_)
        anfrage_beenden(true);
    socket_->abort();
}

// Ends the connection attempt and wakes the waiting loop. A nonzero number marks failure, is
// logged, and brings a warning unless Schnellstop is set. connect_error_ is kept so that
// CliSocketSessionClosed stays silent for a failed attempt.
void ServerVerbindung::CliSocketSessionConnected(int fehler) {
    verbindet_ = false;
    connect_error_ = fehler;
    try {
        if (fehler != 0) {
            fehlschlag();
            antwort_erwartet_ = false;
            u_.protokoll.Meldung("Tavona-Server ist nicht aktiv ! Fehler #" +
                                 std::to_string(fehler));
            if (!Schnellstop())
                u_.dialoge.warnung("Tavona-Server ist nicht aktiv !");
        } else {
            socket_->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
            // Each request goes out at once, not after the acknowledgement of the last reply.
            socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            u_.protokoll.Meldung("Mit dem Server " + adresse_ +
                                 " verbunden.\r\nMax. Wartezeit : " + std::to_string(Zeitlimit()) +
                                 " Sekunden.\r\nMonatsdatenaktualisierung alle " +
                                 std::to_string(u_.tavona_ini.lies(tavona_ini::Aktualisierung)) +
                                 " Minuten.");
        }
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! CliSocketSessionConnected");
    }
    wecken();
}

void ServerVerbindung::CliSocketSessionClosed() {
    // The error number is taken and cleared, so each one is reported with one close only.
    const int fehler = schliessfehler_;
    schliessfehler_ = 0;
    leser_ = Nachrichtenleser(kMaxAntwortNutzlast);
    if (connect_error_ != 0)
        return;
    // The reply will not come any more.
    if (antwort_erwartet_)
        anfrage_beenden(true);
    const std::string text = "Verbindung mit  > " + adresse_ + " <  beendet !";
    // The dialog is skipped for localhost and during Schnellstop; the log line is always written.
    if (!Schnellstop() && adresse_ != "localhost")
        u_.dialoge.meldung(text);
    u_.protokoll.Meldung(text + "  " + std::to_string(fehler));
}

void ServerVerbindung::CliSocketError(QAbstractSocket::SocketError fehler) {
    if (fehler == QAbstractSocket::SslHandshakeFailedError ||
        fehler == QAbstractSocket::SslInternalError ||
        fehler == QAbstractSocket::SslInvalidUserDataError)
        tls_fehler_melden(socket_->errorString());
    // A server that closes before the connection stands (during the TLS
    // handshake, say) refused it.
    if (verbindet_)
        return CliSocketSessionConnected(
            fehler == QAbstractSocket::RemoteHostClosedError ? ECONNRESET : Fehlernummer(fehler));
    // A close by the server is reported when the connection ends.
    if (fehler == QAbstractSocket::RemoteHostClosedError ||
        socket_->state() == QAbstractSocket::UnconnectedState)
        return;
    // Kept for the log line when the connection closes.
    schliessfehler_ = Fehlernummer(fehler);
    u_.protokoll.Meldung("CliSocket : Error !");
}

void ServerVerbindung::NetTimerTimer() {
    try {
        // A timer still running with no reply awaited is stopped.
        if (!antwort_erwartet_)
            return anfrage_beenden(false);
        ++wartezaehler_;
        emit Wartezeit(wartezaehler_, timeout_);
        // The counter rises once per tick: with a TimeOut of 30, the 31st tick gives up.
        if (wartezaehler_ <= timeout_)
            return;
        u_.protokoll.Meldung("Server antwortet nicht. Bitte überprüfen !");
        anfrage_beenden(true);
        // A reply that still comes must not answer the next command.
        socket_->abort();
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! NetTimerTimer");
    }
}

} // namespace tavona::net
