/*
 * Wraps one received message for the command handlers. The plant number and the date are parsed
 * once, in the constructor. The shared refusals quote the offending header field after making it
 * readable.
 */
#include "server/anfrage.h"

#include "core/win1252.h"
#include "server/namen.h"

#include <cmath>

namespace tavona::server {
std::string Lesbar(std::string_view feld) {
    std::string text;
    // Bytes below 0x20 and DEL become '?' before the Windows-1252 to UTF-8 conversion, so they
    // cannot break a reply text or a log line.
    for (char c : feld)
        text += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return win1252_nach_utf8(text);
}

Anfrage::Anfrage(const net::Nachricht& n)
    : kopf(n.kopf), nutzlast(n.nutzlast), anlage(Anlagennummer(n.kopf.sAnlage)) {
    // When `sDatum` does not parse, `tag` and `datum` both stay empty.
    if (const auto d = Datum_lesen(n.kopf.sDatum)) {
        // The parsed value is floored to a whole day, so a fractional 45000.7 gives `tag` 45000.
        // `datum` is then decoded from that whole day, not from the raw value.
        tag = std::int64_t(std::floor(*d));
        datum = Datum_dekodieren(double(*tag));
    }
}

std::string Anfrage::text() const {
    return win1252_nach_utf8(kopf.sText);
}

std::optional<Anlage> Anlage_der_Anfrage(Dienste& d, const Anfrage& a) {
    // Plant 0 and an unparsable number both give nothing without asking the diary, so only plants
    // 1.. are looked up.
    if (!a.anlage || *a.anlage == 0)
        return std::nullopt;
    return d.tagebuch.anlage(*a.anlage);
}

Antwort Anlage_fehlt(const Anfrage& a) {
    return Antwort::nein("Die Anlage " + Lesbar(a.kopf.sAnlage) + " existiert nicht.");
}

Antwort Datum_ungueltig(const Anfrage& a) {
    return Antwort::fehler("Ungültiges Datum : " + Lesbar(a.kopf.sDatum));
}

Antwort Groesse_falsch(std::size_t ist, std::size_t soll) {
    return Antwort::fehler("Größe " + std::to_string(ist) + " statt " + std::to_string(soll) +
                           " Bytes !");
}

} // namespace tavona::server
