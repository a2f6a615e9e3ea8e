/*
 * Parses CSV text. The bytes become UTF-8: a BOM is dropped, valid UTF-8 is kept and anything else
 * is converted from Windows-1252. The text is split into lines, and the first non-blank line is
 * the header. Its first ";" or tab outside quotes is the separator for every line. Blank lines are
 * skipped, but each data row keeps its 1-based line number in the file.
 */
#include "server/importdatei_csv.h"

#include "core/win1252.h"

namespace tavona::server {
namespace {

bool ist_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes; C0, C1, F5 and higher and stray
        // continuation bytes give -1.
        const int folge = c < 0x80                ? 0
                          : c >= 0xC2 && c < 0xE0 ? 1
                          : c >= 0xE0 && c < 0xF0 ? 2
                          : c >= 0xF0 && c < 0xF5 ? 3
                                                  : -1;
        // A sequence cut off by the end of the text also fails.
        if (folge < 0 || i + std::size_t(folge) >= s.size())
            return false;
        for (int k = 0; k < folge; ++k)
            if ((static_cast<unsigned char>(s[++i]) >> 6) != 2)
                return false;
    }
    return true;
}

std::vector<std::string_view> zeilen(std::string_view text) {
    std::vector<std::string_view> liste;
    while (!text.empty()) {
        const auto ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        // Both CR LF and LF end a line; a final newline adds no empty line, because the loop stops
        // when the text is empty.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        liste.push_back(zeile);
        if (ende == std::string_view::npos)
            break;
        text.remove_prefix(ende + 1);
    }
    return liste;
}

// Cells of one line; a quoted cell keeps separators, "" inside reads as ".
std::vector<std::string> zellen(std::string_view zeile, char trenner) {
    // Starts with one empty cell, so an empty line gives one cell and "a;" gives two.
    std::vector<std::string> liste(1);
    bool in_anfuehrung = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (in_anfuehrung) {
            if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"')
                liste.back() += zeile[++i];
            else if (c == '"')
                in_anfuehrung = false;
            else
                liste.back() += c;
        } else if (c == '"' && liste.back().empty()) {
            in_anfuehrung = true;
        } else if (c == trenner) {
            liste.emplace_back();
        } else {
            liste.back() += c;
        }
    }
    return liste;
}

// The first ";" or tab outside quotes.
char Trennzeichen(std::string_view kopf) {
    bool in_anfuehrung = false;
    for (const char c : kopf) {
        if (c == '"')
            in_anfuehrung = !in_anfuehrung;
        else if (!in_anfuehrung && (c == ';' || c == '\t'))
            return c;
    }
    // No separator found; Csv_lesen refuses the file.
    return '\0';
}

bool leer(std::string_view zeile) {
    // A line of only blanks, tabs and semicolons counts as empty.
    return zeile.find_first_not_of(" \t;") == std::string_view::npos;
}

} // namespace

std::string Text_als_utf8(std::string_view bytes) {
    // A UTF-8 BOM is taken as proof of UTF-8; the rest is not checked.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    return ist_utf8(bytes) ? std::string(bytes) : win1252_nach_utf8(bytes);
}

Importtabelle Csv_lesen(std::string_view bytes) {
    const std::string text = Text_als_utf8(bytes);
    const auto liste = zeilen(text);
    std::size_t erste = 0;
    while (erste < liste.size() && leer(liste[erste]))
        ++erste;
    if (erste == liste.size())
        throw Importfehler("Die Datei enthält keine Kopfzeile.");
    const std::string_view kopf = liste[erste];
    const char trenner = Trennzeichen(kopf);
    if (!trenner)
        throw Importfehler("Die Kopfzeile hat kein Trennzeichen (\";\" oder Tabulator).");
    Importtabelle t;
    t.kopf = zellen(kopf, trenner);
    for (std::size_t i = erste + 1; i < liste.size(); ++i)
        if (!leer(liste[i]))
            t.zeilen.push_back({int(i + 1), zellen(liste[i], trenner)});
    return t;
}

} // namespace tavona::server
