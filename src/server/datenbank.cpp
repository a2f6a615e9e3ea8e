#include "server/datenbank.h"

#include <sqlite3.h>

namespace tavona::server {
namespace {

[[noreturn]] void fehler(sqlite3* db, const std::string& wobei) {
    if ((sqlite3_errcode(db) & 0xff) == SQLITE_BUSY)
        throw Sperrfehler("Datenbank gesperrt (" + wobei + "): " + sqlite3_errmsg(db));
    throw Speicherfehler("Datenbankfehler (" + wobei + "): " + sqlite3_errmsg(db));
}

void pruefen(sqlite3* db, int rc, const char* wobei) {
    if (rc != SQLITE_OK)
        fehler(db, wobei);
}

} // namespace

Anweisung::Anweisung(Datenbank& db, std::string_view sql)
    : db_(db), sql_(sql), stmt_(db.vorbereiten(sql_)) {}

Anweisung::~Anweisung() {
    db_.zuruecklegen(sql_, stmt_);
}

Anweisung& Anweisung::binden(int nr, std::int64_t wert) {
    pruefen(db_.db_, sqlite3_bind_int64(stmt_, nr, wert), "binden");
    return *this;
}

Anweisung& Anweisung::binden_text(int nr, std::string_view text) {
    pruefen(db_.db_, sqlite3_bind_text(stmt_, nr, text.data(), int(text.size()), SQLITE_TRANSIENT),
            "binden");
    return *this;
}

Anweisung& Anweisung::binden_blob(int nr, std::string_view bytes) {
    // An empty blob stays a blob (never NULL): an empty stored file is still a file.
    const int rc = bytes.empty() ? sqlite3_bind_zeroblob(stmt_, nr, 0)
                                 : sqlite3_bind_blob64(stmt_, nr, bytes.data(), bytes.size(),
                                                       SQLITE_TRANSIENT);
    pruefen(db_.db_, rc, "binden");
    return *this;
}

bool Anweisung::schritt() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fehler(db_.db_, sqlite3_sql(stmt_));
}

void Anweisung::ausfuehren() {
    while (schritt()) {
    }
    // Ready to be bound and run again.
    sqlite3_reset(stmt_);
}

std::int64_t Anweisung::ganzzahl(int spalte) const {
    return sqlite3_column_int64(stmt_, spalte);
}

std::string Anweisung::text(int spalte) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, spalte));
    return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt_, spalte))) : std::string();
}

std::string Anweisung::blob(int spalte) const {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, spalte));
    return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt_, spalte))) : std::string();
}

bool Anweisung::ist_null(int spalte) const {
    return sqlite3_column_type(stmt_, spalte) == SQLITE_NULL;
}

Datenbank::Datenbank(const std::filesystem::path& datei, int wartezeit_ms) {
    const int rc =
        sqlite3_open_v2(datei.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string text = db_ ? sqlite3_errmsg(db_) : "kein Speicher";
        sqlite3_close(db_);
        throw Speicherfehler("Datenbank " + datei.string() + " lässt sich nicht öffnen: " + text);
    }
    sqlite3_busy_timeout(db_, wartezeit_ms);
}

Datenbank::~Datenbank() {
    for (const auto& [sql, stmt] : vorrat_)
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

sqlite3_stmt* Datenbank::vorbereiten(const std::string& sql) {
    if (const auto it = vorrat_.find(sql); it != vorrat_.end()) {
        sqlite3_stmt* stmt = it->second;
        vorrat_.erase(it);
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fehler(db_, sql);
    }
    return stmt;
}

// A statement left half-way would keep its read of the database open, and in
// write-ahead mode that read would go on seeing the old state.
void Datenbank::zuruecklegen(const std::string& sql, sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    vorrat_.emplace(sql, stmt);
}

void Datenbank::wartezeit_setzen(int ms) {
    sqlite3_busy_timeout(db_, ms);
}

void Datenbank::ausfuehren(std::string_view sql) {
    const std::string text(sql);
    pruefen(db_, sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr), text.c_str());
}

std::optional<std::int64_t> Datenbank::ganzzahl(std::string_view sql) {
    Anweisung a(*this, sql);
    if (!a.schritt() || a.ist_null(0))
        return std::nullopt;
    return a.ganzzahl(0);
}

Transaktion::Transaktion(Datenbank& db) : db_(db) {
    if (db_.tiefe_ == 0) {
        db_.ausfuehren("BEGIN IMMEDIATE");
    } else {
        name_ = std::string("s").append(std::to_string(db_.tiefe_));
        db_.ausfuehren("SAVEPOINT " + name_);
    }
    ++db_.tiefe_;
}

Transaktion::~Transaktion() {
    if (!offen_)
        return;
    --db_.tiefe_;
    try {
        db_.ausfuehren(name_.empty() ? "ROLLBACK" : "ROLLBACK TO " + name_ + "; RELEASE " + name_);
    } catch (const Speicherfehler&) {
        // SQLite has already rolled back after the failure that brought us here.
    }
}

Lesetransaktion::Lesetransaktion(Datenbank& db) : db_(db), aussen_(db.tiefe_ == 0) {
    if (aussen_)
        db_.anweisung("BEGIN").ausfuehren();
    ++db_.tiefe_;
}

Lesetransaktion::~Lesetransaktion() {
    --db_.tiefe_;
    if (!aussen_)
        return;
    try {
        db_.anweisung("COMMIT").ausfuehren();
    } catch (const Speicherfehler&) {
        // Nothing was written; ending the read is all that matters.
        sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaktion::bestaetigen() {
    db_.ausfuehren(name_.empty() ? "COMMIT" : "RELEASE " + name_);
    offen_ = false;
    --db_.tiefe_;
}

} // namespace tavona::server
