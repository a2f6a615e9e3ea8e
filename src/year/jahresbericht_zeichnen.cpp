/*
 * Draws the annual sheet onto a canvas, one page per call on screen and every page of the print
 * plan on paper. Jahreszeichner keeps the canvas, the sheet, the plant texts and the layout, and
 * derives line height and column positions from the font size and the layout. Its zeichnen works
 * down the page: header, column heads, month rows and statistics, then footnotes and, on paper,
 * signatures on page 1, and the effluent block on page 2 or on a one-page print.
 * Jahresseite_zeichnen clamps the column range to the sheet, and Jahresbericht_drucken calls it
 * once per planned page.
 */
#include "year/jahresbericht_zeichnen.h"

#include "report/leinwand.h"
#include "report/randleer.h"
#include "report/schriftstil.h"
#include "report/textausgabe.h"

#include <algorithm>
#include <cmath>

namespace tavona::jahr {
namespace {

using bericht::kFett;
using bericht::kKursiv;

// The marks after a value stand right of the column edge, so the numbers
// of a column stay aligned.
constexpr const char* kMarken[] = {" *", " ¹", " ²", " ³"};

// Tries the marks in list order. The cell must be longer than the mark, so a cell that is only a
// mark stays whole. For example "12,5 *" gives "12,5" and " *".
std::pair<std::string, std::string> ohne_Marke(const std::string& zelle) {
    for (const char* marke : kMarken) {
        const std::string m = marke;
        if (zelle.size() > m.size() && zelle.compare(zelle.size() - m.size(), m.size(), m) == 0)
            return {zelle.substr(0, zelle.size() - m.size()), m};
    }
    return {zelle, ""};
}

// Rows of the page, counted in lines of the canvas font from the top.
constexpr int kKopfzeile = 5;
// Month rows start two lines below the units line at kKopfzeile + 3.
constexpr int kMonatszeile = 10;

class Jahreszeichner {
public:
    // The line height h_ is the font size times 80/11, e.g. size 11 gives 80. On screen pos
    // divides every constant by Skalierung. A column step is 180 on paper and 300 on screen, and
    // column 0's right edge lies one step past 420. The initialisers rely on declaration order: s_
    // comes before pos is used, and schritt_ before spalte0_.
    Jahreszeichner(bericht::Leinwand& l, const Jahresblatt& b, const Jahresanlage& a,
                   const Jahresseitenlayout& s, const std::function<void(const std::string&)>& f)
        : l_(l), b_(b), a_(a), s_(s), fehler_(f), h_(l.Schriftgroesse() * 80 / 11),
          oben_(pos(-120)), label_(pos(120)), schritt_(pos(s.Papier ? 180 : 300)),
          spalte0_(pos(420) + schritt_) {}

    void zeichnen(Seitenbereich bereich) {
        // Only the screen is filled, and only when asked; the area is the paper size in
        // millimetres times 10.
        if (!s_.Papier && s_.weiss)
            l_.Flaeche(0, 0, int(l_.Papierbreite_mm() * 10), int(l_.Papierhoehe_mm() * 10),
                       Farbe_aus_rgb(255, 255, 255));
        Kopf();
        Spaltenkoepfe(bereich);
        int zeile = Monate(bereich);
        // The statistics start two lines below the last month, leaving one blank line.
        zeile = Statistik(bereich, zeile + 2);
        // Footnotes appear only on page 1, and signatures there only on paper.
        if (s_.Seite == 1) {
            zeile = Fussnoten(zeile + 1);
            if (s_.Papier)
                zeile = Unterschriften(zeile + 1);
        }
        // A report of one printed page would never show the effluent block.
        const bool einseitig = s_.Papier && s_.Seiten <= 1;
        // An exception while drawing the block is reported through fehler_ when one is set, and
        // the rest of the page is still drawn.
        if (b_.Ablauf && (s_.Seite == 2 || einseitig)) {
            try {
                zeile = Ablauf(*b_.Ablauf, zeile + 2);
            } catch (const std::exception&) {
                if (fehler_)
                    fehler_(kAblaufFehler);
            }
        }
        // Every page but the last ends with a pointer to the next one.
        if (s_.Seite < s_.Seiten)
            text(pos(2750), zeile + 2, Fortsetzungszeile(s_.Seite), true, kKursiv);
    }

private:
    // Paper uses the constants as they are; the screen rounds them after scaling.
    int pos(int wert) const { return s_.Papier ? wert : int(std::lround(wert / s_.Skalierung)); }
    int y(int zeile) const { return oben_ - zeile * h_; }
    int rand(int i) const { return spalte0_ + schritt_ * i; }
    // A height of 0 means the line height.
    void text(int x, int zeile, const std::string& t, bool rechts, int stil, int hoehe = 0) {
        bericht::DC_Textausgabe(l_, x, y(zeile), t, hoehe > 0 ? hoehe : h_, rechts, 0, stil);
    }
    // The value is right-aligned on the column edge, and a mark starts 4 units right of it, so
    // marked and unmarked numbers line up.
    void zelle(int i, int zeile, const std::string& inhalt, int stil = 0) {
        const auto [wert, marke] = ohne_Marke(inhalt);
        text(rand(i), zeile, wert, true, stil);
        if (!marke.empty())
            text(rand(i) + 4, zeile, marke, false, stil);
    }
    // The centred texts of the model are centred by blanks for a fixed
    // pitch; on the page they are centred on the column.
    void mittig(int x, int zeile, const std::string& inhalt, int stil) {
        // Nothing is drawn when the canvas has no font name.
        if (!l_.Schriftname().empty())
            l_.Text(x, y(zeile), bericht::ohne_Randleer(inhalt),
                    bericht::Schrift_aus_Stil(l_.Schriftname(), h_, stil),
                    bericht::Anker::unten_mitte, 0);
    }
    void kopfzelle(int i, int zeile, const std::string& inhalt, int stil) {
        // Centres on column i: half a step left of its right edge, moved right by pos(10).
        mittig(rand(i) - schritt_ / 2 + pos(10), zeile, inhalt, stil);
    }

    void Kopf() {
        // The title is drawn at one and a half times the line height.
        text(pos(900), 0, b_.Titel, false, kFett, h_ * 3 / 2);
        text(label_, 2, b_.Anlagenzeile, false, kFett | kKursiv);
        text(pos(2750), 2, Seitenzeile(s_.Seite, s_.Seiten), true, 0);
        text(label_, 3, b_.Abgabe, false, 0);
        text(pos(1400), 3, b_.Einwohner, false, 0);
    }

    void Spaltenkoepfe(Seitenbereich bereich) {
        text(label_, kKopfzeile, kBezeichnung, false, kFett);
        text(label_, kKopfzeile + 3, kEinheiten, false, kFett);
        // bereich counts sheet columns from 1, while i is the slot on the page, counted from 0.
        for (int e = bereich.erster; e <= bereich.letzter; ++e) {
            const Jahresspaltentexte& s = b_.Spalten[std::size_t(e - 1)];
            const int i = e - bereich.erster;
            for (int k = 0; k < 3; ++k)
                kopfzelle(i, kKopfzeile + k, s.Kopf[std::size_t(k)], kFett);
            kopfzelle(i, kKopfzeile + 3, s.Einheit, 0);
        }
        // The rule lies a quarter line below the units row and runs from the label to the last
        // shown column's edge. An empty range still draws it to column 0.
        const int unten = y(kKopfzeile + 3) - h_ / 4;
        l_.Linie(label_, unten, rand(std::max(0, bereich.letzter - bereich.erster)), unten);
    }

    // Returns the line of the last month.
    int Monate(Seitenbereich bereich) {
        int zeile = kMonatszeile;
        // The loop leaves zeile one past the last month, hence the minus 1.
        for (std::size_t m = 0; m < b_.Monatslabels.size(); ++m, ++zeile) {
            text(label_, zeile, b_.Monatslabels[m], false, kFett);
            for (int e = bereich.erster; e <= bereich.letzter; ++e)
                zelle(e - bereich.erster, zeile, b_.Spalten[std::size_t(e - 1)].Monate[m]);
        }
        return zeile - 1;
    }

    int Statistik(Seitenbereich bereich, int zeile) {
        text(label_, zeile, kStatistik, false, kFett);
        text(label_, zeile + 1, "Werte " + std::to_string(b_.Jahr) + " :", false, kFett);
        text(label_, zeile + 2, b_.Vorjahrlabel, false, kFett);
        text(label_, zeile + 3, kDifferenz, false, kFett);
        for (int e = bereich.erster; e <= bereich.letzter; ++e) {
            const Jahresspaltentexte& s = b_.Spalten[std::size_t(e - 1)];
            const int i = e - bereich.erster;
            kopfzelle(i, zeile, s.Code, kFett);
            zelle(i, zeile + 1, s.Jahreswert, kFett);
            zelle(i, zeile + 2, s.Vorjahr);
            zelle(i, zeile + 3, s.Differenz);
        }
        // Returns the line of the difference row.
        return zeile + 3;
    }

    int Fussnoten(int zeile) {
        for (const auto& f : b_.Fussnoten)
            text(label_, ++zeile, f, false, kKursiv, h_ * 4 / 5);
        return zeile;
    }

    int Unterschriften(int zeile) {
        // The acceptance text sits one line down and each signer line two lines further. For
        // example zeile 30 puts them on 31, 33, 35 and 37, and 37 is returned.
        const auto zeilen = jahr::Unterschriften(a_, s_.Seiten);
        text(label_, zeile + 1, zeilen[0], false, 0);
        for (std::size_t k = 1; k < zeilen.size(); ++k)
            text(label_, zeile + 1 + 2 * int(k), zeilen[k], false, 0);
        return zeile + 1 + 2 * int(zeilen.size() - 1);
    }

    // Returns the block's last line.
    int Ablauf(const Ablaufblock& block, int zeile) {
        text(label_, zeile, kAblaufTitel, false, kFett | bericht::kUnterstrichen);
        const auto mitte = [&](std::size_t j) {
            // The centre of slot j, whatever columns bereich shows.
            return spalte0_ - schritt_ / 2 + int(j) * schritt_;
        };
        for (std::size_t j = 0; j < 7; ++j)
            mittig(mitte(j), zeile + 1, block.Koepfe[j], kFett);
        for (std::size_t r = 0; r < block.Zeilen.size(); ++r) {
            const Ablaufzeile& z = block.Zeilen[r];
            text(label_, zeile + 2 + int(r), z.Label, false, kFett);
            for (std::size_t j = 0; j < 7; ++j)
                if (!z.Zellen[j].empty())
                    mittig(mitte(j), zeile + 2 + int(r), z.Zellen[j], 0);
        }
        // The block's rows sit at zeile + 2 + r, so its last row is on zeile + 1 + row count.
        return zeile + 1 + int(block.Zeilen.size());
    }

    bericht::Leinwand& l_;
    const Jahresblatt& b_;
    const Jahresanlage& a_;
    const Jahresseitenlayout& s_;
    // Held by reference; the drawer lives only during Jahresseite_zeichnen, so the caller's
    // function outlives it.
    const std::function<void(const std::string&)>& fehler_;
    int h_, oben_, label_, schritt_, spalte0_;
};

} // namespace

bool Jahresseite_zeichnen(bericht::Leinwand& leinwand, const Jahresblatt& blatt,
                          const Jahresanlage& anlage, Seitenbereich bereich,
                          const Jahresseitenlayout& layout,
                          const std::function<void(const std::string&)>& fehler) {
    if (blatt.Monatslabels.empty()) {
        if (fehler)
            fehler(kKeinJahresbericht);
        return false;
    }
    // A start below 1 becomes 1, and an end past the sheet is cut, e.g. 5..12 on nine columns
    // draws 5..9. When erster exceeds letzter, no columns are drawn but the month labels still
    // are.
    bereich.erster = std::max(1, bereich.erster);
    bereich.letzter = std::min(bereich.letzter, int(blatt.Spalten.size()));
    Jahreszeichner(leinwand, blatt, anlage, layout, fehler).zeichnen(bereich);
    return true;
}

bool Jahresbericht_drucken(bericht::Leinwand& leinwand, const Jahresblatt& blatt,
                           const Jahresanlage& anlage, int druckspalten,
                           const std::function<void(const std::string&)>& fehler) {
    const Jahresseiten seiten(int(blatt.Spalten.size()), druckspalten, druckspalten);
    const auto plan = seiten.Druckplan();
    // A report without columns still prints its months and footnotes.
    const std::vector<Jahresdruckseite> seiten_oder_eine =
        plan.empty() ? std::vector<Jahresdruckseite>{{1, {1, 0}, ""}} : plan;
    bool erste = true;
    for (const Jahresdruckseite& s : seiten_oder_eine) {
        if (!erste)
            leinwand.neue_Seite();
        erste = false;
        Jahresseitenlayout layout;
        layout.Papier = true;
        layout.Seite = s.Seite;
        // The count of all planned pages, so each page reads "Seite n von N" and every page but
        // the last gets the continuation line.
        layout.Seiten = int(seiten_oder_eine.size());
        // Stops at the first page that fails; pages already drawn stay on the canvas.
        if (!Jahresseite_zeichnen(leinwand, blatt, anlage, s.Bereich, layout, fehler))
            return false;
    }
    return true;
}

} // namespace tavona::jahr
