#pragma once
// A thin layer over the SQLite C API: one connection, prepared statements and
// transactions that roll back unless confirmed. Every failure becomes a
// `Speicherfehler` with a German text.
//
// Statements are prepared once per SQL text and kept for the next use: the
// server runs the same few statements for every request, and compiling them
// anew cost more than running them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace tavona::server {

class Speicherfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another connection holds the lock the statement needs; nothing of the
// transaction was kept, and the same work may be tried again.
class Sperrfehler : public Speicherfehler {
public:
    using Speicherfehler::Speicherfehler;
};

class Datenbank;

class Anweisung {
public:
    Anweisung(Datenbank& db, std::string_view sql);
    // Resets the statement (ending its read of the database) and hands it back.
    ~Anweisung();
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    // Parameters are numbered from 1, as in SQLite.
    Anweisung& binden(int nr, std::int64_t wert);
    Anweisung& binden_text(int nr, std::string_view text);
    Anweisung& binden_blob(int nr, std::string_view bytes);

    // True while a row is there.
    bool schritt();
    // Runs a statement that returns no rows; afterwards it may be bound again.
    void ausfuehren();

    std::int64_t ganzzahl(int spalte) const;
    std::string text(int spalte) const;
    std::string blob(int spalte) const;
    bool ist_null(int spalte) const;

private:
    Datenbank& db_;
    std::string sql_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Datenbank {
public:
    // Opens (and creates) the file; waits up to `wartezeit_ms` for locks other
    // connections hold.
    explicit Datenbank(const std::filesystem::path& datei, int wartezeit_ms = 10000);
    ~Datenbank();
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;

    // How long a statement waits for another connection's lock before it
    // fails with `Sperrfehler`; 0: not at all.
    void wartezeit_setzen(int ms);

    void ausfuehren(std::string_view sql);
    Anweisung anweisung(std::string_view sql) { return Anweisung(*this, sql); }
    // A single whole number, or nothing for no row or NULL.
    std::optional<std::int64_t> ganzzahl(std::string_view sql);

private:
    friend class Anweisung;
    friend class Lesetransaktion;
    friend class Transaktion;
    // A kept statement of that text, or a new one.
    sqlite3_stmt* vorbereiten(const std::string& sql);
    void zuruecklegen(const std::string& sql, sqlite3_stmt* stmt);

    sqlite3* db_ = nullptr;
    int tiefe_ = 0; // nesting of open transactions
    // Idle statements by SQL text; one in use is not here, so that the same
    // text may run twice at once.
    std::unordered_multimap<std::string, sqlite3_stmt*> vorrat_;
};

// The outermost transaction takes the write lock at once (BEGIN IMMEDIATE),
// so that it never fails half-way for a lock; inner ones are savepoints.
class Transaktion {
public:
    explicit Transaktion(Datenbank& db);
    ~Transaktion();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;

    // Commits; the data is on disk when this returns.
    void bestaetigen();

private:
    Datenbank& db_;
    std::string name_;
    bool offen_ = true;
};

// For work that only reads: all its statements see one state of the
// database, and the shared lock is taken once instead of once per statement.
// Inside another transaction it adds nothing.
class Lesetransaktion {
public:
    explicit Lesetransaktion(Datenbank& db);
    ~Lesetransaktion();
    Lesetransaktion(const Lesetransaktion&) = delete;
    Lesetransaktion& operator=(const Lesetransaktion&) = delete;

private:
    Datenbank& db_;
    bool aussen_;
};

} // namespace tavona::server
