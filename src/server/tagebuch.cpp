/*
 * Keeps the plants table and one record per plant and day in the database, with every write inside
 * a Transaktion that is committed only on the success path. Plant reads share one column list and
 * one row decoder. A new plant is stored with an empty window (ende = beginn - 1) and then filled
 * by verlaengern, which anlegen and fortschreiben both call inside their own transactions after
 * taking an advisory lock. Day writes and lock changes check the window and the lock mark in the
 * same transaction that updates, and the day reads in tag and sperre_setzen append the database's
 * row-lock clause.
 */
#include "server/tagebuch.h"

#include "core/kalender.h"

#include <cmath>
#include <limits>

namespace tavona::server {
namespace {

// Ends with a space so callers can append WHERE or ORDER BY directly; the column order is the one
// anlage_aus reads.
constexpr const char* kAnlagenSpalten = "SELECT nummer, name, beginn, ende FROM anlagen ";

// Servers sharing one database number new plants one at a time, and extend
// the diaries one at a time.
constexpr std::int64_t kSperreAnlagen = 0x7441'0002;
constexpr std::int64_t kSperreTagebuch = 0x7441'0003;

Anlage anlage_aus(const Anweisung& a) {
    // Columns 0 to 3 in kAnlagenSpalten order; the number is narrowed to int, the day counts stay
    // 64-bit.
    return {int(a.ganzzahl(0)), a.text(1), a.ganzzahl(2), a.ganzzahl(3)};
}

} // namespace

std::vector<Anlage> Tagebuch::anlagen() {
    auto a = db_.anweisung(std::string(kAnlagenSpalten) + "ORDER BY nummer");
    std::vector<Anlage> liste;
    while (a.schritt())
        liste.push_back(anlage_aus(a));
    return liste;
}

std::optional<Anlage> Tagebuch::anlage(int nummer) {
    auto a = db_.anweisung(std::string(kAnlagenSpalten) + "WHERE nummer = ?1");
    a.binden(1, nummer);
    // No row means no plant with that number.
    if (!a.schritt())
        return std::nullopt;
    return anlage_aus(a);
}

void Tagebuch::anlagen_sperren() {
    db_.sperre_nehmen(kSperreAnlagen);
}

Anlage Tagebuch::anlegen(std::string_view name, std::int64_t beginn, std::int64_t heute) {
    Transaktion t(db_);
    anlagen_sperren();
    // On an empty table the maximum is absent and value_or gives 0, so the first plant gets 1;
    // with plants 1 and 3 the next is 4. The lock taken just before keeps another server from
    // reading the same maximum.
    const int nummer = int(db_.ganzzahl("SELECT MAX(nummer) FROM anlagen").value_or(0) + 1);
    // ende is stored as beginn - 1, the empty-diary form, so verlaengern starts filling at beginn.
    db_.anweisung("INSERT INTO anlagen (nummer, name, beginn, ende) VALUES (?1, ?2, ?3, ?4)")
        .binden(1, nummer)
        .binden_text(2, name)
        .binden(3, beginn)
        .binden(4, beginn - 1)
        .ausfuehren();
    Anlage neu{nummer, std::string(name), beginn, beginn - 1};
    // Example: beginn 45000 and heute 45002 write days 45000 to 45002 and set ende to 45002. When
    // beginn lies after heute, verlaengern writes nothing and the diary stays empty.
    verlaengern(neu, heute);
    t.bestaetigen();
    // Read back so the result carries the ende that verlaengern stored.
    return *anlage(nummer);
}

std::vector<int> Tagebuch::fortschreiben(std::int64_t heute) {
    std::vector<int> gewachsen;
    // This list is read outside any transaction, so it only picks the candidates; each one is read
    // again under the lock.
    for (const Anlage& a : anlagen()) {
        if (a.ende >= heute)
            continue; // most minutes: nothing to do, no write lock taken
        Transaktion t(db_);
        db_.sperre_nehmen(kSperreTagebuch);
        // Read again inside the transaction: an admin command may have moved
        // it, or another server on the same database extended it meanwhile.
        const auto aktuell = anlage(a.nummer);
        // aktuell is empty when the plant is gone; verlaengern returns false when another server
        // already extended it, so only a real extension is reported.
        if (aktuell && verlaengern(*aktuell, heute))
            gewachsen.push_back(a.nummer);
        // One transaction per plant, so each plant's new days are committed on their own.
        t.bestaetigen();
    }
    return gewachsen;
}

bool Tagebuch::verlaengern(const Anlage& a, std::int64_t heute) {
    if (a.ende >= heute)
        return false;
    // ON CONFLICT DO NOTHING keeps a record already stored for that plant and day instead of
    // failing or overwriting it.
    auto einfuegen = db_.anweisung("INSERT INTO tage (anlage, datum, satz) VALUES (?1, ?2, ?3) "
                                   "ON CONFLICT DO NOTHING");
    // One statement, rebound per day: with ende 99 and heute 101 it inserts days 100 and 101, each
    // an empty record carrying its decoded date.
    for (std::int64_t tag = a.ende + 1; tag <= heute; ++tag) {
        einfuegen.binden(1, a.nummer)
            .binden(2, tag)
            .binden_blob(3, Tagessatz::leer(Datum_dekodieren(double(tag))).schreiben())
            .ausfuehren();
    }
    // The new end is written in the caller's transaction, together with the rows.
    db_.anweisung("UPDATE anlagen SET ende = ?1 WHERE nummer = ?2")
        .binden(1, heute)
        .binden(2, a.nummer)
        .ausfuehren();
    return true;
}

std::optional<std::string> Tagebuch::tag(int anlage, std::int64_t tag) {
    // The row-lock clause is appended so that inside schreiben's transaction the record read for
    // the lock check stays as read until the update.
    auto a = db_.anweisung(std::string("SELECT satz FROM tage WHERE anlage = ?1 AND datum = ?2")
                               .append(db_.zeilensperre()));
    a.binden(1, anlage).binden(2, tag);
    if (!a.schritt())
        return std::nullopt;
    return a.blob(0);
}

std::optional<Tagfund> Tagebuch::tag_mit_anlage(int anlage, std::int64_t tag) {
    // LEFT JOIN with the day in the join condition keeps the plant row when the day has no record,
    // so a missing day gives a Tagfund without satz rather than nothing.
    auto a = db_.anweisung("SELECT a.nummer, a.name, a.beginn, a.ende, t.satz FROM anlagen a "
                           "LEFT JOIN tage t ON t.anlage = a.nummer AND t.datum = ?2 "
                           "WHERE a.nummer = ?1");
    a.binden(1, anlage).binden(2, tag);
    if (!a.schritt())
        return std::nullopt;
    Tagfund fund{anlage_aus(a), std::nullopt};
    if (!a.ist_null(4))
        fund.satz = a.blob(4);
    return fund;
}

bool Tagebuch::gesperrt(int anlage, std::int64_t tag) {
    // A missing record is passed as an empty string; whenever lesen gives nothing, the day counts
    // as not locked.
    const auto satz = Tagessatz::lesen(this->tag(anlage, tag).value_or(""));
    return satz && satz->gesperrt();
}

Tagebuch::Ergebnis Tagebuch::schreiben(int anlage, std::int64_t tag, const Tagessatz& satz) {
    // Plant, window and lock are all read in the transaction that updates, so a change by another
    // request in between is seen.
    Transaktion t(db_);
    const auto a = this->anlage(anlage);
    if (!a)
        return Ergebnis::KeineAnlage;
    // enthaelt includes both ends: beginn and ende themselves are inside.
    if (!a->enthaelt(tag))
        return Ergebnis::AusserhalbFenster;
    const auto gespeichert = Tagessatz::lesen(this->tag(anlage, tag).value_or(""));
    if (gespeichert && gespeichert->gesperrt())
        return Ergebnis::Gesperrt;
    // An update, not an insert: days inside the window already have rows from verlaengern, so
    // writing never creates a day.
    db_.anweisung("UPDATE tage SET satz = ?1 WHERE anlage = ?2 AND datum = ?3")
        .binden_blob(1, satz.schreiben())
        .binden(2, anlage)
        .binden(3, tag)
        .ausfuehren();
    t.bestaetigen();
    return Ergebnis::Geschrieben;
}

std::string Tagebuch::monat(int anlage, int jahr, int monat) {
    const auto erster = std::int64_t(Datum_kodieren(jahr, monat, 1));
    // Example: February of a leap year has 29 days, so letzter = erster + 28.
    const auto letzter = erster + Tage_im_Monat(monat, jahr) - 1;
    // The second BETWEEN clips to the plant's window, leaving out rows outside beginn..ende; the
    // blobs are joined below with no separator.
    auto a = db_.anweisung("SELECT t.satz FROM tage t JOIN anlagen a ON a.nummer = t.anlage "
                           "WHERE t.anlage = ?1 AND t.datum BETWEEN ?2 AND ?3 "
                           "AND t.datum BETWEEN a.beginn AND a.ende ORDER BY t.datum");
    a.binden(1, anlage).binden(2, erster).binden(3, letzter);
    std::string datei;
    while (a.schritt())
        datei += a.blob(0);
    return datei;
}

int Tagebuch::sperren(int anlage, std::int64_t bis) {
    // The lowest int64 as start covers every day up to bis; the window clause still limits it to
    // beginn..ende.
    return sperre_setzen(anlage, std::numeric_limits<std::int64_t>::min(), bis, true);
}

int Tagebuch::entsperren(int anlage, std::int64_t von, std::int64_t bis) {
    return sperre_setzen(anlage, von, bis, false);
}

int Tagebuch::sperre_setzen(int anlage, std::int64_t von, std::int64_t bis, bool sperre) {
    Transaktion t(db_);
    // Records are collected first and updated only after the select has run to its end.
    std::vector<std::pair<std::int64_t, Tagessatz>> aendern;
    auto lesen = db_.anweisung("SELECT t.datum, t.satz FROM tage t JOIN anlagen a "
                               "ON a.nummer = t.anlage WHERE t.anlage = ?1 "
                               "AND t.datum BETWEEN ?2 AND ?3 "
                               "AND t.datum BETWEEN a.beginn AND a.ende" +
                               std::string(db_.zeilensperre()));
    lesen.binden(1, anlage).binden(2, von).binden(3, bis);
    while (lesen.schritt()) {
        const auto satz = Tagessatz::lesen(lesen.blob(1));
        // Records that do not parse, and those already in the wanted state, are neither changed
        // nor counted.
        if (satz && satz->gesperrt() != sperre)
            aendern.emplace_back(lesen.ganzzahl(0), *satz);
    }
    auto schreiben = db_.anweisung("UPDATE tage SET satz = ?1 WHERE anlage = ?2 AND datum = ?3");
    for (auto& [tag, satz] : aendern) {
        // Locking writes kGesperrt into kSlotSperre, unlocking writes kFehlwert there.
        satz.setze(kSlotSperre, sperre ? kGesperrt : kFehlwert);
        schreiben.binden_blob(1, satz.schreiben()).binden(2, anlage).binden(3, tag).ausfuehren();
    }
    t.bestaetigen();
    return int(aendern.size());
}

} // namespace tavona::server
