/*
 * Converts rights records between their 32-byte file form and Rechteeintrag, and builds the
 * default rights file. It also decides whether a session's level may use a right, running the
 * log-on dialog first when nobody is logged on.
 */
#include "core/rechte.h"

#include "core/bytes.h"
#include "core/dialoge.h"
#include "core/sitzung.h"
#include "core/win1252.h"

namespace tavona {

std::optional<Rechteeintrag> Rechteeintrag::lesen(std::string_view bytes) {
    if (bytes.size() != kBytes)
        return std::nullopt;
    Rechteeintrag e;
    // The name is read with lese_kurzstring from the first 30 bytes and converted from
    // Windows-1252 to UTF-8.
    e.Name = win1252_nach_utf8(lese_kurzstring(bytes.data(), kNamenslaenge));
    // The level is the last byte, index 31.
    e.Stufe = static_cast<std::uint8_t>(bytes[kBytes - 1]);
    return e;
}

std::string Rechteeintrag::schreiben() const {
    // Zero-filled, so every byte not written by the name or the level is 0.
    std::string satz(kBytes, '\0');
    schreibe_kurzstring(satz.data(), kNamenslaenge, utf8_nach_win1252(Name));
    satz[kBytes - 1] = char(Stufe);
    return satz;
}

std::vector<Rechteeintrag> Standardrechte() {
    std::vector<Rechteeintrag> rechte = {
        {"Monatsprotokoll speichern", 1},
        {"Jahresbericht speichern", 1},
        {"Grenzwerte ändern", 1},
        {"Monatsprotokoll einstellen", 2},
        {"Parameter-Indizes einstellen", 1},
        {"Messwerte eingeben", 3},
        {"Schnelleingabe", 3},
        {"AQS-Werte eingeben", 3},
        {"Mit externen Servern verbinden", 1},
        {"Online-Daten abrufen", 2},
    };
    // Pads with default entries, each with an empty name and level 0, up to 20 records.
    rechte.resize(Rechtetabelle::kAnzahl);
    return rechte;
}

std::string Rechtedatei_schreiben(const std::vector<Rechteeintrag>& eintraege) {
    std::string datei;
    for (const auto& e : eintraege)
        datei += e.schreiben();
    return datei;
}

void Rechtetabelle::alle_Stufen(std::uint8_t stufe) {
    for (auto& e : eintraege_)
        e.Stufe = stufe;
}

bool Rechtetabelle::erlaubt(Recht recht, int rechtestufe) const {
    // A smaller number ranks higher: session level 1 passes a right of level 2, while level 3 does
    // not. A right of level 0 refuses every level from 1 up.
    return rechtestufe <= (*this)[int(recht)].Stufe;
}

bool Recht_pruefen(Recht recht, const Rechtetabelle& rechte, const Sitzung& sitzung,
                   Dialoge& dialoge) {
    if (rechte.erlaubt(recht, sitzung.Rechtestufe))
        return true;
    dialoge.meldung("Sie haben keine ausreichenden Rechte !");
    return false;
}

bool Recht_anfordern(Recht recht, const Rechtetabelle& rechte, const Sitzung& sitzung,
                     Dialoge& dialoge, const std::function<void()>& Anmeldedialog) {
    if (!sitzung.angemeldet) {
        Anmeldedialog();
        // Only a refused log-on ends here without a message. A cancelled dialog falls through to
        // the rights check with the session as it stands.
        if (!sitzung.angemeldet && sitzung.Anmeldung_abgelehnt)
            return false;
    }
    return Recht_pruefen(recht, rechte, sitzung, dialoge);
}

} // namespace tavona
