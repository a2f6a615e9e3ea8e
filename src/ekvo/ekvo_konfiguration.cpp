/*
 * Reads and writes the report configuration as a binary list and checks it against the catalogue.
 * The file holds a start byte, 500 tagged texts in field order (all 100 names, then all 100 main
 * indices, and so on) and an end byte. Leser walks the bytes with bounds checks, Text_lesen and
 * Text_schreiben handle the four text forms, and Hat_Feld decides which of the 500 places carry
 * real texts. EKVO_laden and EKVO_speichern wrap reading and writing with messages, and saving
 * also rejects reserved indices.
 */
#include "ekvo/ekvo_konfiguration.h"

#include "catalogue/katalog.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/win1252.h"
#include "core/zahlen.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace tavona::ekvo {
namespace {

constexpr std::uint8_t kListenanfang = 1;
constexpr std::uint8_t kListenende = 0;
constexpr std::uint8_t kKurzAscii = 6;
constexpr std::uint8_t kLangAscii = 12;
constexpr std::uint8_t kUtf8 = 20;
constexpr std::uint8_t kUtf16 = 18;

// Inclusive at both ends.
bool zwischen(int e, int von, int bis) {
    return e >= von && e <= bis;
}
bool Messwert(int e) {
    return zwischen(e, 1, 24);
}
bool Betrieb(int e) {
    return zwischen(e, 49, 54);
}
bool Zusatzstoff(int e) {
    return zwischen(e, 61, 65);
}
bool Abfall(int e) {
    return zwischen(e, 71, 82);
}

// A byte that utf8_dekodieren rejects is mapped alone through zeichen_von_byte, and the scan moves
// one byte on. Code points from 0x10000 become a surrogate pair: U+1F600 minus 0x10000 is 0xF600,
// giving 0xD83D and 0xDE00.
std::vector<char16_t> utf16_von(const std::string& utf8) {
    std::vector<char16_t> aus;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t n = utf8_dekodieren(utf8, i, c);
        if (n == 0) {
            c = zeichen_von_byte(static_cast<unsigned char>(utf8[i]));
            ++i;
        } else
            i += n;
        if (c >= 0x10000) {
            c -= 0x10000;
            aus.push_back(char16_t(0xD800 + (c >> 10)));
            aus.push_back(char16_t(0xDC00 + (c & 0x3FF)));
        } else
            aus.push_back(char16_t(c));
    }
    return aus;
}

std::string utf8_von(const std::vector<char16_t>& einheiten) {
    std::string aus;
    for (std::size_t i = 0; i < einheiten.size(); ++i) {
        char32_t c = einheiten[i];
        // A pair is joined only when a high unit is directly followed by a low one; any other unit
        // goes to utf8_anhaengen by itself.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < einheiten.size() && einheiten[i + 1] >= 0xDC00 &&
            einheiten[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (einheiten[++i] - 0xDC00);
        utf8_anhaengen(aus, c);
    }
    return aus;
}

// Least significant byte first, so 300 is written as 2C 01 00 00.
void u32_anhaengen(std::string& aus, std::uint32_t n) {
    for (int i = 0; i < 4; ++i)
        aus.push_back(char((n >> (8 * i)) & 0xFF));
}

// The shortest of the four forms that holds the text.
void Text_schreiben(std::string& aus, const std::string& text) {
    // ASCII up to 255 bytes gets a one-byte length and longer ASCII a four-byte length. Other text
    // is stored as UTF-8 when its byte count is below twice its UTF-16 unit count, and otherwise
    // as UTF-16 units, low byte first. "Klärschlamm" has 12 bytes against 11 units, and 12 < 22
    // picks UTF-8.
    const auto einheiten = utf16_von(text);
    bool ascii = true;
    for (const char16_t c : einheiten)
        ascii = ascii && c < 128;
    if (ascii && text.size() <= 255) {
        aus.push_back(char(kKurzAscii));
        aus.push_back(char(text.size()));
        aus += text;
    } else if (ascii) {
        aus.push_back(char(kLangAscii));
        u32_anhaengen(aus, std::uint32_t(text.size()));
        aus += text;
    } else if (text.size() < 2 * einheiten.size()) {
        aus.push_back(char(kUtf8));
        u32_anhaengen(aus, std::uint32_t(text.size()));
        aus += text;
    } else {
        aus.push_back(char(kUtf16));
        u32_anhaengen(aus, std::uint32_t(einheiten.size()));
        for (const char16_t c : einheiten) {
            aus.push_back(char(c & 0xFF));
            aus.push_back(char(c >> 8));
        }
    }
}

// Reads little-endian fields from a view it does not own, so the bytes must stay alive while it is
// used.
class Leser {
public:
    explicit Leser(std::string_view b) : b_(b) {}

    std::uint8_t byte() {
        brauche(1);
        return static_cast<std::uint8_t>(b_[pos_++]);
    }
    std::uint32_t u32() {
        brauche(4);
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i)
            n |= std::uint32_t(static_cast<std::uint8_t>(b_[pos_ + std::size_t(i)])) << (8 * i);
        pos_ += 4;
        return n;
    }
    std::string_view bytes(std::uint64_t n) {
        brauche(n);
        const auto s = b_.substr(pos_, std::size_t(n));
        pos_ += std::size_t(n);
        return s;
    }
    bool am_Ende() const { return pos_ == b_.size(); }
    std::size_t pos() const { return pos_; }

private:
    // pos_ never passes the size, so the subtraction cannot wrap; any read past the end throws
    // with the current byte position.
    void brauche(std::uint64_t n) const {
        if (n > b_.size() - pos_)
            throw EKVO_Dateifehler("Länge über das Dateiende hinaus bei Byte " +
                                   std::to_string(pos_));
    }
    std::string_view b_;
    std::size_t pos_ = 0;
};

std::string Text_lesen(Leser& l, std::uint8_t art) {
    // The caller has already read the tag byte, so the text starts one byte back; that position is
    // used only in the error text.
    const std::size_t anfang = l.pos() - 1;
    switch (art) {
    case kKurzAscii:
        return std::string(l.bytes(l.byte()));
    case kLangAscii:
    case kUtf8:
        return std::string(l.bytes(l.u32()));
    case kUtf16: {
        // The unit count is widened before doubling, so a large count cannot wrap; a count beyond
        // the data throws in bytes.
        const auto roh = l.bytes(std::uint64_t(l.u32()) * 2);
        std::vector<char16_t> e(roh.size() / 2);
        for (std::size_t i = 0; i < e.size(); ++i)
            e[i] = char16_t(static_cast<std::uint8_t>(roh[2 * i]) |
                            static_cast<std::uint8_t>(roh[2 * i + 1]) << 8);
        return utf8_von(e);
    }
    default:
        throw EKVO_Dateifehler("unbekannte Kennung " + std::to_string(art) + " bei Byte " +
                               std::to_string(anfang));
    }
}

// Entries 13..24 reuse this list through (e - 1) % 12, so entry 14 is named "CSB" like entry 2.
const std::array<const char*, 12> kMessnamen = {"BSB5", "CSB", "NH4-N", "N-Ges", "P-Ges", "TKN",
                                                "AOX",  "Hg",  "Cd",    "",      "",      ""};
const std::array<const char*, 6> kBetriebsnamen = {"Stromverbrauch incl. Heizung",
                                                   "davon Strom aus Eigenerzeugung",
                                                   "Heizölverbrauch",
                                                   "Erdgasverbrauch",
                                                   "Klärgasanfall",
                                                   "Klärgasverbrauch"};
const std::array<const char*, 5> kZusatznamen = {"Kalk", "Eisen, Aluminium",
                                                 "sonst. anorgan. Stoffe", "organische Stoffe", ""};
const std::array<const char*, 12> kAbfallnamen = {"Rechengut nass",
                                                  "Rechengut gepresst",
                                                  "Sandfanggut",
                                                  "Klärschlamm",
                                                  "Altöl",
                                                  "Annahme Klärschlamm v. anderen Anlagen",
                                                  "Annahme Fäkalschlamm",
                                                  "Annahme Sickerwasser",
                                                  "Annahme Rückstände aus Kanalreingung",
                                                  "Annahme Fettabscheiderückstände",
                                                  "Annahme Reststoffe aus Nahrungsmittelind.",
                                                  "Annahme Reststoffe aus anderen Bereichen"};

std::string Vorgabename(int e) {
    if (Messwert(e))
        return kMessnamen[std::size_t((e - 1) % 12)];
    if (Betrieb(e))
        return kBetriebsnamen[std::size_t(e - 49)];
    if (Zusatzstoff(e))
        return kZusatznamen[std::size_t(e - 61)];
    if (Abfall(e))
        return kAbfallnamen[std::size_t(e - 71)];
    return "";
}

// Any entry above 70 gets the third group.
std::string Gruppe(int e) {
    if (e <= 48)
        return "Zulauf / Ablauf ";
    if (e <= 70)
        return "Betrieb / Verbr. ";
    return "Abfäl. / Behandl. ";
}

// Index 0 means unset and is never reported as missing.
bool fehlt_im_Katalog(int index, const katalog::Katalog& katalog) {
    return index > 0 && !katalog.enthaelt(index);
}

} // namespace

// Entries 25..48, 55..60, 66..70 and 83..100 have no field at all.
bool Hat_Feld(Feld feld, int e) {
    const bool benutzt = Messwert(e) || Betrieb(e) || Zusatzstoff(e) || Abfall(e);
    switch (feld) {
    case Feld::Name:
    case Feld::Index:
        return benutzt;
    case Feld::Wahl:
        return Messwert(e) || Abfall(e);
    case Feld::Index2:
        return Messwert(e) || Zusatzstoff(e) || Abfall(e);
    case Feld::Index3:
        return Abfall(e);
    }
    return false;
}

// Built once on first call and shared by every caller.
const std::vector<std::string>& Analysearten() {
    static const std::vector<std::string> arten = {"DIN", "v.V.", "Moni."};
    return arten;
}

const std::vector<std::string>& Entsorgungswege() {
    static const std::vector<std::string> wege = {"1.0 Deponie",
                                                  "2.0 Verbrennung",
                                                  "3.0 Landwirtschaft",
                                                  "3.1 Kompostierung",
                                                  "3.2 Garten/Landschaftsbau",
                                                  "3.3 Rekultivierung",
                                                  "3.4 Erdwerke",
                                                  "4.0 Wasserpfad",
                                                  "4.1 Schlammpfad",
                                                  "5.0 Sonstiges"};
    return wege;
}

// Only 1..99999 counts: "250" gives 250, while "0", "-3", "100000" and text that is no number give
// 0.
int EKVO_Konfiguration::index(Feld f, int eintrag) const {
    const auto n = Ganzzahl_umwandeln(text(f, eintrag));
    return n && *n > 0 && *n < 100000 ? int(*n) : 0;
}

// The Wahl field stays empty, and index fields get "0" only where the dialog shows one.
EKVO_Konfiguration EKVO_Vorgaben() {
    EKVO_Konfiguration k;
    for (int e = 1; e <= kEintraege; ++e) {
        k.text(Feld::Name, e) = Vorgabename(e);
        for (Feld f : {Feld::Index, Feld::Index2, Feld::Index3})
            if (Hat_Feld(f, e))
                k.text(f, e) = "0";
    }
    return k;
}

EKVO_Konfiguration EKVO_lesen(std::string_view bytes) {
    Leser l(bytes);
    if (l.byte() != kListenanfang)
        throw EKVO_Dateifehler("kein Listenanfang");
    // Starting from the start values keeps fields without a control at their defaults, while all
    // 500 texts are still read to stay in step with the file.
    EKVO_Konfiguration k = EKVO_Vorgaben();
    for (int f = 0; f < kFelder; ++f)
        for (int e = 1; e <= kEintraege; ++e) {
            const auto art = l.byte();
            // The count in the message is the number of texts read before the end tag; an end tag
            // at field 1, entry 5 reports 104.
            if (art == kListenende)
                throw EKVO_Dateifehler("nur " + std::to_string(f * kEintraege + e - 1) +
                                       " von 500 Texten");
            std::string text = Text_lesen(l, art);
            const Feld feld = Feld(f);
            if (!Hat_Feld(feld, e))
                continue;
            if ((feld == Feld::Index2 || feld == Feld::Index3) && text == kOhneFeld)
                text = "0";
            k.text(feld, e) = std::move(text);
        }
    // Exactly one end tag, followed by no further byte.
    if (l.byte() != kListenende || !l.am_Ende())
        throw EKVO_Dateifehler("mehr als 500 Texte oder kein Listenende");
    return k;
}

std::string EKVO_schreiben(const EKVO_Konfiguration& k) {
    // Field-major, the order EKVO_lesen expects.
    std::string aus(1, char(kListenanfang));
    for (int f = 0; f < kFelder; ++f)
        for (int e = 1; e <= kEintraege; ++e)
            Text_schreiben(aus, Hat_Feld(Feld(f), e) ? k.text(Feld(f), e) : kOhneFeld);
    aus.push_back(char(kListenende));
    return aus;
}

EKVO_Ladung EKVO_laden(const std::filesystem::path& datei, Dialoge& dialoge, Protokoll& protokoll) {
    EKVO_Ladung ladung;
    // A file that cannot be opened gives the start values, with vorhanden false and no message.
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return ladung;
    const std::string bytes{std::istreambuf_iterator<char>(ein), {}};
    try {
        // If EKVO_lesen throws, no assignment happens, so the start values stay and vorhanden
        // stays false.
        ladung.konfiguration = EKVO_lesen(bytes);
        ladung.vorhanden = true;
    } catch (const EKVO_Dateifehler& f) {
        protokoll.InfoMeldung(datei.filename().string() + " ist beschädigt: " + f.what());
        dialoge.meldung(kLadefehler);
    }
    return ladung;
}

std::vector<std::string> Fehlende_Indizes(const EKVO_Konfiguration& k,
                                          const katalog::Katalog& katalog) {
    std::vector<std::string> liste;
    for (int e = 1; e <= kEintraege; ++e)
        if (Hat_Feld(Feld::Index, e) && fehlt_im_Katalog(k.index(Feld::Index, e), katalog))
            liste.push_back(Gruppe(e) + ", Index : " + k.text(Feld::Index, e));
    return liste;
}

bool EKVO_speichern(EKVO_Konfiguration& k, const katalog::Katalog& katalog, bool auf_null,
                    const std::filesystem::path& datei, Dialoge& dialoge) {
    // Changes go to a copy, and k is replaced only after the file is written, so a rejected or
    // failed save leaves the dialog's values as they were.
    EKVO_Konfiguration neu = k;
    for (int e = 1; e <= kEintraege; ++e) {
        if (!Hat_Feld(Feld::Index, e))
            continue;
        const int index = k.index(Feld::Index, e);
        if (auf_null && fehlt_im_Katalog(index, katalog))
            neu.text(Feld::Index, e) = "0";
        // The reserved test reads the index from k, before any reset to "0".
        if (katalog::ist_reserviert(index)) {
            dialoge.meldung("Indizes 181..189 sind reserviert !");
            return false;
        }
    }
    if (!Datei_ersetzen(datei, EKVO_schreiben(neu))) {
        dialoge.meldung("Die Datei " + datei.filename().string() +
                        " konnte nicht geschrieben werden !");
        return false;
    }
    k = std::move(neu);
    return true;
}

std::vector<std::string> EKVO_Liste(const EKVO_Konfiguration& k) {
    std::vector<std::string> zeilen;
    for (int e = 1; e <= kEintraege; ++e) {
        // Four fields follow the name, with "$n" where no control exists; entry 49 with its start
        // values reads "->Stromverbrauch incl. Heizung 0 $n $n $n".
        std::string z = "->" + k.text(Feld::Name, e);
        for (Feld f : {Feld::Index, Feld::Wahl, Feld::Index2, Feld::Index3})
            z += " " + (Hat_Feld(f, e) ? k.text(f, e) : std::string(kOhneFeld));
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

} // namespace tavona::ekvo
