#pragma once
// The announcements ("XX") of servers that share one PostgreSQL database:
// what one server tells its workstations it also sends on the database's
// channel (NOTIFY), and what the others send there it passes on to its own
// workstations (LISTEN). So a password changed at one server, or a diary
// extended by another, reaches every workstation.
//
// The channel has its own connection, watched by the event loop. When it is
// lost, the server tries again every few seconds; announcements of that
// time are missed (and logged), never the data.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <string>

struct pg_conn;

namespace tavona::server {

class Anfragenprotokoll;
class Datenbank;

inline constexpr const char* kMitteilungskanal = "tavona_mitteilungen";

class Mitteilungskanal : public QObject {
    Q_OBJECT
public:
    // Connects and listens at once; `Verbindungsfehler` when it cannot.
    Mitteilungskanal(std::string adresse, Anfragenprotokoll& protokoll, QObject* eltern = nullptr);
    ~Mitteilungskanal() override;

    // The announcement (a whole frame) to every other server.
    void senden(const std::string& nachricht);

signals:
    // An announcement of another server.
    void empfangen(const std::string& nachricht);

private:
    void verbinden();
    void lesen();
    void verloren(const std::string& grund);

    std::string adresse_;
    Anfragenprotokoll& protokoll_;
    pg_conn* conn_ = nullptr;
    std::unique_ptr<QSocketNotifier> lauscher_;
    QTimer wiederverbinden_;
};

// From an admin command on a shared database: the announcement reaches the
// workstations of every server on it once the command's work is committed.
// (A server on its own SQLite file hears nothing of admin commands.)
void Allen_Servern_mitteilen(Datenbank& db, const std::string& nachricht);

} // namespace tavona::server
