/*
 * Saves and loads tables as separated text in Windows-1252. Writing converts every cell and builds
 * the whole content as one string before a single write to a working file. Reading loads all lines
 * first and grows the table once. It then fills one row or one column per line. In a row the last
 * cell takes the rest of the line; in a column each field gets its own cell.
 */
#include "core/dialoge.h"
#include "core/win1252.h"
#include "exchange/tabelle.h"
#include "exchange/zieldatei.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace tavona::austausch {
namespace {

bool leer_nach_Trimmen(const std::string& text) {
    // Only spaces and tabs count as blank, and an empty text is blank too.
    return text.find_first_not_of(" \t") == std::string::npos;
}

bool vollstaendig(const Tabelle& t, int zeile, int ab_spalte) {
    for (int s = ab_spalte; s < t.Spalten(); ++s)
        if (leer_nach_Trimmen(t.zelle(zeile, s)))
            return false;
    return true;
}

std::string Zeilentext(const Tabelle& t, int zeile, int ab_spalte, char trenner) {
    std::string text;
    for (int s = ab_spalte; s < t.Spalten(); ++s) {
        if (s > ab_spalte)
            text += trenner;
        // Cells are not quoted, so a separator inside a cell splits it into two fields when the
        // file is read back.
        text += utf8_nach_win1252(t.zelle(zeile, s));
    }
    return text + "\r\n";
}

std::vector<std::string> Zeilen_lesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        throw std::runtime_error("nicht lesbar");
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(ein, zeile);) {
        // The CR of a CR LF line end is removed so it does not end up in the last cell.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(win1252_nach_utf8(zeile));
    }
    return zeilen;
}

std::vector<std::string> Felder(const std::string& zeile, char trenner) {
    std::vector<std::string> felder;
    std::size_t start = 0;
    // An empty line gives one empty field, and "a;;b" gives "a", "", "b".
    for (std::size_t pos; (pos = zeile.find(trenner, start)) != std::string::npos; start = pos + 1)
        felder.push_back(zeile.substr(start, pos - start));
    felder.push_back(zeile.substr(start));
    return felder;
}

// The cells up to the second-to-last take one field each; the last cell the
// rest of the line. A line that runs out leaves the following cells empty.
void Zeile_fuellen(Tabelle& t, int zeile, int ab_spalte, const std::string& text, char trenner) {
    // Clears the whole row, including the cells before ab_spalte, so nothing from an earlier load
    // remains there.
    for (int s = 0; s < t.Spalten(); ++s)
        t.zelle(zeile, s).clear();
    std::string rest = text;
    bool erschoepft = false;
    for (int s = ab_spalte; s < t.Spalten() && !erschoepft; ++s) {
        const auto pos = rest.find(trenner);
        // With 3 columns, ab_spalte 1 and the line "x;y;z", cell 1 gets "x", cell 2 gets "y;z" and
        // cell 0 stays empty.
        if (s == t.Spalten() - 1 || pos == std::string::npos) {
            t.zelle(zeile, s) = rest;
            erschoepft = true;
        } else {
            t.zelle(zeile, s) = rest.substr(0, pos);
            rest.erase(0, pos + 1);
        }
    }
}

void Spalte_fuellen(Tabelle& t, int spalte, int ab_zeile, const std::string& text, char trenner) {
    const auto felder = Felder(text, trenner);
    // The rows grow to hold every field: ab_zeile 1 and 5 fields need 6 rows. The column is then
    // cleared from top to bottom, including the rows before ab_zeile.
    t.Groesse_setzen(std::max(t.Zeilen(), ab_zeile + int(felder.size())), t.Spalten());
    for (int z = 0; z < t.Zeilen(); ++z)
        t.zelle(z, spalte).clear();
    for (std::size_t k = 0; k < felder.size(); ++k)
        t.zelle(ab_zeile + int(k), spalte) = felder[k];
}

} // namespace

void Tabelle::Groesse_setzen(int zeilen, int spalten) {
    // Negative sizes are clamped to 0, and each row is cut or padded to the new width.
    spalten_ = std::max(0, spalten);
    zellen_.resize(std::max(0, zeilen));
    for (auto& zeile : zellen_)
        zeile.resize(spalten_);
}

bool Tabelle_Text_schreiben(const Tabelle& tabelle, const std::filesystem::path& datei,
                            char trenner, Dialoge& dialoge, Textbereich bereich,
                            bool nur_vollstaendige) {
    // An empty range returns false without a message.
    if (bereich.ab_Zeile >= tabelle.Zeilen())
        return false;
    try {
        std::string inhalt;
        // When nur_vollstaendige leaves out every row, an empty file is still written.
        for (int z = bereich.ab_Zeile; z < tabelle.Zeilen(); ++z)
            if (!nur_vollstaendige || vollstaendig(tabelle, z, bereich.ab_Spalte))
                inhalt += Zeilentext(tabelle, z, bereich.ab_Spalte, trenner);
        Zieldatei ziel(datei);
        if (ziel.oeffnen() && ziel.schreiben(inhalt) && ziel.uebernehmen())
            return true;
    } catch (const std::exception&) {
    }
    dialoge.meldung("Kann Daten nicht in >" + datei.string() + "< speichern !");
    return false;
}

bool Tabelle_Text_lesen(Tabelle& tabelle, const std::filesystem::path& datei, char trenner,
                        Dialoge& dialoge, Textbereich bereich, bool spaltenweise) {
    std::error_code ec;
    // A missing file or a table smaller than 2 x 2 returns false without a message. The error code
    // keeps is_regular_file from throwing.
    if (!std::filesystem::is_regular_file(datei, ec) || tabelle.Zeilen() < 2 ||
        tabelle.Spalten() < 2)
        return false;
    try {
        const auto zeilen = Zeilen_lesen(datei);
        const int n = int(zeilen.size());
        // The table is widened or lengthened once before filling, so every fill finds its row or
        // column present.
        if (spaltenweise)
            tabelle.Groesse_setzen(tabelle.Zeilen(),
                                   std::max(tabelle.Spalten(), bereich.ab_Spalte + n));
        else
            tabelle.Groesse_setzen(std::max(tabelle.Zeilen(), bereich.ab_Zeile + n),
                                   tabelle.Spalten());
        for (int k = 0; k < n; ++k) {
            if (spaltenweise)
                Spalte_fuellen(tabelle, bereich.ab_Spalte + k, bereich.ab_Zeile, zeilen[k],
                               trenner);
            else
                Zeile_fuellen(tabelle, bereich.ab_Zeile + k, bereich.ab_Spalte, zeilen[k], trenner);
        }
        // Success shows no message.
        return true;
    } catch (const std::exception&) {
        dialoge.meldung("Kann Daten nicht aus >" + datei.string() + "< lesen !");
        return false;
    }
}

} // namespace tavona::austausch
