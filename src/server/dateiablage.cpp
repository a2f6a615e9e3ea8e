#include "server/dateiablage.h"

#include "server/auswahllisten.h"
#include "server/namen.h"

namespace tavona::server {

std::optional<std::string> Dateiablage::lesen(int anlage, std::string_view name) {
    auto a = db_.anweisung("SELECT inhalt FROM dateien WHERE anlage = ?1 AND schluessel = ?2");
    a.binden(1, anlage).binden_text(2, Grossschreibung(name));
    if (!a.schritt())
        return std::nullopt;
    return a.blob(0);
}

void Dateiablage::ablegen(int anlage, std::string_view name, std::string_view inhalt) {
    Transaktion t(db_);
    speichern(anlage, name, inhalt);
    if (const auto eintrag = Auswahlliste_fuer(name); eintrag && !eintrag->vorlage.empty()) {
        const std::string liste = lesen(anlage, eintrag->liste).value_or("");
        speichern(anlage, eintrag->liste, Auswahlliste_ergaenzen(liste, eintrag->vorlage));
    }
    t.bestaetigen();
}

void Dateiablage::speichern(int anlage, std::string_view name, std::string_view inhalt) {
    db_.anweisung("INSERT INTO dateien (anlage, schluessel, name, inhalt) VALUES (?1, ?2, ?3, ?4) "
                  "ON CONFLICT (anlage, schluessel) DO UPDATE "
                  "SET name = excluded.name, inhalt = excluded.inhalt")
        .binden(1, anlage)
        .binden_text(2, Grossschreibung(name))
        .binden_text(3, name)
        .binden_blob(4, inhalt)
        .ausfuehren();
}

} // namespace tavona::server
