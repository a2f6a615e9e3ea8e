/*
 * Lays out variables, fields and a template as pages in memory and draws them on a canvas only
 * afterwards. Seite starts or resets the current page and places the head and foot texts. Zeile
 * wraps each field of the enabled table into its column and places the row below the previous one,
 * moving to the next column block and finally answering kSeiteVoll. The cursor state (y_, block_,
 * tabelle_ and the two row flags) links Seite, Zeile and Tabelle_ansetzen. "{Seiten}" stays
 * literal until output, when the total is known.
 */
#include "report/berichtsjob.h"

#include "core/zahlen.h"
#include "report/schriftstil.h"

#include <algorithm>

namespace tavona::bericht {

namespace {

// This is the gap between a column edge and its text. It moves left- and right-anchored texts
// inward and is subtracted twice from the wrapping width.
constexpr int kInnenabstand = 10;

// Braces are refused because einsetzen cuts placeholders at them, so a name containing one could
// never be matched.
bool gueltiger_Name(const std::string& name) {
    return !name.empty() && name.find_first_of("{}") == std::string::npos;
}

// Length of the UTF-8 sequence that starts with byte `c`.
std::size_t Zeichenlaenge(unsigned char c) {
    // Classifies the lead byte: below 0x80 gives 1, and 0xF0, 0xE0 and 0xC0 upward give 4, 3 and
    // 2. A stray continuation byte counts as 1, so the scan still advances.
    return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}

} // namespace

// Only the definitions are cleared. Enabled tables, laid-out pages and the template stay as they
// are.
void Berichtsjob::Definition_beginnen() {
    variablen_.clear();
    felder_.clear();
}

// A name defined again keeps only its last text. Variables and fields are separate maps, and
// einsetzen looks in the variables first.
int Berichtsjob::Variable(const std::string& name, const std::string& text) {
    if (!gueltiger_Name(name)) {
        return kUngueltigerName;
    }
    variablen_[name] = text;
    return 0;
}

int Berichtsjob::Feld(const std::string& name, const std::string& text) {
    if (!gueltiger_Name(name)) {
        return kUngueltigerName;
    }
    felder_[name] = text;
    return 0;
}

// Pages laid out with the previous template are dropped.
void Berichtsjob::Vorlage_setzen(Berichtsvorlage vorlage) {
    vorlage_ = std::move(vorlage);
    seiten_.clear();
}

// Replaces each "{name}" once, left to right: "Seite" becomes the current page number, otherwise a
// variable is used, otherwise a field. Inserted text is not scanned again. For example, on page 2
// with the variable Kasse = "3", "Kasse {Kasse}, {Seite}/{Seiten}" gives "Kasse 3, 2/{Seiten}".
std::string Berichtsjob::einsetzen(const std::string& text) const {
    std::string aus;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto auf = text.find('{', i);
        // Without a "{", or without a "}" after it, the rest is copied unchanged. The "}" is
        // searched from the first "{", so "{a{b}" gives the name "a{b", which no valid name
        // matches, and it stays as written.
        const auto zu = auf == std::string::npos ? auf : text.find('}', auf);
        if (zu == std::string::npos) {
            aus += text.substr(i);
            break;
        }
        aus += text.substr(i, auf - i);
        const std::string name = text.substr(auf + 1, zu - auf - 1);
        if (name == "Seite") {
            // seiten_.size() is the 1-based number of the page being built, since that page is the
            // last entry.
            aus += std::to_string(seiten_.size());
        } else if (auto v = variablen_.find(name); v != variablen_.end()) {
            aus += v->second;
        } else if (auto f = felder_.find(name); f != felder_.end()) {
            aus += f->second;
        } else {
            aus += text.substr(auf, zu - auf + 1); // "{Seiten}" and unknown names stay
        }
        i = zu + 1;
    }
    return aus;
}

// Picks the first table in template order whose name is enabled. Enabled names that the template
// lacks are ignored, and null comes back when none is on.
const Vorlagentabelle* Berichtsjob::aktive_Tabelle() const {
    for (const auto& t : vorlage_.Tabellen) {
        if (auto a = aktiv_.find(t.Name); a != aktiv_.end() && a->second) {
            return &t;
        }
    }
    return nullptr;
}

void Berichtsjob::Tabelle_aktivieren(const std::string& name, bool an) {
    aktiv_[name] = an;
}

void Berichtsjob::Seite_beginnen() {
    // Seite has either appended a fresh entry or kept one without rows. The reset wipes the old
    // head texts of a kept entry.
    Berichtsseite& s = seiten_.back();
    s = {};
    // Head and foot texts are filled in now, so their placeholders take the variables as they are
    // at this call.
    for (const auto* texte : {&vorlage_.Kopf, &vorlage_.Fuss}) {
        for (const Vorlagentext& t : *texte) {
            s.Texte.push_back({int(seiten_.size()), t.x, t.y, einsetzen(t.Text),
                               Schrift_aus_Stil(vorlage_.Schrift, t.Hoehe, t.Stil), t.anker, 0});
        }
    }
    // The cursor restarts at the first block with no rows. A row too high for this empty block is
    // then cut rather than paged on.
    block_ = 0;
    zeilen_im_Block_ = false;
    zeilen_auf_Seite_ = false;
    // Without an enabled table, tabelle_ becomes null and y_ is left as it was. The next Zeile
    // then places its table through Tabelle_ansetzen at the table's own top.
    tabelle_ = aktive_Tabelle();
    if (tabelle_) {
        y_ = tabelle_->oben;
        Kopfzeile(*tabelle_);
    }
}

// A table enabled after the page began: on a page without rows it starts at
// its own top, else below what stands there; either way with its title row.
// False when the title row and one row no longer fit on this page.
bool Berichtsjob::Tabelle_ansetzen(const Vorlagentabelle& t) {
    // The room needed is the title row plus one row line. For example, with y_ 900 below earlier
    // rows, oben 2000, unten 200 and row height 50, start is 900, and 900−50−50 = 800 ≥ 200, so
    // the table fits.
    const int kopf = t.Kopfzeile ? t.Zeilenhoehe : 0;
    const int start = zeilen_auf_Seite_ ? std::min(y_, t.oben) : t.oben;
    if (zeilen_auf_Seite_ && start - kopf - t.Zeilenhoehe < t.unten)
        return false;
    y_ = start;
    block_ = 0;
    // Below existing rows the block counts as already holding rows. A row that does not fit then
    // moves to the next block or page instead of being cut.
    zeilen_im_Block_ = zeilen_auf_Seite_;
    tabelle_ = &t;
    Kopfzeile(t);
    return true;
}

int Berichtsjob::Seite() {
    // A page without rows only takes the new head texts.
    if (seiten_.empty() || zeilen_auf_Seite_) {
        // Otherwise no entry is added and Seite_beginnen rewrites the current page, so repeated
        // calls before any row create no empty pages.
        seiten_.emplace_back();
    }
    Seite_beginnen();
    return 0;
}

// Draws the column titles in bold as one line. It then draws a rule across the block at y_ + 2,
// just above the lower edge of the title row, because Zeile_zeichnen has already moved y_ down.
void Berichtsjob::Kopfzeile(const Vorlagentabelle& t) {
    if (!t.Kopfzeile) {
        return;
    }
    std::vector<std::vector<std::string>> titel;
    for (const auto& s : t.Spalten) {
        titel.push_back({s.Titel});
    }
    Zeile_zeichnen(t, titel, 1, true);
    const int x = t.x + block_ * (Blockbreite(t) + t.Blockabstand);
    seiten_.back().Linien.push_back({x, y_ + 2, x + Blockbreite(t), y_ + 2});
}

int Berichtsjob::Blockbreite(const Vorlagentabelle& t) const {
    int breite = 0;
    for (const auto& s : t.Spalten) {
        breite += s.Breite;
    }
    return breite;
}

// Wraps a cell into lines that fit the column width minus both paddings, measured with the canvas
// given to the constructor. A width of 300 leaves 280. Empty text gives one empty line, and "a\n"
// gives "a" and "".
std::vector<std::string> Berichtsjob::umbrechen(const std::string& text, int breite,
                                                const Schrift& schrift) const {
    std::vector<std::string> zeilen;
    std::string zeile;
    std::size_t i = 0;
    const double platz = breite - 2 * kInnenabstand;
    while (i < text.size()) {
        const std::size_t n = Zeichenlaenge(static_cast<unsigned char>(text[i]));
        const std::string zeichen = text.substr(i, n);
        // A break is only considered on a non-empty line, so a single character wider than the
        // room still gets a line of its own.
        if (zeichen == "\n" ||
            (!zeile.empty() && mass_.Textbreite(zeile + zeichen, schrift) > platz)) {
            // Break after the last blank of the line when there is one.
            const auto blank = zeile.rfind(' ');
            std::string rest;
            // Breaking at a blank drops the blank and carries the partial word to the next line,
            // and the overflowing character is appended after it. Without a blank after position
            // 0, the word is cut at that character.
            if (zeichen != "\n" && blank != std::string::npos && blank > 0) {
                rest = zeile.substr(blank + 1);
                zeile.erase(blank);
            }
            zeilen.push_back(zeile);
            zeile = rest;
            if (zeichen == "\n") {
                i += n;
                continue;
            }
        }
        zeile += zeichen;
        i += n;
    }
    zeilen.push_back(zeile);
    return zeilen;
}

// Produces one list of wrapped lines per column, in column order, taken from the field the column
// names. A field that is not defined gives an empty cell.
std::vector<std::vector<std::string>> Berichtsjob::Zellen(const Vorlagentabelle& t) const {
    const Schrift schrift = Schrift_aus_Stil(vorlage_.Schrift, t.Hoehe, 0);
    std::vector<std::vector<std::string>> zellen;
    for (const auto& s : t.Spalten) {
        const auto f = felder_.find(s.Feld);
        zellen.push_back(umbrechen(f == felder_.end() ? "" : f->second, s.Breite, schrift));
    }
    return zellen;
}

void Berichtsjob::Zeile_zeichnen(const Vorlagentabelle& t,
                                 const std::vector<std::vector<std::string>>& zellen,
                                 std::size_t zeilen, bool fett) {
    Berichtsseite& seite = seiten_.back();
    const Schrift schrift = Schrift_aus_Stil(vorlage_.Schrift, t.Hoehe, fett ? kFett : 0);
    // Blocks stand side by side. For example, with x 100, widths 300 and 200, and a gap of 50,
    // block 1 starts at 650.
    int x = t.x + block_ * (Blockbreite(t) + t.Blockabstand);
    for (std::size_t s = 0; s < t.Spalten.size(); ++s) {
        const Vorlagenspalte& spalte = t.Spalten[s];
        const int ax = spalte.anker == Anker::unten_links    ? x + kInnenabstand
                       : spalte.anker == Anker::unten_rechts ? x + spalte.Breite - kInnenabstand
                                                             : x + spalte.Breite / 2;
        // At most `zeilen` lines are drawn per cell, so the lines of a cut row beyond that are
        // dropped.
        for (std::size_t z = 0; z < zeilen && z < zellen[s].size(); ++z) {
            const int unten = y_ - int(z + 1) * t.Zeilenhoehe + (t.Zeilenhoehe - t.Hoehe) / 2;
            seite.Texte.push_back(
                {int(seiten_.size()), ax, unten, zellen[s][z], schrift, spalte.anker, 0});
        }
        x += spalte.Breite;
    }
    // Every column moves down by the tallest cell's line count.
    y_ -= int(zeilen) * t.Zeilenhoehe;
}

int Berichtsjob::Zeile() {
    const Vorlagentabelle* t = aktive_Tabelle();
    if (!t) {
        return kKeineTabelle;
    }
    if (seiten_.empty()) {
        Seite();
    }
    // A newly enabled table is set below the rows already on the page. kSeiteVoll comes back when
    // not even its title and one line fit.
    if (t != tabelle_ && !Tabelle_ansetzen(*t)) {
        return kSeiteVoll;
    }
    const auto zellen = Zellen(*t);
    std::size_t zeilen = 1;
    for (const auto& z : zellen) {
        zeilen = std::max(zeilen, z.size());
    }
    // Tries the current block, then each following block from its top with a fresh title row.
    while (y_ - int(zeilen) * t->Zeilenhoehe < t->unten) {
        if (!zeilen_im_Block_) {
            // Higher than a whole block: cut at the foot rather than page on forever.
            zeilen = std::size_t(std::max(1, (y_ - t->unten) / t->Zeilenhoehe));
            break;
        }
        // When the last block is full, the caller has to start a page and retry the same row.
        if (block_ + 1 >= t->Bloecke) {
            return kSeiteVoll;
        }
        ++block_;
        y_ = t->oben;
        zeilen_im_Block_ = false;
        Kopfzeile(*t);
    }
    Zeile_zeichnen(*t, zellen, zeilen, false);
    zeilen_im_Block_ = true;
    zeilen_auf_Seite_ = true;
    return 0;
}

// Retries only once, and passes on any other code from either call.
int Berichtsjob::Zeile_drucken() {
    int ergebnis = Zeile();
    if (ergebnis == kSeiteVoll) {
        Seite();
        ergebnis = Zeile();
    }
    return ergebnis;
}

// Page numbers are 1-based; numbers outside 1..Seitenzahl draw nothing.
void Berichtsjob::Seite_ausgeben(Leinwand& leinwand, int seite) const {
    if (seite < 1 || seite > Seitenzahl()) {
        return;
    }
    const Berichtsseite& s = seiten_[std::size_t(seite - 1)];
    // Every "{Seiten}" is replaced only in the copy that is drawn, so the stored pages keep the
    // placeholder.
    const std::string seiten = std::to_string(seiten_.size());
    for (const auto& t : s.Texte) {
        std::string text = t.Text;
        for (auto p = text.find("{Seiten}"); p != std::string::npos; p = text.find("{Seiten}")) {
            text.replace(p, 8, seiten);
        }
        leinwand.Text(t.x, t.y, text, t.schrift, t.anker, t.farbe);
    }
    // The lines are drawn with whatever pen the canvas has, since no pen is set here.
    for (const auto& l : s.Linien) {
        leinwand.Linie(l[0], l[1], l[2], l[3]);
    }
}

// neue_Seite is called only between pages, and its result is ignored. With no pages, nothing is
// drawn.
void Berichtsjob::Ausgeben(Leinwand& leinwand) const {
    for (int seite = 1; seite <= Seitenzahl(); ++seite) {
        if (seite > 1) {
            leinwand.neue_Seite();
        }
        Seite_ausgeben(leinwand, seite);
    }
}

namespace {

// Reports only a non-zero code, and only when a reporter is set, for example "DefineTextFields
// Kunde: Fehler -1". The code is returned unchanged either way.
int melden_bei_Fehler(int code, const char* adapter, const std::string& name,
                      const Fehlermeldung& melden) {
    if (code != 0 && melden) {
        melden(std::string(adapter) + " " + name + ": Fehler " + std::to_string(code));
    }
    return code;
}

} // namespace

int DefineTextFields(Berichtsjob& job, const std::string& name, const std::string& text,
                     const Fehlermeldung& melden) {
    return melden_bei_Fehler(job.Feld(name, text), "DefineTextFields", name, melden);
}

int DefineRealFields(Berichtsjob& job, const std::string& name, double wert, char trenner,
                     const Fehlermeldung& melden) {
    return melden_bei_Fehler(job.Feld(name, Zahl_allgemein(wert, trenner)), "DefineRealFields",
                             name, melden);
}

int DefineIntegerVars(Berichtsjob& job, const std::string& name, long long wert,
                      const Fehlermeldung& melden) {
    return melden_bei_Fehler(job.Variable(name, std::to_string(wert)), "DefineIntegerVars", name,
                             melden);
}

int DefineBoolVars(Berichtsjob& job, const std::string& name, bool wert,
                   const Fehlermeldung& melden) {
    return melden_bei_Fehler(job.Variable(name, wert ? "J" : "N"), "DefineBoolVars", name, melden);
}

} // namespace tavona::bericht
