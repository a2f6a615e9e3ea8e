/*
 * Decodes and encodes one 178-byte XNAM32.TVW record at fixed offsets. Integers and doubles go
 * little-endian through lese_le and schreibe_le, texts through the short-text helpers, and the
 * flag, digits, decimals and options as single bytes. lesen rejects any other length, and
 * schreiben starts from zeros.
 */
#include "catalogue/katalogsatz.h"

#include "catalogue/kurztext.h"
#include "core/bytes.h"

namespace tavona::katalog {
namespace {

// The name starts at 4 and takes 31 bytes, so the unit follows at 35. The three headings start at
// 44, 55 and 66, and the four doubles take 8 bytes each from 88.
constexpr std::size_t kIndex = 0, kGruppe = 2, kName = 4, kEinheit = 35, kKopftext = 44,
                      kEingabe_unten = 88, kEingabe_oben = 96, kWarnung_unten = 104,
                      kWarnung_oben = 112, kFehlwerte = 120, kStellen = 121, kDezimalen = 122,
                      kOptionen = 123, kFormel = 126;
constexpr std::size_t kNamelaenge = 30, kEinheitlaenge = 8, kKopftextlaenge = 10,
                      kFormellaenge = 50;

} // namespace

std::optional<Katalogsatz> Katalogsatz::lesen(std::string_view bytes) {
    if (bytes.size() != kBytes)
        return std::nullopt;
    const char* p = bytes.data();
    Katalogsatz s;
    s.Index = lese_le<std::uint16_t>(p + kIndex);
    // Gruppe is signed, so a stored negative group comes through here and is rejected later by
    // Katalog::aufnehmen.
    s.Gruppe = lese_le<std::int16_t>(p + kGruppe);
    s.Name = lese_kurztext(p + kName, kNamelaenge);
    s.Einheit = lese_kurztext(p + kEinheit, kEinheitlaenge);
    for (std::size_t i = 0; i < s.Kopftexte.size(); ++i)
        s.Kopftexte[i] = lese_kurztext(p + kKopftext + i * (kKopftextlaenge + 1), kKopftextlaenge);
    s.Eingabe_unten = lese_le<double>(p + kEingabe_unten);
    s.Eingabe_oben = lese_le<double>(p + kEingabe_oben);
    s.Warnung_unten = lese_le<double>(p + kWarnung_unten);
    s.Warnung_oben = lese_le<double>(p + kWarnung_oben);
    // Only byte value 1 sets the flag; any other value reads as false.
    s.mit_Fehlwerten = p[kFehlwerte] == 1;
    // The uint8_t cast keeps bytes above 127 positive where char is signed.
    s.Stellen = std::uint8_t(p[kStellen]);
    s.Dezimalen = std::uint8_t(p[kDezimalen]);
    s.Berichtsoptionen = std::uint8_t(p[kOptionen]);
    s.Formel = lese_kurztext(p + kFormel, kFormellaenge);
    return s;
}

std::string Katalogsatz::schreiben() const {
    std::string bytes(kBytes, '\0');
    char* p = bytes.data();
    schreibe_le(p + kIndex, Index);
    schreibe_le(p + kGruppe, Gruppe);
    schreibe_kurztext(p + kName, kNamelaenge, Name);
    schreibe_kurztext(p + kEinheit, kEinheitlaenge, Einheit);
    for (std::size_t i = 0; i < Kopftexte.size(); ++i)
        schreibe_kurztext(p + kKopftext + i * (kKopftextlaenge + 1), kKopftextlaenge, Kopftexte[i]);
    schreibe_le(p + kEingabe_unten, Eingabe_unten);
    schreibe_le(p + kEingabe_oben, Eingabe_oben);
    schreibe_le(p + kWarnung_unten, Warnung_unten);
    schreibe_le(p + kWarnung_oben, Warnung_oben);
    p[kFehlwerte] = mit_Fehlwerten ? 1 : 0;
    p[kStellen] = char(Stellen);
    p[kDezimalen] = char(Dezimalen);
    p[kOptionen] = char(Berichtsoptionen);
    schreibe_kurztext(p + kFormel, kFormellaenge, Formel);
    return bytes;
}

} // namespace tavona::katalog
