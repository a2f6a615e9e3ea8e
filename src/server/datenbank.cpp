#include "server/datenbank.h"

namespace tavona::server {

Anweisung::Anweisung(Datenbank& db, std::string_view sql)
    : db_(db), sql_(sql), kern_(db.vorbereiten(sql_)) {}

Anweisung::~Anweisung() {
    db_.zuruecklegen(sql_, std::move(kern_));
}

Anweisung& Anweisung::binden(int nr, std::int64_t wert) {
    kern_->binden(nr, wert);
    return *this;
}

Anweisung& Anweisung::binden_text(int nr, std::string_view text) {
    kern_->binden_text(nr, text);
    return *this;
}

Anweisung& Anweisung::binden_blob(int nr, std::string_view bytes) {
    kern_->binden_blob(nr, bytes);
    return *this;
}

bool Anweisung::schritt() {
    return kern_->schritt();
}

std::int64_t Anweisung::ausfuehren() {
    while (kern_->schritt()) {
    }
    const std::int64_t geaendert = kern_->geaendert();
    // Ready to be bound and run again.
    kern_->zuruecksetzen();
    return geaendert;
}

std::optional<std::int64_t> Datenbank::ganzzahl(std::string_view sql) {
    Anweisung a(*this, sql);
    if (!a.schritt() || a.ist_null(0))
        return std::nullopt;
    return a.ganzzahl(0);
}

std::unique_ptr<Anweisungskern> Datenbank::vorbereiten(const std::string& sql) {
    if (const auto it = vorrat_.find(sql); it != vorrat_.end()) {
        auto kern = std::move(it->second);
        vorrat_.erase(it);
        return kern;
    }
    return vorbereiten_neu(sql);
}

// A statement left half-way would keep its read of the database open, and
// that read would go on seeing the old state.
void Datenbank::zuruecklegen(const std::string& sql, std::unique_ptr<Anweisungskern> kern) {
    kern->zuruecksetzen();
    vorrat_.emplace(sql, std::move(kern));
}

Transaktion::Transaktion(Datenbank& db) : db_(db) {
    if (db_.tiefe_ == 0) {
        db_.beginnen(true);
        db_.schreibt_ = true;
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
    if (name_.empty()) {
        db_.schreibt_ = false;
        db_.zurueckrollen();
        return;
    }
    try {
        db_.ausfuehren("ROLLBACK TO " + name_ + "; RELEASE " + name_);
    } catch (const Speicherfehler&) {
        // The store has already rolled back after the failure that brought us here.
    }
}

void Transaktion::bestaetigen() {
    if (name_.empty()) {
        db_.festschreiben();
        db_.schreibt_ = false;
    } else
        db_.ausfuehren("RELEASE " + name_);
    offen_ = false;
    --db_.tiefe_;
}

Lesetransaktion::Lesetransaktion(Datenbank& db) : db_(db), aussen_(db.tiefe_ == 0) {
    if (aussen_)
        db_.beginnen(false);
    ++db_.tiefe_;
}

Lesetransaktion::~Lesetransaktion() {
    --db_.tiefe_;
    if (!aussen_)
        return;
    try {
        db_.festschreiben();
    } catch (const Speicherfehler&) {
        // Nothing was written; ending the read is all that matters.
        db_.zurueckrollen();
    }
}

} // namespace tavona::server
