/*
 * Lays out the annual grid as an austausch::Tabelle of text cells at fixed rows. From the top come
 * the head, the column labels, up to twelve month rows, four statistic rows and the discharge row.
 * Footnotes start at kFussnotenzeile, and the effluent block, when present, starts at
 * kAblaufzeile. Jahrestabelle sizes the table first through Zeilenzahl, then the helpers write
 * into it. Jahrestabelle_speichern writes the same table twice, as .xls and as .xlsx.
 */
#include "year/jahrestabelle.h"

#include "core/dialoge.h"
#include "report/randleer.h"

#include <algorithm>

namespace tavona::jahr {
namespace {

// Rows of the grid: the head, the twelve month rows whether or not the year
// has them, the statistics; the footnotes and the effluent block follow.
constexpr int kTitel = 0, kAnlage = 1, kBezeichnung_Zeile = 2, kEinheiten_Zeile = 3,
              kErsterMonat = 4, kCodezeile = 16, kAbgabezeile = 20, kAblaufzeile = 26;
// Where the inhabitants stand beside the discharge number.
constexpr int kEinwohnerspalte = 4;

// The three head lines in one cell; lines the centring filled with "-" are left out.
std::string Kopftext(const Jahresspaltentexte& s) {
    std::string text;
    for (const auto& zeile : s.Kopf) {
        const std::string t = bericht::ohne_Randleer(zeile);
        // Lines that are empty or just "-" after ohne_Randleer are skipped. The rest are joined
        // with single spaces.
        if (t.empty() || t == "-")
            continue;
        text += (text.empty() ? "" : " ") + t;
    }
    return text;
}

void Spalten_eintragen(austausch::Tabelle& t, const Jahresblatt& b) {
    t.zelle(kBezeichnung_Zeile, 0) = kBezeichnung;
    t.zelle(kEinheiten_Zeile, 0) = kEinheiten;
    // Month rows start at kErsterMonat 4, so twelve labels fill rows 4..15, just before kCodezeile
    // 16.
    for (std::size_t m = 0; m < b.Monatslabels.size(); ++m)
        t.zelle(kErsterMonat + int(m), 0) = b.Monatslabels[m];
    t.zelle(kCodezeile, 0) = kStatistik;
    t.zelle(kCodezeile + 1, 0) = "Werte " + std::to_string(b.Jahr) + " :";
    t.zelle(kCodezeile + 2, 0) = b.Vorjahrlabel;
    t.zelle(kCodezeile + 3, 0) = kDifferenz;
    for (std::size_t i = 0; i < b.Spalten.size(); ++i) {
        const Jahresspaltentexte& s = b.Spalten[i];
        // Column 0 holds the row labels, so entry i lands in column i + 1.
        const int j = int(i) + 1;
        t.zelle(kBezeichnung_Zeile, j) = Kopftext(s);
        t.zelle(kEinheiten_Zeile, j) = s.Einheit;
        for (std::size_t m = 0; m < s.Monate.size(); ++m)
            t.zelle(kErsterMonat + int(m), j) = s.Monate[m];
        t.zelle(kCodezeile, j) = s.Code;
        t.zelle(kCodezeile + 1, j) = s.Jahreswert;
        t.zelle(kCodezeile + 2, j) = s.Vorjahr;
        t.zelle(kCodezeile + 3, j) = s.Differenz;
    }
}

// The block under the first seven value columns; a missing effluent role is
// told before the stage rows.
void Ablauf_eintragen(austausch::Tabelle& t, const Ablaufblock& a) {
    t.zelle(kAblaufzeile, 0) = kAblaufTitel;
    // Exactly seven header and value cells are copied per row, so Koepfe and every Zellen must
    // hold at least seven.
    for (std::size_t j = 0; j < 7; ++j)
        t.zelle(kAblaufzeile, int(j) + 1) = a.Koepfe[j];
    int zeile = kAblaufzeile + 1;
    for (const Ablaufzeile& z : a.Zeilen) {
        // The extra line takes a row of its own and moves the rows after it down by one.
        // Zeilenzahl counts it.
        if (z.Label == "NB/SB-Stufe" && a.Rollen_unvollstaendig)
            t.zelle(zeile++, 0) = kRollenUnvollstaendig;
        t.zelle(zeile, 0) = z.Label;
        for (std::size_t j = 0; j < 7; ++j)
            t.zelle(zeile, int(j) + 1) = z.Zellen[j];
        ++zeile;
    }
}

// Without an effluent block the grid ends after the footnotes. With one it ends after the block:
// for example 6 block rows plus the extra line give 26 + 1 + 6 + 1 = 34 rows.
int Zeilenzahl(const Jahresblatt& b) {
    if (!b.Ablauf)
        return kFussnotenzeile + int(b.Fussnoten.size());
    return kAblaufzeile + 1 + int(b.Ablauf->Zeilen.size()) +
           (b.Ablauf->Rollen_unvollstaendig ? 1 : 0);
}

} // namespace

austausch::Tabelle Jahrestabelle(const Jahresblatt& b) {
    // Without months only the title and plant rows are made. The seven columns beyond the entries
    // match the effluent block's seven value columns.
    austausch::Tabelle t(b.Monatslabels.empty() ? kAnlage + 1 : Zeilenzahl(b),
                         int(b.Spalten.size()) + 7);
    t.zelle(kTitel, 0) = "Jahresbericht für " + std::to_string(b.Jahr);
    t.zelle(kAnlage, 0) = b.Anlagenzeile;
    if (b.Monatslabels.empty())
        return t;
    Spalten_eintragen(t, b);
    t.zelle(kAbgabezeile, 0) = b.Abgabe;
    // The inhabitants share the discharge row, in column 4.
    t.zelle(kAbgabezeile, kEinwohnerspalte) = b.Einwohner;
    for (std::size_t k = 0; k < b.Fussnoten.size(); ++k)
        t.zelle(kFussnotenzeile + int(k), 0) = b.Fussnoten[k];
    if (b.Ablauf)
        Ablauf_eintragen(t, *b.Ablauf);
    return t;
}

std::string Jahrestabelle_Dateiname(int jahr) {
    return "JAHRESBERICHT_" + std::to_string(jahr) + ".XLS";
}

std::filesystem::path Xlsx_neben(const std::filesystem::path& xls) {
    std::filesystem::path p = xls;
    // The extension is replaced on a copy; "JAHRESBERICHT_2024.XLS" becomes
    // "JAHRESBERICHT_2024.xlsx".
    return p.replace_extension(".xlsx");
}

bool Jahrestabelle_speichern(const austausch::Tabelle& tabelle, const std::filesystem::path& datei,
                             char trenner, Dialoge& dialoge) {
    // Both writers run even when the first one fails. The result is true only when both succeeded.
    const bool xls = austausch::Tabelle_Excel_schreiben(tabelle, datei, trenner, dialoge);
    const bool xlsx =
        austausch::Tabelle_Xlsx_schreiben(tabelle, Xlsx_neben(datei), trenner, dialoge);
    return xls && xlsx;
}

} // namespace tavona::jahr
