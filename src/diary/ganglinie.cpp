/*
 * Converts hydrograph series between file bytes and Ganglinie, and typed field texts into Gangwert
 * fields. Reading takes the bytes line by line, removes CR, converts each line from Windows-1252
 * and trims it. Value lines go through Wertzeile_lesen, which hands each column to
 * Gangfeld_setzen; the same field readers and messages serve a single typed cell. Writing builds
 * the header and value lines with the matching *_als_Text functions and converts the whole text to
 * Windows-1252 once at the end.
 */
#include "diary/ganglinie.h"

#include "catalogue/dateiinhalt.h"
#include "core/dateien.h"
#include "core/kalender.h"
#include "core/tagessatz.h"
#include "core/win1252.h"
#include "core/zahlen.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace tavona::tagebuch {
namespace {

// Matched case-insensitively at the start of a trimmed line, so "#name=" counts too; both start
// with "#" and are tested before the comment rule.
constexpr std::string_view kName = "#Name=";
constexpr std::string_view kEinheit = "#Einheit=";

std::string_view ohne_Leerzeichen(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool beginnt_mit(std::string_view text, std::string_view anfang) {
    return text.size() >= anfang.size() &&
           std::equal(anfang.begin(), anfang.end(), text.begin(), [](char a, char b) {
               return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
           });
}

// Splits at every ";" without trimming: "a;b;" gives three fields with an empty last one (a gap);
// "a;b" gives two and "a;b;c;d" four, and both are refused by Wertzeile_lesen.
std::vector<std::string_view> felder(std::string_view zeile) {
    std::vector<std::string_view> teile;
    for (std::size_t pos; (pos = zeile.find(';')) != std::string_view::npos;) {
        teile.push_back(zeile.substr(0, pos));
        zeile.remove_prefix(pos + 1);
    }
    teile.push_back(zeile);
    return teile;
}

// The value of a line, or the message why the line was left out.
std::optional<Gangwert> Wertzeile_lesen(std::string_view zeile, std::string& fehler) {
    const auto teile = felder(zeile);
    if (teile.size() != 3) {
        fehler = "Erwartet wird TT.MM.JJJJ;hh:mm;Wert, gelesen > " + std::string(zeile) + " <.";
        return std::nullopt;
    }
    Gangwert wert;
    // The enumerators double as column indices (Datum 0, Uhrzeit 1, Wert 2); the first field that
    // fails ends the line, and the partly filled value is dropped.
    for (auto feld : {Gangfeld::Datum, Gangfeld::Uhrzeit, Gangfeld::Wert})
        if (auto f = Gangfeld_setzen(wert, feld, teile[std::size_t(feld)])) {
            fehler = std::move(*f);
            return std::nullopt;
        }
    return wert;
}

// Head texts live on one line.
std::string einzeilig(std::string text) {
    // A CR or LF in the name or unit would end the header line early and make the rest read as a
    // value line, so each becomes a space.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

} // namespace

std::optional<double> Gangdatum_lesen(std::string_view text) {
    return Datum_lesen(text);
}

std::optional<int> Gangzeit_lesen(std::string_view text) {
    text = ohne_Leerzeichen(text);
    // The colon must sit at position 1 or 2 and be followed by exactly two characters: "6:05"
    // gives 6*60+5 = 365, while "06:5", ":30" and "123:00" are refused.
    const auto doppelpunkt = text.find(':');
    if (doppelpunkt == std::string_view::npos || doppelpunkt == 0 || doppelpunkt > 2 ||
        text.size() != doppelpunkt + 3)
        return std::nullopt;
    const auto stunde = Ziffern_lesen(text.substr(0, doppelpunkt));
    const auto minute = Ziffern_lesen(text.substr(doppelpunkt + 1));
    if (!stunde || !minute || *stunde > 23 || *minute > 59)
        return std::nullopt;
    return int(*stunde * 60 + *minute);
}

std::optional<double> Gangwert_lesen(std::string_view text) {
    // A field of only blanks is the gap; every other text goes to Zahl_umwandeln.
    if (ohne_Leerzeichen(text).empty())
        return kFehlwert;
    return Zahl_umwandeln(text);
}

std::string Gangdatum_Fehler(std::string_view text) {
    return "Das Datum > " + std::string(text) +
           " < ist ungültig. Bitte als TT.MM.JJJJ eingeben, z.B. 01.03.2025.";
}

std::string Gangzeit_Fehler(std::string_view text) {
    return "Die Uhrzeit > " + std::string(text) +
           " < ist ungültig. Bitte als hh:mm von 00:00 bis 23:59 eingeben.";
}

std::string Gangwert_Fehler(std::string_view text) {
    return "Der Wert > " + std::string(text) +
           " < ist keine Zahl. Bitte eine Zahl eingeben, z.B. 12,5 (leer: kein Wert).";
}

std::string Gangdatum_als_Text(double datum) {
    return Datum_formatieren(datum);
}

std::string Gangzeit_als_Text(int minute) {
    // Each part always has two digits: 365 minutes give "06" and "05", so "06:05".
    auto zweistellig = [](int zahl) {
        return std::string{char('0' + zahl / 10 % 10), char('0' + zahl % 10)};
    };
    return zweistellig(minute / 60) + ":" + zweistellig(minute % 60);
}

std::string Gangwert_als_Text(double wert) {
    // A gap gives an empty field, so its line ends with ";" and reads back as the gap.
    return ist_Fehlwert(wert) ? std::string() : Zahl_allgemein(wert, ',');
}

std::optional<std::string> Gangfeld_setzen(Gangwert& gangwert, Gangfeld feld,
                                           std::string_view text) {
    switch (feld) {
    case Gangfeld::Datum:
        if (const auto datum = Gangdatum_lesen(text)) {
            gangwert.datum = *datum;
            return std::nullopt;
        }
        return Gangdatum_Fehler(text);
    case Gangfeld::Uhrzeit:
        if (const auto minute = Gangzeit_lesen(text)) {
            gangwert.minute = *minute;
            return std::nullopt;
        }
        return Gangzeit_Fehler(text);
    case Gangfeld::Wert:
        if (const auto wert = Gangwert_lesen(text)) {
            gangwert.wert = *wert;
            return std::nullopt;
        }
        return Gangwert_Fehler(text);
    }
    return std::nullopt;
}

std::string Gangfeld_als_Text(const Gangwert& gangwert, Gangfeld feld) {
    switch (feld) {
    case Gangfeld::Datum:
        return Gangdatum_als_Text(gangwert.datum);
    case Gangfeld::Uhrzeit:
        return Gangzeit_als_Text(gangwert.minute);
    case Gangfeld::Wert:
        return Gangwert_als_Text(gangwert.wert);
    }
    return {};
}

Ganglinie_gelesen Ganglinie_lesen(std::string_view bytes) {
    Ganglinie_gelesen ergebnis;
    std::istringstream ein{std::string(bytes)};
    std::string roh;
    // nummer counts every line, comments and empty lines included, so reported numbers match the
    // line numbers of the file.
    for (int nummer = 1; std::getline(ein, roh); ++nummer) {
        // The CR of a CR LF ending is removed before conversion and trimming; a line ended by LF
        // alone arrives without one.
        if (!roh.empty() && roh.back() == '\r')
            roh.pop_back();
        const std::string zeile = win1252_nach_utf8(roh);
        const std::string_view text = ohne_Leerzeichen(zeile);
        // A later #Name= or #Einheit= line overwrites an earlier one.
        if (beginnt_mit(text, kName)) {
            ergebnis.ganglinie.name = ohne_Leerzeichen(text.substr(kName.size()));
        } else if (beginnt_mit(text, kEinheit)) {
            ergebnis.ganglinie.einheit = ohne_Leerzeichen(text.substr(kEinheit.size()));
        } else if (!text.empty() && text.front() != '#') {
            std::string fehler;
            if (const auto wert = Wertzeile_lesen(text, fehler))
                ergebnis.ganglinie.werte.push_back(*wert);
            else
                ergebnis.fehler.push_back({nummer, fehler});
        }
    }
    return ergebnis;
}

std::string Ganglinie_schreiben(const Ganglinie& ganglinie) {
    // The header is written even for an empty name or unit; the text is built as UTF-8 and
    // converted once at the end.
    std::string text = std::string(kName) + einzeilig(ganglinie.name) + "\r\n" +
                       std::string(kEinheit) + einzeilig(ganglinie.einheit) + "\r\n";
    for (const auto& w : ganglinie.werte)
        text += Gangfeld_als_Text(w, Gangfeld::Datum) + ";" +
                Gangfeld_als_Text(w, Gangfeld::Uhrzeit) + ";" +
                Gangfeld_als_Text(w, Gangfeld::Wert) + "\r\n";
    return utf8_nach_win1252(text);
}

void Gangwerte_sortieren(std::vector<Gangwert>& werte) {
    std::stable_sort(werte.begin(), werte.end(), [](const Gangwert& a, const Gangwert& b) {
        // Ordered by day, then by minute of the day; std::stable_sort keeps equal times in their
        // previous order.
        return a.datum != b.datum ? a.datum < b.datum : a.minute < b.minute;
    });
}

std::optional<Ganglinie_gelesen> Ganglinie_laden(const std::filesystem::path& pfad) {
    const auto inhalt = katalog::Datei_einlesen(pfad);
    // Only a file that cannot be read gives nothing; unreadable lines are reported in the result's
    // fehler list instead.
    if (!inhalt)
        return std::nullopt;
    return Ganglinie_lesen(*inhalt);
}

bool Ganglinie_speichern(const std::filesystem::path& pfad, const Ganglinie& ganglinie) {
    return Datei_ersetzen(pfad, Ganglinie_schreiben(ganglinie));
}

} // namespace tavona::tagebuch
