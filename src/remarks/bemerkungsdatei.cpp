/*
 * Names the remark files and reads, creates and writes their documents. Month files are named "B_"
 * plus month and year plus the plant code plus ".TVW"; year overviews are named "B_" plus the year
 * plus ".TVW". A new document starts with a centred, bold, underlined blue heading. Writing
 * produces either RTF or plain text in Windows-1252.
 */
#include "remarks/bemerkungsdatei.h"

#include "core/dateien.h"
#include "core/kalender.h"
#include "core/win1252.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tavona::bemerkung {
namespace {

constexpr Rgb kBlau{0, 0, 255};

} // namespace

// Example: month 3, year 2025 and plant code "X1" give "B_032025X1.TVW".
std::string Bemerkungsdatei_Name(int monat, int jahr, const std::string& anlagenkennung) {
    char teil[16];
    std::snprintf(teil, sizeof teil, "%02d%04d", monat, jahr);
    return "B_" + std::string(teil) + anlagenkennung + ".TVW";
}

// Example: 2025 gives "B_2025.TVW".
std::string Uebersicht_Name(int jahr) {
    char teil[8];
    std::snprintf(teil, sizeof teil, "%04d", jahr);
    return "B_" + std::string(teil) + ".TVW";
}

std::string Monatsueberschrift(int monat, int jahr) {
    return "Bemerkungen für " + Monatsname(monat) + " " + std::to_string(jahr);
}

Absatz Ueberschrift(const std::string& text) {
    Zeichenformat f;
    f.fett = f.unterstrichen = f.mit_Farbe = true;
    f.Farbe = kBlau;
    Absatz a;
    a.ausrichtung = Ausrichtung::zentriert;
    a.Laeufe.push_back({text, f});
    return a;
}

Rtf_Dokument Neues_Dokument(const std::string& ueberschrift) {
    Rtf_Dokument d;
    d.Absaetze.push_back(Ueberschrift(ueberschrift));
    // The empty second paragraph gives the text its place below the heading.
    d.Absaetze.emplace_back();
    return d;
}

std::optional<Rtf_Dokument> Dokument_lesen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein)
        return std::nullopt;
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    // Only a read error fails here; an empty file still goes to Rtf_lesen.
    if (ein.bad())
        return std::nullopt;
    return Rtf_lesen(inhalt.str());
}

Dateiform Form_nach_Endung(const std::filesystem::path& pfad) {
    std::string endung = pfad.extension().string();
    // The extension is compared in upper case, so ".tvw" and ".txt" also count as plain text;
    // every other extension means RTF.
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return endung == ".TXT" || endung == ".TVW" ? Dateiform::Klartext : Dateiform::Rtf;
}

std::filesystem::path Endung_ergaenzen(std::filesystem::path pfad) {
    // Only a path without an extension gains ".RTF": "notiz" becomes "notiz.RTF", while
    // "notiz.txt" stays as it is.
    if (!pfad.has_extension())
        pfad += ".RTF";
    return pfad;
}

bool Dokument_schreiben(const std::filesystem::path& pfad, const Rtf_Dokument& dokument,
                        Dateiform form) {
    if (form == Dateiform::Rtf)
        return Datei_ersetzen(pfad, Rtf_schreiben(dokument));
    std::string text;
    // Each '\n' of the plain text becomes "\r\n" before the text is converted from UTF-8 to
    // Windows-1252.
    for (char c : Klartext(dokument)) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    return Datei_ersetzen(pfad, utf8_nach_win1252(text));
}

} // namespace tavona::bemerkung
