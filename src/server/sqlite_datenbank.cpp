/*
 * Implements the `Datenbank` interface on a SQLite connection. `SqliteDatenbank` opens the file
 * and prepares each statement as a `SqliteAnweisung`, which wraps one sqlite3_stmt and reports
 * failures through `fehler`. Transactions are plain SQL, and a writing transaction starts with
 * BEGIN IMMEDIATE. A busy database becomes a `Sperrfehler` and any other reported failure a
 * `Speicherfehler`.
 */
#include "server/sqlite_datenbank.h"

#include <sqlite3.h>

namespace tavona::server {
namespace {

[[noreturn]] void fehler(sqlite3* db, const std::string& wobei) {
    // Masking with 0xff reduces extended codes such as SQLITE_BUSY_SNAPSHOT to SQLITE_BUSY, so
    // every busy variant becomes a `Sperrfehler` that callers can tell apart.
    if ((sqlite3_errcode(db) & 0xff) == SQLITE_BUSY)
        throw Sperrfehler("Datenbank gesperrt (" + wobei + "): " + sqlite3_errmsg(db));
    throw Speicherfehler("Datenbankfehler (" + wobei + "): " + sqlite3_errmsg(db));
}

void pruefen(sqlite3* db, int rc, const char* wobei) {
    if (rc != SQLITE_OK)
        fehler(db, wobei);
}

class SqliteAnweisung : public Anweisungskern {
public:
    SqliteAnweisung(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    ~SqliteAnweisung() override { sqlite3_finalize(stmt_); }

    void binden(int nr, std::int64_t wert) override {
        pruefen(db_, sqlite3_bind_int64(stmt_, nr, wert), "binden");
    }
    void binden_text(int nr, std::string_view text) override {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the text may go away once this
        // returns.
        pruefen(db_, sqlite3_bind_text(stmt_, nr, text.data(), int(text.size()), SQLITE_TRANSIENT),
                "binden");
    }
    void binden_blob(int nr, std::string_view bytes) override {
        // An empty view may have a null data pointer, which sqlite3_bind_blob64 would bind as
        // NULL; a zero-length blob keeps the NOT NULL columns satisfied.
        const int rc = bytes.empty() ? sqlite3_bind_zeroblob(stmt_, nr, 0)
                                     : sqlite3_bind_blob64(stmt_, nr, bytes.data(), bytes.size(),
                                                           SQLITE_TRANSIENT);
        pruefen(db_, rc, "binden");
    }
    bool schritt() override {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        // Any other result code throws, with the statement's SQL naming where.
        fehler(db_, sqlite3_sql(stmt_));
    }
    std::int64_t geaendert() const override { return sqlite3_changes64(db_); }
    std::int64_t ganzzahl(int spalte) const override { return sqlite3_column_int64(stmt_, spalte); }
    std::string text(int spalte) const override {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, spalte));
        // A NULL column gives a null pointer and so an empty string; taking the byte count keeps
        // embedded zero bytes.
        return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt_, spalte))) : std::string();
    }
    std::string blob(int spalte) const override {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, spalte));
        return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt_, spalte))) : std::string();
    }
    bool ist_null(int spalte) const override {
        return sqlite3_column_type(stmt_, spalte) == SQLITE_NULL;
    }
    void zuruecksetzen() override {
        // Reset first and then clear the bindings, so the kept statement can run again with fresh
        // values.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

} // namespace

SqliteDatenbank::SqliteDatenbank(const std::filesystem::path& datei, int wartezeit_ms)
    : datei_(datei) {
    // SQLITE_OPEN_CREATE turns a missing file into a new empty database, whose schema version then
    // reads as 0.
    const int rc =
        sqlite3_open_v2(datei.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still leave a handle, which is closed here; no handle at all means
        // SQLite could not allocate one.
        const std::string text = db_ ? sqlite3_errmsg(db_) : "kein Speicher";
        sqlite3_close(db_);
        throw Speicherfehler("Datenbank " + datei.string() + " lässt sich nicht öffnen: " + text);
    }
    sqlite3_busy_timeout(db_, wartezeit_ms);
}

SqliteDatenbank::~SqliteDatenbank() {
    // The kept statements first: a connection with statements does not close.
    vorrat_leeren();
    sqlite3_close(db_);
}

std::unique_ptr<Anweisungskern> SqliteDatenbank::vorbereiten_neu(const std::string& sql) {
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused for a long
    // time.
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fehler(db_, sql);
    }
    return std::make_unique<SqliteAnweisung>(db_, stmt);
}

void SqliteDatenbank::wartezeit_setzen(int ms) {
    sqlite3_busy_timeout(db_, ms);
}

void SqliteDatenbank::ausfuehren(std::string_view sql) {
    const std::string text(sql);
    pruefen(db_, sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr), text.c_str());
}

void SqliteDatenbank::beginnen(bool schreibend) {
    // BEGIN IMMEDIATE takes the write lock at the start, so a writer waits out the busy timeout
    // there rather than failing later when it first writes.
    anweisung(schreibend ? "BEGIN IMMEDIATE" : "BEGIN").ausfuehren();
}

void SqliteDatenbank::festschreiben() {
    anweisung("COMMIT").ausfuehren();
}

void SqliteDatenbank::zurueckrollen() noexcept {
    // After some failures SQLite has rolled back already; then this is a no-op.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace tavona::server
