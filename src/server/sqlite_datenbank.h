#pragma once
// The store of a single server: one SQLite file in its data directory.

#include "server/datenbank.h"

#include <filesystem>

struct sqlite3;

namespace tavona::server {

class SqliteDatenbank : public Datenbank {
public:
    // Opens (and creates) the file; waits up to `wartezeit_ms` for locks other
    // connections hold.
    explicit SqliteDatenbank(const std::filesystem::path& datei, int wartezeit_ms = 10000);
    ~SqliteDatenbank() override;

    Dialekt dialekt() const override { return Dialekt::SQLite; }
    std::string ort() const override { return datei_.string(); }
    void wartezeit_setzen(int ms) override;
    void ausfuehren(std::string_view sql) override;
    // BEGIN IMMEDIATE already made this the only writer.
    void sperre_nehmen(std::int64_t) override {}

protected:
    std::unique_ptr<Anweisungskern> vorbereiten_neu(const std::string& sql) override;
    void beginnen(bool schreibend) override;
    void festschreiben() override;
    void zurueckrollen() noexcept override;

private:
    std::filesystem::path datei_;
    sqlite3* db_ = nullptr;
};

} // namespace tavona::server
