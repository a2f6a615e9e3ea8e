#pragma once
// The server's storage port: one connection to the database that holds
// plants, day records, files, month results, annual statistics and users,
// with prepared statements and transactions that roll back unless confirmed.
// Two stores stand behind it: the SQLite file in the data directory and a
// PostgreSQL database that several servers share. The stores above it
// (`Tagebuch`, `Dateiablage`, `Berichtsablage`, `Benutzerverwaltung`) write
// their SQL once, in the part both dialects understand; parameters are
// numbered "?1", "?2", … and are never spliced into the text.
//
// Every failure becomes a `Speicherfehler` with a German text.
//
// Statements are prepared once per SQL text and kept for the next use: the
// server runs the same few statements for every request, and compiling them
// anew cost more than running them.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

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

// The database server cannot be reached; nothing of the open transaction was
// kept. The next transaction connects anew.
class Verbindungsfehler : public Speicherfehler {
public:
    using Speicherfehler::Speicherfehler;
};

enum class Dialekt { SQLite, PostgreSQL };

// One prepared statement of a store.
class Anweisungskern {
public:
    virtual ~Anweisungskern() = default;
    virtual void binden(int nr, std::int64_t wert) = 0;
    virtual void binden_text(int nr, std::string_view text) = 0;
    virtual void binden_blob(int nr, std::string_view bytes) = 0;
    virtual bool schritt() = 0;
    // Rows the last run changed.
    virtual std::int64_t geaendert() const = 0;
    virtual std::int64_t ganzzahl(int spalte) const = 0;
    virtual std::string text(int spalte) const = 0;
    virtual std::string blob(int spalte) const = 0;
    virtual bool ist_null(int spalte) const = 0;
    // Ends a run (and a read it holds open) and forgets the bindings.
    virtual void zuruecksetzen() = 0;
};

class Datenbank;

class Anweisung {
public:
    Anweisung(Datenbank& db, std::string_view sql);
    // Resets the statement (ending its read of the database) and hands it back.
    ~Anweisung();
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    // Parameters are numbered from 1.
    Anweisung& binden(int nr, std::int64_t wert);
    Anweisung& binden_text(int nr, std::string_view text);
    // An empty blob stays a blob (never NULL): an empty stored file is still a file.
    Anweisung& binden_blob(int nr, std::string_view bytes);

    // True while a row is there.
    bool schritt();
    // Runs a statement that returns no rows; afterwards it may be bound again.
    // The number of rows it changed.
    std::int64_t ausfuehren();

    std::int64_t ganzzahl(int spalte) const { return kern_->ganzzahl(spalte); }
    std::string text(int spalte) const { return kern_->text(spalte); }
    std::string blob(int spalte) const { return kern_->blob(spalte); }
    bool ist_null(int spalte) const { return kern_->ist_null(spalte); }

private:
    Datenbank& db_;
    std::string sql_;
    std::unique_ptr<Anweisungskern> kern_;
};

class Datenbank {
public:
    virtual ~Datenbank() = default;
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;

    virtual Dialekt dialekt() const = 0;
    // Where the data lies, for messages and the log: a file or a database
    // address without its password.
    virtual std::string ort() const = 0;

    // How long a statement waits for another connection's lock before it
    // fails with `Sperrfehler`; 0: as good as not at all.
    virtual void wartezeit_setzen(int ms) = 0;

    // SQL without parameters, one statement or several.
    virtual void ausfuehren(std::string_view sql) = 0;
    Anweisung anweisung(std::string_view sql) { return Anweisung(*this, sql); }
    // A single whole number, or nothing for no row or NULL.
    std::optional<std::int64_t> ganzzahl(std::string_view sql);

    // Appended to a SELECT whose rows a write transaction may change, so that
    // a second server cannot change them in between. SQLite's write
    // transaction holds the whole file already; a read needs no lock.
    std::string_view zeilensperre() const {
        return dialekt() == Dialekt::PostgreSQL && schreibt_ ? " FOR UPDATE" : "";
    }
    // Inside a write transaction: waits until no other server holds the lock
    // of that name, which lasts to the end of the transaction. A store with
    // one writer at a time has nothing to wait for.
    virtual void sperre_nehmen(std::int64_t schluessel) = 0;

    bool in_transaktion() const { return tiefe_ > 0; }

protected:
    Datenbank() = default;

    virtual std::unique_ptr<Anweisungskern> vorbereiten_neu(const std::string& sql) = 0;
    // The outermost transaction; `schreibend` takes the write lock at once.
    virtual void beginnen(bool schreibend) = 0;
    // Commits the outermost transaction.
    virtual void festschreiben() = 0;
    // Ending a transaction whose connection may be gone: never throws.
    virtual void zurueckrollen() noexcept = 0;
    // Statements kept for a connection that has been replaced are of no use.
    void vorrat_leeren() { vorrat_.clear(); }

private:
    friend class Anweisung;
    friend class Lesetransaktion;
    friend class Transaktion;
    std::unique_ptr<Anweisungskern> vorbereiten(const std::string& sql);
    void zuruecklegen(const std::string& sql, std::unique_ptr<Anweisungskern> kern);

    int tiefe_ = 0;         // nesting of open transactions
    bool schreibt_ = false; // the outermost one is a write transaction
    // Idle statements by SQL text; one in use is not here, so that the same
    // text may run twice at once.
    std::unordered_multimap<std::string, std::unique_ptr<Anweisungskern>> vorrat_;
};

// The outermost transaction takes the write lock at once, so that it never
// fails half-way for a lock; inner ones are savepoints.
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
