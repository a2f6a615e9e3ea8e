/*
 * Stores each plant's files in the dateien table, keyed by plant and upper-cased name, with the
 * given spelling in its own column. ablegen checks the limits when it has them, writes the file
 * and, for a template that Auswahlliste_fuer maps to a list, rewrites that list under a per-plant
 * lock. loeschen undoes the list entry the same way. Both steps of each operation share one
 * transaction.
 */
#include "server/dateiablage.h"

#include "server/auswahllisten.h"
#include "server/namen.h"

#include <algorithm>

namespace tavona::server {
namespace {

// Servers sharing one database change a plant's selection lists one at a
// time: a list that does not exist yet has no row to lock.
constexpr std::int64_t kSperreAuswahllisten = 0x7441'1000;

} // namespace

std::optional<std::string> Dateiablage::lesen(int anlage, std::string_view name) {
    auto a = db_.anweisung(
        std::string("SELECT inhalt FROM dateien WHERE anlage = ?1 AND schluessel = ?2")
            .append(db_.zeilensperre()));
    a.binden(1, anlage).binden_text(2, Grossschreibung(name));
    if (!a.schritt())
        return std::nullopt;
    return a.blob(0);
}

void Dateiablage::ablegen(int anlage, std::string_view name, std::string_view inhalt) {
    Transaktion t(db_);
    if (grenzen_)
        grenzen_pruefen(anlage, name, inhalt.size());
    speichern(anlage, name, inhalt);
    if (const auto eintrag = Auswahlliste_fuer(name); eintrag && !eintrag->vorlage.empty()) {
        // The lock key is per plant: plant 3 takes kSperreAuswahllisten + 3, so different plants
        // do not wait on each other.
        db_.sperre_nehmen(kSperreAuswahllisten + anlage);
        // A list that is not stored yet starts empty and is created by the following write.
        const std::string liste = lesen(anlage, eintrag->liste).value_or("");
        speichern(anlage, eintrag->liste, Auswahlliste_ergaenzen(liste, eintrag->vorlage));
    }
    t.bestaetigen();
}

void Dateiablage::speichern(int anlage, std::string_view name, std::string_view inhalt) {
    // Replacing also overwrites the spelling: storing "Foo.txt" over "FOO.TXT" leaves one row
    // named "Foo.txt".
    db_.anweisung("INSERT INTO dateien (anlage, schluessel, name, inhalt) VALUES (?1, ?2, ?3, ?4) "
                  "ON CONFLICT (anlage, schluessel) DO UPDATE "
                  "SET name = excluded.name, inhalt = excluded.inhalt")
        .binden(1, anlage)
        .binden_text(2, Grossschreibung(name))
        .binden_text(3, name)
        .binden_blob(4, inhalt)
        .ausfuehren();
}

// A deleted selection template leaves its list too, so that no workstation
// offers it any more.
bool Dateiablage::loeschen(int anlage, std::string_view name) {
    Transaktion t(db_);
    auto a = db_.anweisung("DELETE FROM dateien WHERE anlage = ?1 AND schluessel = ?2");
    // When nothing was deleted, this returns false before the transaction is confirmed, and the
    // list is left alone.
    if (a.binden(1, anlage).binden_text(2, Grossschreibung(name)).ausfuehren() == 0)
        return false;
    if (const auto eintrag = Auswahlliste_fuer(name); eintrag && !eintrag->vorlage.empty()) {
        db_.sperre_nehmen(kSperreAuswahllisten + anlage);
        // A missing list is not created just to be shortened.
        if (const auto liste = lesen(anlage, eintrag->liste))
            speichern(anlage, eintrag->liste, Auswahlliste_kuerzen(*liste, eintrag->vorlage));
    }
    t.bestaetigen();
    return true;
}

// A replaced file counts with its new size only.
void Dateiablage::grenzen_pruefen(int anlage, std::string_view name, std::size_t groesse) {
    auto a = db_.anweisung("SELECT count(*), coalesce(sum(length(inhalt)), 0), "
                           "coalesce(sum(CASE WHEN schluessel = ?2 THEN length(inhalt) END), -1) "
                           "FROM dateien WHERE anlage = ?1");
    a.binden(1, anlage).binden_text(2, Grossschreibung(name));
    a.schritt();
    // -1 means no file of this name exists; an existing empty file gives 0, since the CASE sum
    // turns NULL only when no row matches.
    const std::int64_t bisher = a.ganzzahl(2);
    const std::int64_t anzahl = a.ganzzahl(0) + (bisher < 0 ? 1 : 0);
    // Example: 10 files, 1000 bytes, an old file of this name with 200 bytes, new size 500 gives
    // 10 files and 1000 - 200 + 500 = 1300 bytes. A new name would give 11 files and 1500 bytes.
    // Reaching a limit exactly passes.
    const std::int64_t bytes = a.ganzzahl(1) - std::max<std::int64_t>(bisher, 0) + groesse;
    if (anzahl > grenzen_->dateien)
        throw Ablage_voll("Zu viele Dateien bei der Anlage !");
    if (bytes > grenzen_->bytes)
        throw Ablage_voll("Dateispeicher der Anlage voll !");
}

} // namespace tavona::server
