/*
 * Implements the Datenbank interface over one libpq connection. PostgresAnweisung prepares
 * statements under generated names, binds their parameters and reads binary results;
 * PostgresDatenbank owns the connection, the transactions and the mapping of errors. Every
 * statement reaches the database through verbindung(), which first collects a pending COMMIT
 * reply. Between transactions it also reconnects a lost connection and raises generation_, so that
 * statements are prepared again. A read transaction holds back its BEGIN, sends it in one pipeline
 * with its first statement, and sends its COMMIT without waiting; a write runs BEGIN and COMMIT
 * synchronously.
 */
#include "server/postgres_datenbank.h"

#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace tavona::server {
namespace {

// Type numbers of the PostgreSQL catalogue that whole-number columns come in.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;

// The lock wait that stands for "not at all": PostgreSQL reads 0 as "forever".
constexpr int kKuerzesteWartezeitMs = 50;

// Trailing newlines and spaces are cut so that the text fits into one message line; a null pointer
// gives an empty string.
std::string Meldungstext(const char* text) {
    std::string t = text ? text : "";
    while (!t.empty() && (t.back() == '\n' || t.back() == ' '))
        t.pop_back();
    return t;
}

// "?1" becomes "$1" outside quoted text; the number of parameters.
std::pair<std::string, int> Platzhalter_uebersetzen(const std::string& sql) {
    std::string aus;
    aus.reserve(sql.size());
    int hoechste = 0;
    bool in_text = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        // A doubled quote inside text flips the flag twice, so '' within a string leaves in_text
        // unchanged.
        if (c == '\'')
            in_text = !in_text;
        if (c != '?' || in_text) {
            aus += c;
            continue;
        }
        aus += '$';
        int nr = 0;
        // The digits are copied unchanged, so "?12" becomes "$12" and counts as parameter 12; the
        // highest number seen, not the number of placeholders, sizes the parameter arrays.
        while (i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') {
            nr = nr * 10 + (sql[++i] - '0');
            aus += sql[i];
        }
        hoechste = std::max(hoechste, nr);
    }
    return {aus, hoechste};
}

// Reads laenge bytes, most significant first, as PostgreSQL's binary format sends integers.
std::int64_t Big_Endian(const char* p, int laenge) {
    std::uint64_t wert = 0;
    for (int i = 0; i < laenge; ++i)
        wert = (wert << 8) | static_cast<unsigned char>(p[i]);
    // Sign-extend the shorter types.
    const int frei = 64 - 8 * laenge;
    // Shifting left and then arithmetically right copies the top bit down. For laenge 2 and the
    // bytes FF FE, wert is 0xFFFE, frei is 48 and the result is -2.
    return frei == 0 ? std::int64_t(wert) : std::int64_t(wert << frei) >> frei;
}

// With repeatable read, all statements of one read see the same snapshot and therefore agree with
// each other.
constexpr const char* kLesebeginn = "BEGIN ISOLATION LEVEL REPEATABLE READ";

// The result of one command: the last of its results (NULL when there is none).
PGresult* Letztes_Ergebnis(pg_conn* conn) {
    // Only the last result is kept and earlier ones are freed; PQclear accepts the initial null.
    PGresult* letztes = nullptr;
    while (PGresult* r = PQgetResult(conn)) {
        PQclear(letztes);
        letztes = r;
    }
    return letztes;
}

// Reads what an idle connection has received (the goodbye of a database
// that shut down, then its end) until nothing more is there; at the end
// libpq marks the connection as lost.
void Geschlossene_Verbindung_erkennen(pg_conn* conn) {
    // A zero timeout means the poll never blocks, and at most 8 rounds of input are read;
    // notifications found on the way are freed.
    pollfd p{PQsocket(conn), POLLIN, 0};
    for (int i = 0; i < 8 && PQstatus(conn) == CONNECTION_OK; ++i) {
        if (poll(&p, 1, 0) <= 0 || !PQconsumeInput(conn))
            return;
        while (PGnotify* n = PQnotifies(conn))
            PQfreemem(n);
    }
}

// One prepared statement. Parameters are held as strings until schritt runs it; the result stays
// in ergebnis_, and zeile_ points at the current row.
class PostgresAnweisung : public Anweisungskern {
public:
    PostgresAnweisung(PostgresDatenbank& db, std::string name, const std::string& sql)
        : db_(db), name_(std::move(name)) {
        auto [text, anzahl] = Platzhalter_uebersetzen(sql);
        sql_ = std::move(text);
        werte_.resize(std::size_t(anzahl));
        gesetzt_.resize(std::size_t(anzahl), false);
        formate_.resize(std::size_t(anzahl), 0);
    }
    ~PostgresAnweisung() override { PQclear(ergebnis_); }

    // Integers and text are sent in text format (0), blobs in binary format (1).
    void binden(int nr, std::int64_t wert) override { setzen(nr, std::to_string(wert), 0); }
    void binden_text(int nr, std::string_view text) override { setzen(nr, std::string(text), 0); }
    void binden_blob(int nr, std::string_view bytes) override { setzen(nr, std::string(bytes), 1); }

    // The first call runs the statement and moves zeile_ from -1 to 0, and each later call
    // advances one row; a statement without rows returns false at once.
    bool schritt() override {
        if (!ergebnis_)
            ausfuehren();
        return ++zeile_ < PQntuples(ergebnis_);
    }
    std::int64_t geaendert() const override {
        // PQcmdTuples gives an empty string for commands that report no count, and that yields 0.
        const char* n = ergebnis_ ? PQcmdTuples(ergebnis_) : "";
        return *n ? std::stoll(n) : 0;
    }
    // Results are requested in binary, so integers arrive as big-endian bytes of their type's
    // width and a boolean as one byte; a NULL reads as 0.
    std::int64_t ganzzahl(int spalte) const override {
        if (ist_null(spalte))
            return 0;
        const char* p = PQgetvalue(ergebnis_, zeile_, spalte);
        switch (PQftype(ergebnis_, spalte)) {
        case kInt8:
            return Big_Endian(p, 8);
        case kInt4:
            return Big_Endian(p, 4);
        case kInt2:
            return Big_Endian(p, 2);
        case kBool:
            return *p ? 1 : 0;
        default:
            throw Speicherfehler("Datenbankfehler (" + sql_ + "): Spalte " +
                                 std::to_string(spalte) + " ist keine ganze Zahl.");
        }
    }
    // In binary format a text column is its raw bytes, so text and blob read the same way.
    std::string text(int spalte) const override { return blob(spalte); }
    std::string blob(int spalte) const override {
        if (ist_null(spalte))
            return {};
        return std::string(PQgetvalue(ergebnis_, zeile_, spalte),
                           std::size_t(PQgetlength(ergebnis_, zeile_, spalte)));
    }
    bool ist_null(int spalte) const override { return PQgetisnull(ergebnis_, zeile_, spalte) != 0; }
    // Unbinds every parameter, so one left unset in the next run is sent as NULL.
    void zuruecksetzen() override {
        PQclear(ergebnis_);
        ergebnis_ = nullptr;
        zeile_ = -1;
        std::fill(gesetzt_.begin(), gesetzt_.end(), false);
    }

private:
    // Parameters count from 1, as in "?1"; a number above the highest placeholder throws.
    void setzen(int nr, std::string wert, int format) {
        if (nr < 1 || std::size_t(nr) > werte_.size())
            throw Speicherfehler("Datenbankfehler (" + sql_ + "): kein Parameter " +
                                 std::to_string(nr));
        werte_[std::size_t(nr - 1)] = std::move(wert);
        gesetzt_[std::size_t(nr - 1)] = true;
        formate_[std::size_t(nr - 1)] = format;
    }

    void vorbereiten(pg_conn* conn) {
        // A statement prepared on an earlier connection no longer exists on the server, so a
        // changed generation prepares it again; the initial 0 never matches.
        if (vorbereitet_fuer_ == db_.generation())
            return;
        PGresult* r = PQprepare(conn, name_.c_str(), sql_.c_str(), int(werte_.size()), nullptr);
        const bool gut = PQresultStatus(r) == PGRES_COMMAND_OK;
        const std::string zustand = Meldungstext(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
        if (!gut)
            db_.fehler(sql_, zustand.c_str());
        vorbereitet_fuer_ = db_.generation();
    }

    void ausfuehren() {
        pg_conn* conn = db_.verbindung();
        vorbereiten(conn);
        std::vector<const char*> zeiger(werte_.size());
        std::vector<int> laengen(werte_.size());
        for (std::size_t i = 0; i < werte_.size(); ++i) {
            // A null pointer makes libpq send SQL NULL for a parameter that was not set.
            zeiger[i] = gesetzt_[i] ? werte_[i].data() : nullptr;
            laengen[i] = int(werte_[i].size());
        }
        // The final 1 asks for every result column in binary format; ergebnis_holen may send a
        // pending read BEGIN in the same trip.
        ergebnis_ = db_.ergebnis_holen([&](pg_conn* c) {
            return PQsendQueryPrepared(c, name_.c_str(), int(werte_.size()), zeiger.data(),
                                       laengen.data(), formate_.data(), 1);
        });
        const auto status = PQresultStatus(ergebnis_);
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)
            return;
        const std::string zustand = Meldungstext(PQresultErrorField(ergebnis_, PG_DIAG_SQLSTATE));
        // The failed result is dropped, so the next schritt runs the statement again instead of
        // reading the error.
        PQclear(ergebnis_);
        ergebnis_ = nullptr;
        db_.fehler(sql_, zustand.c_str());
    }

    PostgresDatenbank& db_;
    std::string name_;
    std::string sql_;
    unsigned vorbereitet_fuer_ = 0; // generations start at 1
    std::vector<std::string> werte_;
    std::vector<bool> gesetzt_;
    std::vector<int> formate_;
    PGresult* ergebnis_ = nullptr;
    int zeile_ = -1;
};

} // namespace

std::string Postgres_Fehlertext(pg_conn* conn) {
    return Meldungstext(PQerrorMessage(conn));
}

// Any '=' counts as libpq's key=value form, so a folder path that contains '=' is taken as a
// database address.
bool ist_Postgres_Adresse(const std::string& text) {
    return text.starts_with("postgresql://") || text.starts_with("postgres://") ||
           text.find('=') != std::string::npos;
}

// In key=value form, "host=h password=abc dbname=d" becomes "host=h password=*** dbname=d".
std::string Adresse_ohne_Kennwort(const std::string& adresse) {
    const auto schema = adresse.find("://");
    if (schema == std::string::npos) {
        // key=value form: drop a password=… pair.
        const auto p = adresse.find("password=");
        if (p == std::string::npos)
            return adresse;
        const auto ende = adresse.find(' ', p);
        return adresse.substr(0, p) + "password=***" +
               (ende == std::string::npos ? "" : adresse.substr(ende));
    }
    const auto at = adresse.find('@', schema + 3);
    const auto doppelpunkt = adresse.find(':', schema + 3);
    if (at == std::string::npos || doppelpunkt == std::string::npos || doppelpunkt > at)
        return adresse;
    return adresse.substr(0, doppelpunkt) + adresse.substr(at);
}

pg_conn* Postgres_verbinden(const std::string& adresse) {
    // Defaults first: whatever the address itself sets wins. A database host
    // that goes silent must not hold a request for minutes.
    const std::array<const char*, 9> schluessel = {
        "connect_timeout",     "tcp_user_timeout", "keepalives_idle",
        "keepalives_interval", "keepalives_count", "application_name",
        "client_encoding",     "dbname",           nullptr};
    const std::array<const char*, 9> werte = {
        "10", "15000", "10", "5", "3", "tavona-server", "UTF8", adresse.c_str(), nullptr};
    // With expand_dbname set to 1, libpq expands the address given as dbname, and its settings
    // override the defaults before it; tcp_user_timeout is in milliseconds, the other timeouts in
    // seconds.
    pg_conn* conn = PQconnectdbParams(schluessel.data(), werte.data(), 1);
    if (PQstatus(conn) == CONNECTION_OK)
        return conn;
    const std::string text = Meldungstext(PQerrorMessage(conn));
    PQfinish(conn);
    throw Verbindungsfehler("Die Datenbank " + Adresse_ohne_Kennwort(adresse) +
                            " ist nicht erreichbar. Bitte prüfen, ob der Datenbankserver läuft "
                            "und Rechner, Port, Datenbank, Benutzer und Kennwort (~/.pgpass) "
                            "stimmen: " +
                            text);
}

// ort_ is declared and therefore built before conn_; generation 1 marks the first connection.
PostgresDatenbank::PostgresDatenbank(const std::string& adresse, int wartezeit_ms)
    : ort_(Adresse_ohne_Kennwort(adresse)), wartezeit_ms_(wartezeit_ms),
      conn_(Postgres_verbinden(adresse)), generation_(1) {
    einstellen();
}

PostgresDatenbank::~PostgresDatenbank() {
    vorrat_leeren();
    PQfinish(conn_);
}

// A lost connection is checked first, so every failure on a dead connection becomes
// Verbindungsfehler, whatever its SQLSTATE.
void PostgresDatenbank::fehler(const std::string& wobei, const char* zustand) {
    const std::string text = Postgres_Fehlertext(conn_);
    if (PQstatus(conn_) != CONNECTION_OK)
        throw Verbindungsfehler("Die Verbindung zur Datenbank " + ort_ +
                                " ist unterbrochen: " + text);
    const std::string_view z = zustand ? zustand : "";
    // Serialisation failure, deadlock, lock not available: try again later.
    if (z == "40001" || z == "40P01" || z == "55P03")
        throw Sperrfehler("Datenbank gesperrt (" + wobei + "): " + text);
    throw Speicherfehler("Datenbankfehler (" + wobei + "): " + text);
}

// The answer of the last read's COMMIT, which went out without waiting.
void PostgresDatenbank::commit_abholen() {
    // Every result up to the end of the COMMIT is read and dropped, so the connection is idle
    // again; an error of that COMMIT is not raised.
    if (!commit_unterwegs_)
        return;
    commit_unterwegs_ = false;
    while (PGresult* r = PQgetResult(conn_))
        PQclear(r);
}

pg_conn* PostgresDatenbank::verbindung() {
    // A pending COMMIT reply is read before anything else is sent or checked.
    commit_abholen();
    // Between transactions, a connection the database closed meanwhile (a
    // restart) shows by reading what is there, without waiting: then the
    // next request finds the database again instead of failing once.
    // A read whose BEGIN is still to be sent has sent nothing yet either.
    const bool nichts_gesendet = !in_transaktion() || beginn_ausstehend_;
    if (nichts_gesendet)
        Geschlossene_Verbindung_erkennen(conn_);
    if (PQstatus(conn_) == CONNECTION_OK)
        return conn_;
    // Inside a transaction that has already sent statements, reconnecting would lose its work, so
    // fehler throws Verbindungsfehler instead.
    if (!nichts_gesendet)
        fehler("Verbindung", nullptr);
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK)
        throw Verbindungsfehler("Die Datenbank " + ort_ +
                                " ist nicht erreichbar: " + Postgres_Fehlertext(conn_));
    // Prepared statements and session settings belonged to the old connection. The new generation
    // makes each statement prepare again, and einstellen sets lock_timeout again.
    ++generation_;
    einstellen();
    return conn_;
}

void PostgresDatenbank::einstellen() {
    wartezeit_setzen(wartezeit_ms_);
}

void PostgresDatenbank::wartezeit_setzen(int ms) {
    wartezeit_ms_ = ms;
    // A value of 0 becomes 50 ms, and 10000 stays 10000.
    ausfuehren("SET lock_timeout = " + std::to_string(std::max(ms, kKuerzesteWartezeitMs)));
}

void PostgresDatenbank::ausfuehren(std::string_view sql) {
    const std::string text(sql);
    pg_conn* conn = verbindung();
    // The held-back BEGIN goes first; the flag is cleared before the nested call so that call does
    // not send it again.
    if (beginn_ausstehend_) {
        beginn_ausstehend_ = false;
        ausfuehren(kLesebeginn);
    }
    PGresult* r = PQexec(conn, text.c_str());
    const auto status = PQresultStatus(r);
    const std::string zustand = Meldungstext(PQresultErrorField(r, PG_DIAG_SQLSTATE));
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fehler(text, zustand.c_str());
}

void PostgresDatenbank::sperre_nehmen(std::int64_t schluessel) {
    // PostgreSQL releases a transaction-level advisory lock at COMMIT or ROLLBACK.
    anweisung("SELECT pg_advisory_xact_lock(?1)").binden(1, schluessel).ausfuehren();
}

std::unique_ptr<Anweisungskern> PostgresDatenbank::vorbereiten_neu(const std::string& sql) {
    return std::make_unique<PostgresAnweisung>(*this, "t" + std::to_string(++naechster_name_), sql);
}

void PostgresDatenbank::beginnen(bool schreibend) {
    lesend_ = !schreibend;
    if (schreibend)
        ausfuehren("BEGIN");
    else
        // Sent together with the read's first statement.
        beginn_ausstehend_ = true;
}

PGresult* PostgresDatenbank::ergebnis_holen(const std::function<int(pg_conn*)>& senden) {
    pg_conn* conn = verbindung();
    // Without a pending BEGIN the statement goes alone and its last result is returned; a failed
    // send throws.
    if (!beginn_ausstehend_) {
        if (!senden(conn))
            fehler("senden", nullptr);
        return Letztes_Ergebnis(conn);
    }
    // BEGIN and the statement in one trip to the database.
    beginn_ausstehend_ = false;
    const bool gesendet =
        PQenterPipelineMode(conn) &&
        PQsendQueryParams(conn, kLesebeginn, 0, nullptr, nullptr, nullptr, nullptr, 0) &&
        senden(conn) && PQpipelineSync(conn);
    // Results arrive in order: BEGIN's, then the statement's, each closed by a null, then the sync
    // marker. When sending failed, both stay null.
    PGresult* beginn = gesendet ? Letztes_Ergebnis(conn) : nullptr;
    PGresult* ergebnis = gesendet ? Letztes_Ergebnis(conn) : nullptr;
    if (gesendet)
        PQclear(PQgetResult(conn)); // the end of the pipeline
    // Whatever is left of a pipeline that broke off is read, so that the
    // connection serves plain statements again.
    for (int i = 0; i < 4 && PQpipelineStatus(conn) != PQ_PIPELINE_OFF; ++i)
        if (!PQexitPipelineMode(conn))
            PQclear(PQgetResult(conn));
    // A failed BEGIN is returned in place of the statement's result so that the caller reports it;
    // libpq gives a null result the status of a fatal error.
    if (PQresultStatus(beginn) == PGRES_COMMAND_OK) {
        PQclear(beginn);
        return ergebnis;
    }
    PQclear(ergebnis);
    return beginn;
}

void PostgresDatenbank::festschreiben() {
    if (lesend_) {
        // A read has nothing to confirm: its end goes out, and the answer to
        // the workstation need not wait for the database's reply.
        lesend_ = false;
        if (beginn_ausstehend_) {
            beginn_ausstehend_ = false; // it read nothing, nothing was sent
            return;
        }
        if (!PQsendQuery(conn_, "COMMIT"))
            fehler("COMMIT", nullptr);
        // verbindung() or zurueckrollen reads this reply before the next command goes out.
        commit_unterwegs_ = true;
        return;
    }
    PGresult* r = PQexec(conn_, "COMMIT");
    // PostgreSQL answers the COMMIT of a failed transaction with the tag ROLLBACK and no error, so
    // the tag is checked as well as the status.
    const bool bestaetigt =
        PQresultStatus(r) == PGRES_COMMAND_OK && std::strcmp(PQcmdStatus(r), "COMMIT") == 0;
    const std::string zustand = Meldungstext(PQresultErrorField(r, PG_DIAG_SQLSTATE));
    PQclear(r);
    if (bestaetigt)
        return;
    // A lost connection or an error state goes through fehler; otherwise the transaction was
    // rolled back.
    if (PQstatus(conn_) != CONNECTION_OK || !zustand.empty())
        fehler("COMMIT", zustand.c_str());
    // A failed statement had spoilt the transaction: PostgreSQL rolled it back.
    throw Speicherfehler("Datenbankfehler (COMMIT): die Transaktion wurde zurückgenommen.");
}

// Must not throw. Errors of ROLLBACK are dropped, and nothing is sent when the connection is lost
// or a read never sent its BEGIN.
void PostgresDatenbank::zurueckrollen() noexcept {
    lesend_ = false;
    if (beginn_ausstehend_) {
        beginn_ausstehend_ = false;
        return;
    }
    commit_abholen();
    if (PQstatus(conn_) == CONNECTION_OK)
        PQclear(PQexec(conn_, "ROLLBACK"));
}

} // namespace tavona::server
