/*
 * Keeps the diary's users in the benutzer table, with names stored and looked up upper-cased
 * through Grossschreibung. Passwords are kept only as a check value derived from their upper-cased
 * Windows-1252 form. pruefen reads the row through anmeldedaten and compares. Each write runs in
 * its own transaction and returns whether a row was affected.
 */
#include "server/benutzerverwaltung.h"

#include "core/win1252.h"
#include "server/kennwort.h"
#include "server/namen.h"

namespace tavona::server {

std::string Kennwort_gross(std::string_view kennwort) {
    // Upper-cases through UTF-8 so that Grossschreibung sees whole characters rather than single
    // bytes, then returns to the wire encoding: "geheim" becomes "GEHEIM".
    return utf8_nach_win1252(Grossschreibung(win1252_nach_utf8(kennwort)));
}

std::optional<int> Benutzerverwaltung::pruefen(std::string_view name, std::string_view kennwort) {
    const auto daten = anmeldedaten(name);
    // Kennwort_passt runs before the name is judged, against Kennwort_attrappe when the name is
    // unknown, so both paths do the comparison.
    const bool passt =
        Kennwort_passt(Kennwort_gross(kennwort), daten ? daten->pruefwert : Kennwort_attrappe());
    if (!daten || !passt)
        return std::nullopt;
    return daten->stufe;
}

std::optional<Anmeldedaten> Benutzerverwaltung::anmeldedaten(std::string_view name) {
    auto a = db_.anweisung("SELECT salz, schluessel, runden, stufe FROM benutzer WHERE name = ?1");
    a.binden_text(1, Grossschreibung(name));
    if (!a.schritt())
        return std::nullopt;
    // The first three columns form the check value in the order salt, key, rounds; the fourth is
    // the level.
    return Anmeldedaten{{a.blob(0), a.blob(1), int(a.ganzzahl(2))}, int(a.ganzzahl(3))};
}

bool Benutzerverwaltung::anlegen(std::string_view name, std::string_view kennwort, int stufe) {
    // The value is derived before the transaction opens, so the transaction covers only the
    // insert.
    const Kennwortpruefwert wert = Kennwort_ableiten(Kennwort_gross(kennwort));
    Transaktion t(db_);
    auto a = db_.anweisung("INSERT INTO benutzer (name, salz, schluessel, runden, stufe) "
                           "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO NOTHING");
    // ON CONFLICT DO NOTHING leaves an existing user untouched and reports zero rows, which
    // becomes false.
    const bool neu = a.binden_text(1, Grossschreibung(name))
                         .binden_blob(2, wert.salz)
                         .binden_blob(3, wert.schluessel)
                         .binden(4, wert.runden)
                         .binden(5, stufe)
                         .ausfuehren() > 0;
    t.bestaetigen();
    return neu;
}

bool Benutzerverwaltung::kennwort_setzen(std::string_view name, std::string_view kennwort) {
    return pruefwert_setzen(name, Kennwort_ableiten(Kennwort_gross(kennwort)));
}

bool Benutzerverwaltung::pruefwert_setzen(std::string_view name, const Kennwortpruefwert& wert) {
    Transaktion t(db_);
    const bool gefunden =
        db_.anweisung("UPDATE benutzer SET salz = ?2, schluessel = ?3, runden = ?4 WHERE name = ?1")
            .binden_text(1, Grossschreibung(name))
            .binden_blob(2, wert.salz)
            .binden_blob(3, wert.schluessel)
            .binden(4, wert.runden)
            .ausfuehren() > 0;
    t.bestaetigen();
    return gefunden;
}

bool Benutzerverwaltung::loeschen(std::string_view name) {
    Transaktion t(db_);
    const bool gefunden = db_.anweisung("DELETE FROM benutzer WHERE name = ?1")
                              .binden_text(1, Grossschreibung(name))
                              .ausfuehren() > 0;
    t.bestaetigen();
    return gefunden;
}

std::vector<Benutzer> Benutzerverwaltung::alle() {
    auto a = db_.anweisung("SELECT name, stufe FROM benutzer ORDER BY name");
    std::vector<Benutzer> liste;
    while (a.schritt())
        liste.push_back({a.text(0), int(a.ganzzahl(1))});
    return liste;
}

} // namespace tavona::server
