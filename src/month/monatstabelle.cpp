/*
 * Keeps a year's internal variables as a table with one column per month, saves and loads it as
 * TAB-separated text, and turns one month into a text summary or RTF document. benannte walks the
 * display rows in the order the variable list gives. It skips rows that have no valid, named
 * variable, and both the table entry and the text summary use it, so they show the same variables
 * in the same order. Values are formatted with each variable's own decimals.
 */
#include "month/monatstabelle.h"

#include "core/kalender.h"
#include "core/win1252.h"
#include "core/zahlen.h"

#include <algorithm>

namespace tavona::monat {
namespace {

constexpr austausch::Textbereich kGanzeTabelle{0, 0};

std::string Einheit_ohne_Klammern(std::string einheit) {
    // Brackets become blanks rather than being removed, so "[m³]" becomes " m³ " and keeps its
    // width.
    std::replace(einheit.begin(), einheit.end(), '[', ' ');
    std::replace(einheit.begin(), einheit.end(), ']', ' ');
    return einheit;
}

// Row 1.. and the variable it shows, for every row whose variable has a name.
template <typename F> void benannte(const Variablenliste& liste, F&& je_zeile) {
    for (int zeile = 1; zeile <= kInterneVariablen; ++zeile) {
        // Folge maps a display row to a variable number from 1. Numbers outside
        // 1..kInterneVariablen are skipped instead of indexing out of range.
        const int nr = liste.Folge[std::size_t(zeile - 1)];
        if (nr >= 1 && nr <= kInterneVariablen &&
            !liste.Variablen[std::size_t(nr - 1)].Name.empty())
            je_zeile(zeile, nr);
    }
}

std::string Wert(const Variablenliste& liste, const InterneVariablen& werte, int nr, char trenner) {
    const std::size_t i = std::size_t(nr - 1);
    return Zahl_formatieren(werte[i].Wert, liste.Variablen[i].NK, trenner);
}

// A line in the code page with RTF's control characters escaped and every
// byte beyond ASCII as a hex escape.
std::string RTF_Text(const std::string& zeile) {
    static const char* kHex = "0123456789abcdef";
    std::string aus;
    // Converting to Windows-1252 first makes each character one byte, matching the code page
    // declared in the RTF header. For example, "ü" becomes byte 0xFC and is written as \'fc.
    for (const char z : utf8_nach_win1252(zeile)) {
        const auto b = static_cast<unsigned char>(z);
        // Backslash and braces are control characters in RTF and must be escaped to stay literal
        // text.
        if (z == '\\' || z == '{' || z == '}') {
            aus += '\\';
            aus += z;
        } else if (b >= 0x80) {
            aus += "\\'";
            aus += kHex[b >> 4];
            aus += kHex[b & 15];
        } else {
            aus += z;
        }
    }
    return aus;
}

} // namespace

austausch::Tabelle Monatstabelle_anlegen() {
    austausch::Tabelle t(kTabellenzeilen, kTabellenspalten);
    // Month m goes in column m + 1, so columns 0 and 1 of row 0 stay empty above the name and unit
    // columns.
    for (int monat = 1; monat <= 12; ++monat)
        t.zelle(0, monat + 1) = Monatsname(monat);
    return t;
}

void Monatstabelle_eintragen(austausch::Tabelle& tabelle, const Variablenliste& liste,
                             const InterneVariablen& werte, int monat, char trenner) {
    benannte(liste, [&](int zeile, int nr) {
        const IntVarSatz& v = liste.Variablen[std::size_t(nr - 1)];
        // Name and unit are rewritten for every month entered; only the month's own column differs
        // between calls.
        tabelle.zelle(zeile, 0) = v.Name;
        tabelle.zelle(zeile, 1) = Einheit_ohne_Klammern(v.Einheit);
        tabelle.zelle(zeile, monat + 1) = Wert(liste, werte, nr, trenner);
    });
}

std::vector<std::string> Monatstext_Zeilen(const Variablenliste& liste,
                                           const InterneVariablen& werte, char trenner) {
    std::vector<std::string> zeilen;
    benannte(liste, [&](int, int nr) {
        const IntVarSatz& v = liste.Variablen[std::size_t(nr - 1)];
        zeilen.push_back(v.Name + " : " + Wert(liste, werte, nr, trenner) + v.Einheit);
    });
    return zeilen;
}

std::string Monatstabelle_Dateiname(int jahr) {
    return "Monatstabelle_" + std::to_string(jahr) + ".TXT";
}

bool Monatstabelle_speichern(const austausch::Tabelle& tabelle, const std::filesystem::path& datei,
                             Dialoge& dialoge) {
    return austausch::Tabelle_Text_schreiben(tabelle, datei, '\t', dialoge, kGanzeTabelle);
}

bool Monatstabelle_lesen(austausch::Tabelle& tabelle, const std::filesystem::path& datei,
                         Dialoge& dialoge) {
    return austausch::Tabelle_Text_lesen(tabelle, datei, '\t', dialoge, kGanzeTabelle);
}

std::string Zeilen_als_RTF(const std::vector<std::string>& zeilen) {
    // The font size \fs20 is given in half-points, which is 10 pt Arial.
    std::string aus = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\r\n";
    for (const auto& zeile : zeilen) {
        aus += RTF_Text(zeile) + "\\par\r\n";
    }
    // The closing brace ends the group that the header opened.
    return aus + "}";
}

} // namespace tavona::monat
