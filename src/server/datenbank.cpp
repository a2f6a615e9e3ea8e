#include "server/datenbank.h"

#include <sqlite3.h>

namespace tavona::server {
namespace {

[[noreturn]] void fehler(sqlite3* db, const std::string& wobei) {
    throw Speicherfehler("Datenbankfehler (" + wobei + "): " + sqlite3_errmsg(db));
}

void pruefen(sqlite3* db, int rc, const char* wobei) {
    if (rc != SQLITE_OK)
        fehler(db, wobei);
}

} // namespace

Anweisung::Anweisung(sqlite3* db, std::string_view sql) : db_(db) {
    pruefen(db_, sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &stmt_, nullptr),
            std::string(sql).c_str());
}

Anweisung::~Anweisung() {
    sqlite3_finalize(stmt_);
}

Anweisung& Anweisung::binden(int nr, std::int64_t wert) {
    pruefen(db_, sqlite3_bind_int64(stmt_, nr, wert), "binden");
    return *this;
}

Anweisung& Anweisung::binden_text(int nr, std::string_view text) {
    pruefen(db_, sqlite3_bind_text(stmt_, nr, text.data(), int(text.size()), SQLITE_TRANSIENT),
            "binden");
    return *this;
}

Anweisung& Anweisung::binden_blob(int nr, std::string_view bytes) {
    // An empty blob stays a blob (never NULL): an empty stored file is still a file.
    const int rc = bytes.empty() ? sqlite3_bind_zeroblob(stmt_, nr, 0)
                                 : sqlite3_bind_blob64(stmt_, nr, bytes.data(), bytes.size(),
                                                       SQLITE_TRANSIENT);
    pruefen(db_, rc, "binden");
    return *this;
}

bool Anweisung::schritt() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fehler(db_, sqlite3_sql(stmt_));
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
    sqlite3_close(db_);
}

void Datenbank::ausfuehren(std::string_view sql) {
    const std::string text(sql);
    pruefen(db_, sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr), text.c_str());
}

std::optional<std::int64_t> Datenbank::ganzzahl(std::string_view sql) {
    Anweisung a(db_, sql);
    if (!a.schritt() || a.ist_null(0))
        return std::nullopt;
    return a.ganzzahl(0);
}

Transaktion::Transaktion(Datenbank& db) : db_(db) {
    if (db_.tiefe_ == 0) {
        db_.ausfuehren("BEGIN IMMEDIATE");
    } else {
        name_ = "s" + std::to_string(db_.tiefe_);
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

void Transaktion::bestaetigen() {
    db_.ausfuehren(name_.empty() ? "COMMIT" : "RELEASE " + name_);
    offen_ = false;
    --db_.tiefe_;
}

} // namespace tavona::server
