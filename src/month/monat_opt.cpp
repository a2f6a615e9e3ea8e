/*
 * Parses, edits and stores the lines of the month overview's parameter list. Lines are kept as
 * UTF-8 strings in memory. `Monat_Opt_lesen` and `Monat_Opt_schreiben` convert to and from the
 * file's Windows-1252 bytes with CR LF endings, and the other helpers each work on a single line.
 */
#include "month/monat_opt.h"

#include "core/dateien.h"
#include "core/win1252.h"
#include "core/zahlen.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace tavona::monat {

const char* Typwort(int typ) {
    // Out-of-range types fall back to index 1, so 7 and -1 both give "Max.".
    static constexpr const char* kWorte[kZusatztypen] = {"Min.", "Max.", "Anz.", "Sum.", "Mit."};
    return typ >= 0 && typ < kZusatztypen ? kWorte[typ] : kWorte[1];
}

Zusatzparameter Zusatzzeile_zerlegen(std::string_view zeile) {
    Zusatzparameter p;
    const auto gleich = zeile.find('=');
    // The ";" is searched for only after "=". Without "=", the search starts at the beginning of
    // the line.
    const auto semikolon = zeile.find(';', gleich == std::string_view::npos ? 0 : gleich);
    if (gleich != std::string_view::npos) {
        const auto nummer = Ziffern_lesen(zeile.substr(0, gleich));
        // A number that cannot be read, or is above 253, gives index 0. "12=Temp;4" gives index
        // 12, name "Temp" (length 7-2-1 = 4) and type 4.
        p.Index = nummer && *nummer <= 253 ? int(*nummer) : 0;
        p.Name = std::string(zeile.substr(gleich + 1, semikolon == std::string_view::npos
                                                          ? std::string_view::npos
                                                          : semikolon - gleich - 1));
    }
    if (semikolon != std::string_view::npos) {
        const auto typ = Ziffern_lesen(zeile.substr(semikolon + 1));
        // Accepts 0..9 here, which is wider than the five known types; `Typ_der_Zeile` checks more
        // strictly.
        if (typ && *typ < 10)
            p.Typ = int(*typ);
    }
    return p;
}

std::string Zusatzzeile(int index, std::string_view name) {
    return std::to_string(index) + "=" + std::string(name);
}

std::string Typ_setzen(std::string zeile, int typ) {
    const auto semikolon = zeile.find(';');
    // Erases the ";" and at most four following characters. "12=Temp;4" with type 2 becomes
    // "12=Temp;2".
    if (semikolon != std::string::npos)
        zeile.erase(semikolon, 5);
    return zeile + ";" + std::to_string(typ);
}

std::optional<int> Typ_der_Zeile(std::string_view zeile) {
    const auto semikolon = zeile.find(';');
    if (semikolon == std::string_view::npos)
        return std::nullopt;
    const auto typ = Ziffern_lesen(zeile.substr(semikolon + 1));
    if (!typ || *typ >= unsigned(kZusatztypen))
        return std::nullopt;
    return int(*typ);
}

std::vector<std::string> Monat_Opt_lesen(std::string_view inhalt) {
    std::vector<std::string> zeilen;
    // The text is converted first, so lines are split on UTF-8 text. LF and CR LF endings are both
    // handled, and blank lines are dropped so they never become empty parameters.
    const std::string text = win1252_nach_utf8(inhalt);
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        auto ende = text.find('\n', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        std::string zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (!zeile.empty())
            zeilen.push_back(std::move(zeile));
        // After a last line without LF, `anfang` passes the size and ends the loop.
        anfang = ende + 1;
    }
    return zeilen;
}

std::string Monat_Opt_schreiben(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const auto& zeile : zeilen)
        text += zeile + "\r\n";
    // Every line gets CR LF, including the last one.
    return utf8_nach_win1252(text);
}

std::optional<std::vector<std::string>> Monat_Opt_laden(const std::filesystem::path& verzeichnis) {
    std::ifstream ein(Datei_im_Verzeichnis(verzeichnis, kMonatOptDatei), std::ios::binary);
    if (!ein)
        return std::nullopt;
    // The whole file is read as bytes. A file that opens but is empty yields an empty list, not
    // nothing.
    const std::string inhalt{std::istreambuf_iterator<char>(ein), {}};
    return Monat_Opt_lesen(inhalt);
}

bool Monat_Opt_speichern(const std::filesystem::path& verzeichnis,
                         const std::vector<std::string>& zeilen) {
    const auto pfad = Datei_im_Verzeichnis(verzeichnis, kMonatOptDatei);
    // Removing a file that does not exist sets no error, so an empty list succeeds in a folder
    // without the file.
    if (zeilen.empty()) {
        std::error_code ec;
        std::filesystem::remove(pfad, ec);
        return !ec;
    }
    return Datei_ersetzen(pfad, Monat_Opt_schreiben(zeilen));
}

std::optional<std::string> Zusatzliste_pruefen(const std::vector<std::string>& zeilen) {
    // Only the presence of ";" is checked, not whether a valid type digit follows it.
    for (const auto& zeile : zeilen)
        if (zeile.find(';') == std::string::npos)
            return "Einer der Parameter hat keinen Typ (min/max/mit/sum/anz) !";
    return std::nullopt;
}

} // namespace tavona::monat
