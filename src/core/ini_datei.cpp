/*
 * Keeps an INI file as a list of parsed lines and answers reads and writes against that list.
 * Every public access first calls aktualisieren, which rereads the whole file when its
 * modification time, size or presence differs from the recorded state. Section and key names are
 * stored folded (Windows-1252, upper case), so lookups compare folded names. A write edits the
 * line list, then speichern rewrites the entire file in Windows-1252 with CR LF and records the
 * new state, so the program's own write causes no reread.
 */
#include "core/ini_datei.h"

#include "core/dateien.h"
#include "core/grossbuchstaben.h"
#include "core/win1252.h"
#include "core/zahlen.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tavona {
namespace {

std::string trimmen(const std::string& s) {
    const auto anfang = s.find_first_not_of(" \t");
    if (anfang == std::string::npos)
        return {};
    const auto ende = s.find_last_not_of(" \t");
    return s.substr(anfang, ende - anfang + 1);
}

// A header is a trimmed line starting with '['. Its name ends at the first ']' and is trimmed, so
// "[ Anlage ] x" yields "Anlage". A '[' without ']' is no header.
std::optional<std::string> sektionsname(const std::string& zeile) {
    const std::string t = trimmen(zeile);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const auto ende = t.find(']');
    if (ende == std::string::npos)
        return std::nullopt;
    return trimmen(t.substr(1, ende - 1));
}

// Any line with '=' is a key unless its first non-blank character is ';'. The name is the trimmed
// text before the first '='.
std::optional<std::string> schluesselname(const std::string& zeile) {
    const auto gleich = zeile.find('=');
    if (gleich == std::string::npos || trimmen(zeile).front() == ';')
        return std::nullopt;
    return trimmen(zeile.substr(0, gleich));
}

// The name in the form names are compared in: Windows-1252, upper case.
std::string gefaltet(const std::string& name) {
    return Grossbuchstaben_1252(utf8_nach_win1252(name));
}

} // namespace

bool gleich_ohne_gross_klein(const std::string& a, const std::string& b) {
    return gefaltet(a) == gefaltet(b);
}

IniDatei::Zeile IniDatei::zerlegen(std::string text) {
    Zeile z;
    // Headers are tested first, so a line such as "[a]=b" is a section, not a key.
    if (const auto sektion = sektionsname(text)) {
        z.art = Zeile::Art::Sektion;
        z.name = gefaltet(*sektion);
    } else if (const auto schluessel = schluesselname(text)) {
        z.art = Zeile::Art::Schluessel;
        z.name = gefaltet(*schluessel);
    }
    z.text = std::move(text);
    return z;
}

IniDatei::IniDatei(std::filesystem::path pfad, Fehlerausgabe fehler)
    : pfad_(std::move(pfad)), fehler_(std::move(fehler)) {}

// vorhanden is true only when both the time and the size query succeed. A failed time query
// returns the default state.
IniDatei::Stand IniDatei::stand_lesen() const {
    std::error_code ec;
    Stand s;
    s.zeit = std::filesystem::last_write_time(pfad_, ec);
    if (ec)
        return {};
    s.groesse = std::filesystem::file_size(pfad_, ec);
    s.vorhanden = !ec;
    return s;
}

void IniDatei::aktualisieren() const {
    const Stand jetzt = stand_lesen();
    // Comparing time, size and presence notices a copy replaced by another program even when only
    // one of them changes. An unchanged file keeps the parsed lines.
    if (geladen_ && jetzt == stand_)
        return;
    zeilen_.clear();
    std::ifstream ein(pfad_, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    std::string zeile;
    std::istringstream zeilen(inhalt.str());
    while (std::getline(zeilen, zeile)) {
        // getline splits at LF only, so the CR of each CR LF line end is removed here before the
        // text is converted to UTF-8 and parsed.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen_.push_back(zerlegen(win1252_nach_utf8(zeile)));
    }
    stand_ = jetzt;
    geladen_ = true;
}

// Returns the first matching header, so keys under a later header of the same name are never found
// or written.
std::optional<std::size_t> IniDatei::finde_sektion(const std::string& sektion) const {
    const std::string name = gefaltet(sektion);
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        if (zeilen_[i].art == Zeile::Art::Sektion && zeilen_[i].name == name)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> IniDatei::finde_schluessel(std::size_t sektionszeile,
                                                      const std::string& schluessel) const {
    const std::string name = gefaltet(schluessel);
    // The search stops at the next header; among duplicate keys the first line wins.
    for (std::size_t i = sektionszeile + 1; i < zeilen_.size(); ++i) {
        if (zeilen_[i].art == Zeile::Art::Sektion)
            break;
        if (zeilen_[i].art == Zeile::Art::Schluessel && zeilen_[i].name == name)
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDatei::lese(const std::string& sektion,
                                          const std::string& schluessel) const {
    aktualisieren();
    const auto s = finde_sektion(sektion);
    if (!s)
        return std::nullopt;
    const auto k = finde_schluessel(*s, schluessel);
    if (!k)
        return std::nullopt;
    // The value is everything after the first '=', untrimmed: "Ort = Bonn" yields " Bonn".
    return zeilen_[*k].text.substr(zeilen_[*k].text.find('=') + 1);
}

bool IniDatei::hat(const std::string& sektion, const std::string& schluessel) const {
    return lese(sektion, schluessel).has_value();
}

std::string IniDatei::lese_text(const std::string& sektion, const std::string& schluessel,
                                const std::string& vorgabe) const {
    return lese(sektion, schluessel).value_or(vorgabe);
}

long long IniDatei::lese_ganzzahl(const std::string& sektion, const std::string& schluessel,
                                  long long vorgabe) const {
    const auto text = lese(sektion, schluessel);
    if (!text)
        return vorgabe;
    return Ganzzahl_umwandeln(*text).value_or(vorgabe);
}

bool IniDatei::lese_bool(const std::string& sektion, const std::string& schluessel,
                         bool vorgabe) const {
    // Goes through the integer reader, so "2" is true, "0" false, and text such as "ja" gives the
    // default.
    return lese_ganzzahl(sektion, schluessel, vorgabe ? 1 : 0) != 0;
}

double IniDatei::lese_dezimal(const std::string& sektion, const std::string& schluessel,
                              double vorgabe) const {
    const auto text = lese(sektion, schluessel);
    if (!text)
        return vorgabe;
    return Zahl_umwandeln(*text).value_or(vorgabe);
}

std::vector<std::string> IniDatei::schluessel(const std::string& sektion) const {
    aktualisieren();
    std::vector<std::string> namen;
    const auto s = finde_sektion(sektion);
    if (!s)
        return namen;
    std::vector<std::string> gesehen;
    // Names are de-duplicated by their folded form, while the returned text is the trimmed
    // spelling of the first occurrence; "ort" after "Ort" is skipped.
    for (std::size_t i = *s + 1; i < zeilen_.size() && zeilen_[i].art != Zeile::Art::Sektion; ++i) {
        const Zeile& z = zeilen_[i];
        if (z.art != Zeile::Art::Schluessel ||
            std::find(gesehen.begin(), gesehen.end(), z.name) != gesehen.end())
            continue;
        gesehen.push_back(z.name);
        namen.push_back(*schluesselname(z.text));
    }
    return namen;
}

bool IniDatei::schreibe(const std::string& sektion, const std::string& schluessel,
                        const std::string& wert) {
    aktualisieren();
    const std::string zeile = schluessel + "=" + wert;
    const auto s = finde_sektion(sektion);
    // A missing section is appended at the end together with its key, preceded by an empty line
    // unless the last line is already blank.
    if (!s) {
        if (!zeilen_.empty() && !trimmen(zeilen_.back().text).empty())
            zeilen_.push_back(zerlegen(""));
        zeilen_.push_back(zerlegen("[" + sektion + "]"));
        zeilen_.push_back(zerlegen(zeile));
    } else if (const auto k = finde_schluessel(*s, schluessel)) {
        // The key keeps its spelling in the file; only the value changes.
        std::string& text = zeilen_[*k].text;
        const std::string neu = text.substr(0, text.find('=') + 1) + wert;
        // An unchanged value returns true without touching the file.
        if (text == neu)
            return true;
        text = neu;
    } else {
        // A new key goes after the last non-empty line of its section.
        std::size_t nach = *s;
        // Trailing blank lines of the section are passed over, so the new key lands above them and
        // the spacing before the next header is kept.
        for (std::size_t i = *s + 1; i < zeilen_.size() && zeilen_[i].art != Zeile::Art::Sektion;
             ++i)
            if (!trimmen(zeilen_[i].text).empty())
                nach = i;
        zeilen_.insert(zeilen_.begin() + std::ptrdiff_t(nach + 1), zerlegen(zeile));
    }
    return speichern();
}

bool IniDatei::schreibe_ganzzahl(const std::string& sektion, const std::string& schluessel,
                                 long long wert) {
    return schreibe(sektion, schluessel, std::to_string(wert));
}

bool IniDatei::schreibe_bool(const std::string& sektion, const std::string& schluessel, bool wert) {
    return schreibe(sektion, schluessel, wert ? "1" : "0");
}

bool IniDatei::speichern() {
    const bool vorhanden = std::filesystem::exists(pfad_);
    // For an existing file, opening it for append (no truncation) checks that it can be written
    // before its content is replaced.
    if (vorhanden && !std::ofstream(pfad_, std::ios::binary | std::ios::app)) {
        melde_schreibfehler();
        return false;
    }
    std::string inhalt;
    for (const auto& zeile : zeilen_)
        inhalt += utf8_nach_win1252(zeile.text) + "\r\n";
    if (!Datei_ersetzen(pfad_, inhalt)) {
        melde_schreibfehler();
        return false;
    }
    stand_ = stand_lesen();
    return true;
}

// The change stays unwritten; the next access reads the file as it is on disk.
void IniDatei::melde_schreibfehler() {
    // Clearing geladen_ forces aktualisieren to reload even when the file's time and size still
    // match the recorded state.
    geladen_ = false;
    if (fehler_)
        fehler_("Einstellungsdatei " + pfad_.string() + " kann nicht geschrieben werden !");
}

} // namespace tavona
