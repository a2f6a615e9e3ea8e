#pragma once
// The store that several servers share: a PostgreSQL database reached with
// libpq. Writes run in READ COMMITTED transactions; what a transaction reads
// in order to change it is locked for it (`zeilensperre`), and work that must
// happen once across all servers takes an advisory lock (`sperre_nehmen`).
//
// A lost connection fails the statement with `Verbindungsfehler`; the next
// transaction (or statement outside one) connects anew, so the server goes on
// once the database is back.

#include "server/datenbank.h"

#include <functional>
#include <string>

struct pg_conn;
struct pg_result;

namespace tavona::server {

class PostgresDatenbank : public Datenbank {
public:
    // `adresse`: "postgresql://USER@HOST[:PORT]/DB" or libpq's "key=value" form.
    explicit PostgresDatenbank(const std::string& adresse, int wartezeit_ms = 10000);
    ~PostgresDatenbank() override;

    Dialekt dialekt() const override { return Dialekt::PostgreSQL; }
    std::string ort() const override { return ort_; }
    void wartezeit_setzen(int ms) override;
    void ausfuehren(std::string_view sql) override;
    void sperre_nehmen(std::int64_t schluessel) override;

    // The connection, connected anew when it was lost and no transaction is
    // open; `Verbindungsfehler` when the database cannot be reached.
    pg_conn* verbindung();
    // Counts the connections made: a statement prepared on an older one is
    // prepared again.
    unsigned generation() const { return generation_; }
    [[noreturn]] void fehler(const std::string& wobei, const char* zustand);
    // Sends a statement with `senden` and returns its result; a read's BEGIN
    // still to be sent goes in the same trip.
    pg_result* ergebnis_holen(const std::function<int(pg_conn*)>& senden);

protected:
    std::unique_ptr<Anweisungskern> vorbereiten_neu(const std::string& sql) override;
    void beginnen(bool schreibend) override;
    void festschreiben() override;
    void zurueckrollen() noexcept override;

private:
    void einstellen();
    void commit_abholen();

    std::string ort_;
    int wartezeit_ms_;
    pg_conn* conn_ = nullptr;
    unsigned generation_ = 0;
    unsigned naechster_name_ = 0;
    bool lesend_ = false;            // the open transaction only reads
    bool beginn_ausstehend_ = false; // its BEGIN goes with its first statement
    bool commit_unterwegs_ = false;  // its COMMIT's reply not yet read
};

// A connection with the server's defaults (time-outs, encoding, name);
// `Verbindungsfehler` when the database cannot be reached.
pg_conn* Postgres_verbinden(const std::string& adresse);

// libpq's last message on that connection, without its line break.
std::string Postgres_Fehlertext(pg_conn* conn);

// The address without a password, for messages and the log.
std::string Adresse_ohne_Kennwort(const std::string& adresse);

// Whether the text names a PostgreSQL database rather than a folder.
bool ist_Postgres_Adresse(const std::string& text);

} // namespace tavona::server
