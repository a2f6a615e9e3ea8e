/*
 * Reads and upserts the report blobs of a plant: one per plant, year and month in
 * monatsergebnisse, and one per plant and year in jahresstatistiken. Reads return the blob of the
 * single matching row, or nothing. Writes replace an existing record in place inside a
 * transaction.
 */
#include "server/berichtsablage.h"

namespace tavona::server {
namespace {

std::optional<std::string> erste_blob(Anweisung& a) {
    // The conflict keys make the key columns unique, so at most one row can match and one step
    // suffices; no row gives nothing.
    if (!a.schritt())
        return std::nullopt;
    return a.blob(0);
}

} // namespace

std::optional<std::string> Berichtsablage::monatsergebnis(int anlage, int jahr, int monat) {
    auto a = db_.anweisung(
        "SELECT satz FROM monatsergebnisse WHERE anlage = ?1 AND jahr = ?2 AND monat = ?3");
    a.binden(1, anlage).binden(2, jahr).binden(3, monat);
    return erste_blob(a);
}

void Berichtsablage::monatsergebnis_ablegen(int anlage, int jahr, int monat,
                                            std::string_view satz) {
    Transaktion t(db_);
    // Storing the same month again overwrites satz and keeps the one row.
    db_.anweisung(
           "INSERT INTO monatsergebnisse (anlage, jahr, monat, satz) VALUES (?1, ?2, ?3, ?4) "
           "ON CONFLICT (anlage, jahr, monat) DO UPDATE SET satz = excluded.satz")
        .binden(1, anlage)
        .binden(2, jahr)
        .binden(3, monat)
        .binden_blob(4, satz)
        .ausfuehren();
    t.bestaetigen();
}

std::optional<std::string> Berichtsablage::jahresstatistik(int anlage, int jahr) {
    auto a = db_.anweisung("SELECT satz FROM jahresstatistiken WHERE anlage = ?1 AND jahr = ?2");
    a.binden(1, anlage).binden(2, jahr);
    return erste_blob(a);
}

void Berichtsablage::jahresstatistik_ablegen(int anlage, int jahr, std::string_view satz) {
    Transaktion t(db_);
    db_.anweisung("INSERT INTO jahresstatistiken (anlage, jahr, satz) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT (anlage, jahr) DO UPDATE SET satz = excluded.satz")
        .binden(1, anlage)
        .binden(2, jahr)
        .binden_blob(3, satz)
        .ausfuehren();
    t.bestaetigen();
}

} // namespace tavona::server
