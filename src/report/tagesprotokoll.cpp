/*
 * Draws the daily protocol one sheet at a time. Tagesprotokoll_Blatt walks the entry list from a
 * start index and has a Blattzeichner draw the head. It then draws a group row at each change of
 * group and one value row per parameter. After every row `weiter` moves to the next line or column
 * block, or reports that the sheet is full. The index returned starts the next sheet. Blattzahl
 * estimates the total used in "Seite n von m".
 */
#include "report/tagesprotokoll.h"

#include "catalogue/katalog.h"
#include "catalogue/textbreite.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "report/passend.h"
#include "report/randleer.h"
#include "report/schriftstil.h"
#include "report/textausgabe.h"

#include <cmath>

namespace tavona::bericht {

namespace {

// Shown in place of a missing value.
constexpr const char* kFehlt = "    ----  ";

// One sheet in progress: positions divided by the scale, the line and the
// column block being written.
class Blattzeichner {
public:
    // The line height is eight times the canvas font size, so size 5 gives 40 units per line.
    Blattzeichner(Leinwand& l, const Protokollinhalt& i, const Protokollblatt& b)
        : leinwand_(l), inhalt_(i), layout_(b), H_(l.Schriftgroesse() * 8) {
        // Paper, or three or more blocks, uses blocks of 950 units; a screen with fewer blocks
        // widens them to 1425. All of these are divided by the scale, so a scale of 2 turns 950
        // into 475.
        const double block = layout_.Papier || layout_.Spalten >= 3 ? 950.0 : 950.0 * 1.5;
        blockbreite_ = pos(block);
        y0_ = pos(layout_.Papier ? -200.0 : -100.0);
        zeile_ = layout_.Papier ? 4 : 2;
    }

    void Kopf(int blatt, int blaetter) {
        if (!layout_.Papier && layout_.weiss) {
            // The sheet's millimetres times 10 give its full extent in canvas units.
            leinwand_.Flaeche(0, 0, int(leinwand_.Papierbreite_mm() * 10),
                              int(leinwand_.Papierhoehe_mm() * 10), Farbe_aus_rgb(255, 255, 255));
        }
        const Datum d = Datum_dekodieren(inhalt_.datum);
        DC_Textausgabe(leinwand_, pos(900), y(0),
                       "Tagesprotokoll für den  " + std::to_string(d.tag) + ". " +
                           Monatsname(d.monat) + " " + std::to_string(d.jahr),
                       H_ * 5 / 4, false, 0, kFett | kUnterstrichen);
        // The screen shows only the title; the plant line and page number are for paper only.
        if (!layout_.Papier) {
            return;
        }
        DC_Textausgabe(leinwand_, pos(120), y(2), inhalt_.Anlagenzeile, H_ * 4 / 3, false, 0,
                       kKursiv);
        std::string seite = "Seite " + std::to_string(blatt);
        // "Seite 2" becomes "Seite 2 von 3" only when the total is more than one.
        if (blaetter > 1) {
            seite += " von " + std::to_string(blaetter);
        }
        // The page number is placed 100 scaled units in from the sheet's right edge, on the plant
        // line.
        DC_Textausgabe(leinwand_, int(leinwand_.Papierbreite_mm() * 10) - pos(100), y(2), seite, H_,
                       true, 0, kFett);
    }

    void Gruppe(int gruppe) {
        const std::string name = ohne_Randleer(inhalt_.katalog.gruppe(gruppe).Name);
        DC_Textausgabe(leinwand_, x(120), y(zeile_), name, H_, false, 0, kFett);
    }

    void Parameter(const katalog::Katalogeintrag& e) {
        // The name is cut to 30 characters and the unit to 7 before the padding is removed.
        const std::string name = ohne_Randleer(katalog::Zeichen_kuerzen(e.Name, 30));
        const std::string einheit = ohne_Randleer(katalog::Zeichen_kuerzen(e.Einheit, 7));
        const double wert = inhalt_.satz.wert(e.Index);
        const std::string text =
            ist_Fehlwert(wert) ? kFehlt : Zahl_formatieren(wert, 1, inhalt_.Dezimaltrenner);
        // Room back to the sheet's edge, or to the units of the block to the left.
        const int platz = block_ == 0 ? pos(530) : blockbreite_ + pos(550) - pos(780) - pos(150);
        const Schrift schrift = Schrift_aus_Stil(leinwand_.Schriftname(), H_, 0);
        DC_Textausgabe(leinwand_, x(550), y(zeile_), passend(leinwand_, name, schrift, platz), H_,
                       true, 0, 0);
        DC_Textausgabe(leinwand_, x(750), y(zeile_), text, H_, true, 0, 0);
        DC_Textausgabe(leinwand_, x(780), y(zeile_), einheit, H_, false, 0, 0);
    }

    // After a line: the next line, the next column block, or false when the
    // sheet is full. `erzwingen` goes on below the last line instead.
    bool weiter(bool erzwingen = false) {
        if (zeile_ < layout_.Zeilen || (erzwingen && block_ + 1 >= layout_.Spalten)) {
            ++zeile_;
            return true;
        }
        if (block_ + 1 >= layout_.Spalten) {
            return false;
        }
        ++block_;
        zeile_ = 3;
        return true;
    }

private:
    // Positions are divided by the scale and rounded half away from zero.
    int pos(double wert) const { return int(std::lround(wert / layout_.Skalierung)); }
    int x(int wert) const { return block_ * blockbreite_ + pos(wert); }
    // Rows run downward: line n is n line heights below the start.
    int y(int zeile) const { return y0_ - zeile * H_; }

    Leinwand& leinwand_;
    const Protokollinhalt& inhalt_;
    const Protokollblatt& layout_;
    int H_;
    int blockbreite_ = 0;
    int y0_ = 0;
    int zeile_ = 0;
    int block_ = 0;
};

} // namespace

std::string Anlagenzeile(const std::string& name, const std::string& kreis,
                         const std::string& teilanlage) {
    return "Klärwerk " + name + " / " + kreis + " -- Teilanlage : " + teilanlage;
}

int Blattzahl(const Eintragsliste& liste, int druckzeilen, int druckspalten) {
    // Three lines per block are taken as head. Example: 50 lines and 3 blocks hold 141 rows, so
    // 150 entries plus 8 group rows (158) need 2 sheets.
    const int je_blatt = (druckzeilen - 3) * druckspalten;
    if (je_blatt <= 0) {
        return 2;
    }
    const int zeilen = int(liste.Eintraege.size()) + liste.Gruppen;
    return std::max(1, (zeilen + je_blatt - 1) / je_blatt);
}

int Tagesprotokoll_Blatt(Leinwand& leinwand, const Protokollinhalt& inhalt,
                         const Protokollblatt& layout, int erster, int blatt, int blaetter) {
    const auto& eintraege = inhalt.liste.Eintraege;
    const int anzahl = int(eintraege.size());
    Blattzeichner zeichner(leinwand, inhalt, layout);
    zeichner.Kopf(blatt, blaetter);
    // A negative start index is treated as 0.
    int i = std::max(0, erster);
    // Reset on each sheet, so a sheet that starts in the middle of a group repeats that group's
    // head.
    int gruppe = -1;
    bool parameter_gezeichnet = false;
    while (i < anzahl) {
        const Protokolleintrag& e = eintraege[std::size_t(i)];
        if (e.Gruppe != gruppe) {
            zeichner.Gruppe(e.Gruppe);
            gruppe = e.Gruppe;
            // A sheet always shows at least one value, so a tiny layout still ends.
            if (!zeichner.weiter(!parameter_gezeichnet)) {
                break;
            }
            // The same entry is looked at again. Its group now matches, so it is drawn as a
            // parameter.
            continue;
        }
        if (const auto* eintrag = inhalt.katalog.eintrag_von(e.Index)) {
            zeichner.Parameter(*eintrag);
        } else if (inhalt.Fehler) {
            inhalt.Fehler("Fehler ! l=" + std::to_string(i + 1) +
                          ", In_x[l]=" + std::to_string(e.Index));
        }
        // An entry missing from the catalogue still uses up a line, left blank, and counts as
        // drawn.
        parameter_gezeichnet = true;
        ++i;
        if (!zeichner.weiter()) {
            break;
        }
    }
    if (inhalt.Meldung) {
        inhalt.Meldung("lst_i= " + std::to_string(std::max(0, erster) + 1));
        // The log records the first entry (1-based) and the index where the sheet stopped.
        inhalt.Meldung("LastW= " + std::to_string(i));
    }
    return i;
}

} // namespace tavona::bericht
