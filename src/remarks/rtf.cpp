/*
 * Reads rich text into the paragraph-and-run model and writes that model back as rich text.
 * Rtf_lesen hands bytes that begin with "{\rtf" to the Leser and all other bytes to
 * Klartext_lesen. The Leser walks the bytes once, keeping the current group's Zustand in z_ and
 * the parents' states on a stack. Text bytes become characters of the current run, control words
 * change the state or end a paragraph, and the font and colour tables fill lookups that runs use
 * by number. Rtf_schreiben builds the body first, collecting fonts and colours in order of first
 * use, then puts both tables in front of it.
 */
#include "remarks/rtf.h"

#include "core/win1252.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace tavona::bemerkung {
namespace {

// Groups nested deeper than this share the state of the deepest one, so a
// file of nothing but opening braces cannot exhaust the memory.
constexpr std::size_t kMaxTiefe = 256;
// The numbers of control words are capped at this value.
constexpr long kMaxZahl = 1'000'000'000;
constexpr char32_t kErsatz = 0xFFFD;

// Where the bytes of the current group go: into the text, the font table, the colour table, or
// nowhere.
enum class Ziel { Text, Schriften, Farben, Ueberspringen };

// What a group inherits from its parent and gets back when it ends.
struct Zustand {
    Ziel ziel = Ziel::Text;
    int schrift = -1; // -1: the default font
    // Font size in half points: 24 until \fs sets it, and again after \plain.
    int groesse = 24;
    bool fett = false, kursiv = false, unterstrichen = false;
    int farbe = 0; // colour table entry; 0 and unknown entries: automatic
    Ausrichtung ausrichtung = Ausrichtung::links;
    // Left, right and first-line indents in twips, from \li, \ri and \fi.
    int li = 0, ri = 0, fi = 0;
    int uc = 1; // characters that stand in for a \u character
};

// A control word as read: its letters, whether digits followed, and their value with its sign.
struct Steuerwort {
    std::string wort;
    bool mit_Zahl = false;
    long zahl = 0;
};

// lesen moves its result out, so it yields the document only on its first call.
class Leser {
public:
    explicit Leser(std::string_view s) : s_(s) {}

    Rtf_Dokument lesen() {
        // Reading stops at the end of the bytes or once the outermost group has closed. Bare CR
        // and LF are no text in rich text and are dropped; a line end after a backslash is handled
        // in steuerung.
        while (pos_ < s_.size() && !ende_) {
            const char c = s_[pos_++];
            if (c == '{')
                oeffnen();
            else if (c == '}')
                schliessen();
            else if (c == '\\')
                steuerung();
            else if (c != '\r' && c != '\n')
                zeichen(static_cast<unsigned char>(c));
        }
        // A file that ends before its closing braces still keeps the text of its open paragraph.
        if (!absatz_.Laeufe.empty())
            absatz_beenden();
        return std::move(dok_);
    }

private:
    void oeffnen() {
        ueberspringen_ = 0;
        // Past the depth limit only the count of extra groups grows, and closing braces are
        // matched against that count before the stack.
        if (stapel_.size() >= kMaxTiefe) {
            ++zu_tief_;
            return;
        }
        stapel_.push_back(z_);
        // Marks that the outermost group has begun, so that an empty stack later means the
        // document's end.
        begonnen_ = true;
    }

    void schliessen() {
        ueberspringen_ = 0;
        // Closes a group that was never pushed, leaving z_ as it is.
        if (zu_tief_ > 0) {
            --zu_tief_;
            return;
        }
        // A stray closing brace at the top level is ignored.
        if (stapel_.empty())
            return;
        // Stores a font name whose entry ended without ';'. After a ';' the name is already empty
        // and nothing is stored.
        if (z_.ziel == Ziel::Schriften)
            schrift_ablegen();
        // The last paragraph without \par keeps the properties it was written with.
        if (stapel_.size() == 1 && !absatz_.Laeufe.empty())
            absatz_beenden();
        // Restores the parent's state, so formatting and destinations set inside the group end
        // with it.
        z_ = stapel_.back();
        stapel_.pop_back();
        // The document's outermost group has ended: what follows is no part of it.
        if (stapel_.empty() && begonnen_)
            ende_ = true;
    }

    // Reads the letters, an optional number and the one space that delimits the word; only the
    // first 32 letters are kept. Example: "\fs-20 x" gives wort "fs", mit_Zahl true and zahl -20,
    // and leaves the position on "x".
    Steuerwort wort_lesen() {
        Steuerwort w;
        while (pos_ < s_.size() && w.wort.size() < 32 &&
               std::isalpha(static_cast<unsigned char>(s_[pos_])))
            w.wort += s_[pos_++];
        while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_])))
            ++pos_; // an overlong word is no word we know
        bool negativ = false;
        // A minus counts only when a digit follows it.
        if (pos_ + 1 < s_.size() && s_[pos_] == '-' &&
            std::isdigit(static_cast<unsigned char>(s_[pos_ + 1]))) {
            negativ = true;
            ++pos_;
        }
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
            w.mit_Zahl = true;
            if (w.zahl < kMaxZahl)
                w.zahl = w.zahl * 10 + (s_[pos_] - '0');
            ++pos_;
        }
        w.zahl = std::min(w.zahl, kMaxZahl);
        if (negativ)
            w.zahl = -w.zahl;
        if (pos_ < s_.size() && s_[pos_] == ' ')
            ++pos_;
        return w;
    }

    // Handles what follows a backslash: either a control word or a control symbol of one
    // character.
    void steuerung() {
        if (pos_ >= s_.size())
            return;
        const char c = s_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            steuerwort(wort_lesen());
            return;
        }
        ++pos_;
        // Inside a skipped group control symbols are dropped too. A control word is still read in
        // full, so that \bin can pass over its data.
        if (z_.ziel == Ziel::Ueberspringen)
            return;
        switch (c) {
        case '\'':
            hexbyte();
            break;
        case '\\':
        case '{':
        case '}':
            // Escaped backslashes and braces are text, not group marks.
            zeichen(static_cast<unsigned char>(c));
            break;
        case '~':
            text(0x00A0);
            break;
        case '_':
            text(U'-');
            break;
        case '*':
            // \* marks an optional destination, and the rest of the group is skipped whether or
            // not its word is known.
            z_.ziel = Ziel::Ueberspringen;
            break;
        case '\r':
        case '\n':
            // A backslash before a line end stands for \par.
            if (z_.ziel == Ziel::Text)
                absatz_beenden();
            break;
        default:
            break; // \- (optional hyphen) and symbols we do not show
        }
    }

    // Reads \'hh with exactly two hex digits. When a digit is missing, no character is produced.
    void hexbyte() {
        int wert = 0;
        for (int i = 0; i < 2; ++i) {
            if (pos_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[pos_])))
                return;
            const char h = s_[pos_++];
            wert = wert * 16 + (std::isdigit(static_cast<unsigned char>(h))
                                    ? h - '0'
                                    : (std::tolower(h) - 'a' + 10));
        }
        // The byte goes through zeichen, so it counts as a fallback character and follows the
        // current destination.
        zeichen(static_cast<unsigned char>(wert));
    }

    void steuerwort(const Steuerwort& w) {
        // \bin is handled before the skip test, because its data must be passed over even in
        // skipped groups, or a brace inside it would unbalance the groups. The jump never goes
        // past the bytes left.
        if (w.wort == "bin") {
            // Binary data may hold any byte, braces included.
            if (w.zahl > 0)
                pos_ += std::min<std::size_t>(std::size_t(w.zahl), s_.size() - pos_);
            return;
        }
        if (z_.ziel == Ziel::Ueberspringen)
            return;
        // A known non-text destination sets only this group to skipped, and its closing brace
        // restores the parent. fldinst is listed but fldrslt is not, so a field's result text is
        // still read.
        if (ist_fremdes_Ziel(w.wort)) {
            z_.ziel = Ziel::Ueberspringen;
            return;
        }
        if (w.wort != "u")
            ueberspringen_ = 0;
        // In the font table only \f counts: it numbers the entry whose name follows.
        if (z_.ziel == Ziel::Schriften) {
            if (w.wort == "f")
                schrift_nr_ = int(w.zahl);
            return;
        }
        if (z_.ziel == Ziel::Farben) {
            farbwort(w);
            return;
        }
        // Character words are tried first, then paragraph words, then named symbols; a word that
        // none of them knows is ignored.
        if (!zeichenwort(w) && !absatzwort(w))
            sonderzeichen(w);
    }

    static bool ist_fremdes_Ziel(const std::string& w) {
        static const char* const kZiele[] = {
            "stylesheet",   "info",      "pict",      "object",
            "header",       "headerl",   "headerr",   "headerf",
            "footer",       "footerl",   "footerr",   "footerf",
            "footnote",     "fldinst",   "listtable", "listoverridetable",
            "rsidtbl",      "xmlnstbl",  "themedata", "colorschememapping",
            "latentstyles", "datastore", "generator", "nonshppict",
            "annotation",   "atnid",     "atnauthor", "revtbl",
            "filetbl",      "pntext",    "pntxta",    "pntxtb"};
        return std::any_of(std::begin(kZiele), std::end(kZiele),
                           [&](const char* z) { return w == z; });
    }

    // The word's number clamped to [min, max], or `ohne` when it has no number. For example, \fs
    // with no digits gives 24, and \fs9999 gives 3276.
    static int ganz(const Steuerwort& w, long min, long max, long ohne) {
        return int(w.mit_Zahl ? std::clamp(w.zahl, min, max) : ohne);
    }

    bool zeichenwort(const Steuerwort& w) {
        // A toggle is on without a number or with a non-zero one: \b and \b1 switch bold on, \b0
        // switches it off.
        const bool an = !w.mit_Zahl || w.zahl != 0;
        if (w.wort == "fonttbl")
            z_.ziel = Ziel::Schriften;
        else if (w.wort == "colortbl")
            z_.ziel = Ziel::Farben;
        else if (w.wort == "plain") {
            // \plain resets only the character properties; alignment and indents stay.
            z_.schrift = -1;
            z_.groesse = 24;
            z_.fett = z_.kursiv = z_.unterstrichen = false;
            z_.farbe = 0;
        } else if (w.wort == "b")
            z_.fett = an;
        else if (w.wort == "i")
            z_.kursiv = an;
        else if (w.wort == "ul" || w.wort == "uld" || w.wort == "uldb" || w.wort == "ulw" ||
                 w.wort == "uldash")
            z_.unterstrichen = an;
        else if (w.wort == "ulnone")
            z_.unterstrichen = false;
        else if (w.wort == "f")
            z_.schrift = ganz(w, 0, kMaxZahl, 0);
        else if (w.wort == "fs")
            z_.groesse = ganz(w, 2, 3276, 24);
        else if (w.wort == "cf")
            z_.farbe = ganz(w, 0, kMaxZahl, 0);
        else if (w.wort == "uc")
            z_.uc = ganz(w, 0, 10, 1);
        else
            return false;
        return true;
    }

    bool absatzwort(const Steuerwort& w) {
        constexpr long kMaxEinzug = 31680; // 22 inches, the widest page an editor offers
        // \pard resets only the paragraph properties; the character properties stay.
        if (w.wort == "pard") {
            z_.ausrichtung = Ausrichtung::links;
            z_.li = z_.ri = z_.fi = 0;
        } else if (w.wort == "ql")
            z_.ausrichtung = Ausrichtung::links;
        else if (w.wort == "qr")
            z_.ausrichtung = Ausrichtung::rechts;
        else if (w.wort == "qc")
            z_.ausrichtung = Ausrichtung::zentriert;
        else if (w.wort == "qj")
            z_.ausrichtung = Ausrichtung::Blocksatz;
        else if (w.wort == "li")
            z_.li = ganz(w, -kMaxEinzug, kMaxEinzug, 0);
        else if (w.wort == "ri")
            z_.ri = ganz(w, -kMaxEinzug, kMaxEinzug, 0);
        else if (w.wort == "fi")
            z_.fi = ganz(w, -kMaxEinzug, kMaxEinzug, 0);
        else if (w.wort == "par")
            absatz_beenden();
        else
            return false;
        return true;
    }

    void sonderzeichen(const Steuerwort& w) {
        static const std::map<std::string, char32_t> kZeichen = {
            {"line", U'\n'},       {"tab", U'\t'},      {"emdash", 0x2014}, {"endash", 0x2013},
            {"bullet", 0x2022},    {"lquote", 0x2018},  {"rquote", 0x2019}, {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}};
        if (w.wort == "u") {
            unicode(w.zahl);
            return;
        }
        if (const auto it = kZeichen.find(w.wort); it != kZeichen.end())
            text(it->second);
    }

    void unicode(long zahl) {
        char32_t c = zahl < 0 ? char32_t(zahl + 65536) : char32_t(zahl);
        if (zahl < -32768 || zahl > 0x10FFFF)
            c = kErsatz;
        if (c >= 0xD800 && c <= 0xDBFF) {
            hohes_Surrogat_ = c;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            text(hohes_Surrogat_ ? 0x10000 + ((*hohes_Surrogat_ - 0xD800) << 10) + (c - 0xDC00)
                                 : kErsatz);
            hohes_Surrogat_.reset();
        } else {
            text(c);
        }
        ueberspringen_ = z_.uc;
    }

    void farbwort(const Steuerwort& w) {
        // Colour parts are clamped to a byte, and any one of them marks the entry as set.
        const auto teil = std::uint8_t(std::clamp(w.zahl, 0L, 255L));
        if (w.wort == "red")
            farbe_.rot = teil;
        else if (w.wort == "green")
            farbe_.gruen = teil;
        else if (w.wort == "blue")
            farbe_.blau = teil;
        else
            return;
        farbe_gesetzt_ = true;
    }

    // A byte of text: in the tables it is part of a name or an entry's end.
    void zeichen(unsigned char b) {
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        switch (z_.ziel) {
        case Ziel::Text:
            // A tab byte stays a tab; every other byte becomes a character through
            // zeichen_von_byte.
            text(b == '\t' ? U'\t' : zeichen_von_byte(b));
            break;
        case Ziel::Schriften:
            if (b == ';')
                schrift_ablegen();
            else
                schriftname_ += char(b);
            break;
        case Ziel::Farben:
            if (b == ';') {
                // Each ';' closes one colour entry. An entry without colour words is stored empty
                // and means the automatic colour, like the empty entry in front of the first ';'.
                farben_.push_back(farbe_gesetzt_ ? std::optional<Rgb>(farbe_) : std::nullopt);
                farbe_ = {};
                farbe_gesetzt_ = false;
            }
            break;
        case Ziel::Ueberspringen:
            break;
        }
    }

    // Turns the collected bytes into a UTF-8 name, trims spaces at both ends, and stores the name
    // under the number from the last \f. Entries without a name or without a number are dropped,
    // and a later entry with the same number replaces an earlier one.
    void schrift_ablegen() {
        auto name = win1252_nach_utf8(schriftname_);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty() && schrift_nr_ >= 0)
            schriften_[schrift_nr_] = name;
        schriftname_.clear();
    }

    // The current state as a run format. An unknown font number leaves the default font. Colour 0,
    // unknown colour numbers and empty entries all leave the automatic colour.
    Zeichenformat format() const {
        Zeichenformat f;
        if (const auto it = schriften_.find(z_.schrift); it != schriften_.end())
            f.Schrift = it->second;
        f.Groesse_halbe_pt = z_.groesse;
        f.fett = z_.fett;
        f.kursiv = z_.kursiv;
        f.unterstrichen = z_.unterstrichen;
        if (z_.farbe > 0 && std::size_t(z_.farbe) < farben_.size() &&
            farben_[std::size_t(z_.farbe)]) {
            f.mit_Farbe = true;
            f.Farbe = *farben_[std::size_t(z_.farbe)];
        }
        return f;
    }

    // Characters outside the text destination are dropped. A character joins the last run when its
    // format equals the current one, so runs split only where the format changes.
    void text(char32_t c) {
        if (z_.ziel != Ziel::Text)
            return;
        const auto f = format();
        if (absatz_.Laeufe.empty() || !(absatz_.Laeufe.back().Format == f))
            absatz_.Laeufe.push_back({{}, f});
        utf8_anhaengen(absatz_.Laeufe.back().Text, c);
    }

    // A paragraph takes the paragraph properties in force at its end.
    void absatz_beenden() {
        absatz_.ausrichtung = z_.ausrichtung;
        absatz_.Einzug_links = z_.li;
        absatz_.Einzug_rechts = z_.ri;
        absatz_.Einzug_erste_Zeile = z_.fi;
        dok_.Absaetze.push_back(std::move(absatz_));
        // Starts the next paragraph with no runs and default properties.
        absatz_ = {};
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    bool begonnen_ = false;
    bool ende_ = false;
    Zustand z_;
    std::vector<Zustand> stapel_;
    std::size_t zu_tief_ = 0;
    int ueberspringen_ = 0;
    // The high half of a surrogate pair, waiting for its low half.
    std::optional<char32_t> hohes_Surrogat_;

    // Font names by the number of their table entry.
    std::map<int, std::string> schriften_;
    int schrift_nr_ = -1;
    std::string schriftname_;
    // The colour table in file order, indexed by the number of \cf.
    std::vector<std::optional<Rgb>> farben_;
    Rgb farbe_;
    bool farbe_gesetzt_ = false;

    Rtf_Dokument dok_;
    Absatz absatz_;
};

// Splits at LF and drops one CR before it, so CR LF files and LF files give the same paragraphs.
// An empty line makes an empty paragraph, but a final line end adds none: "a\r\nb\n" gives two
// paragraphs, and empty input gives none.
Rtf_Dokument Klartext_lesen(std::string_view bytes) {
    Rtf_Dokument dok;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        auto ende = bytes.find('\n', start);
        if (ende == std::string_view::npos)
            ende = bytes.size();
        auto zeile = bytes.substr(start, ende - start);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        Absatz a;
        if (!zeile.empty())
            a.Laeufe.push_back({win1252_nach_utf8(zeile), {}});
        if (ende < bytes.size() || !zeile.empty())
            dok.Absaetze.push_back(std::move(a));
        start = ende + 1;
    }
    return dok;
}

// The writer's tables: fonts and colours in the order of their first use.
template <typename T> int Eintrag(std::vector<T>& tabelle, const T& wert) {
    // Linear search: returns the index of an equal entry, or appends the value and returns the new
    // last index.
    const auto it = std::find(tabelle.begin(), tabelle.end(), wert);
    if (it != tabelle.end())
        return int(it - tabelle.begin());
    tabelle.push_back(wert);
    return int(tabelle.size() - 1);
}

// Writes UTF-8 text as rich text. A byte that starts no valid UTF-8 sequence is turned into a
// character on its own by zeichen_von_byte.
void Text_schreiben(std::string& out, std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t laenge = utf8_dekodieren(utf8, pos, c);
        if (laenge == 0) {
            c = zeichen_von_byte(static_cast<unsigned char>(utf8[pos]));
            pos += 1;
        } else {
            pos += laenge;
        }
        // Backslashes and braces are escaped so they stay text.
        if (c == U'\\' || c == U'{' || c == U'}') {
            out += '\\';
            out += char(c);
        } else if (c == U'\n') {
            // The space after a control word ends the word, so a letter that follows cannot join
            // it.
            out += "\\line ";
        } else if (c == U'\t') {
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if (c < 0x20) {
            continue;
        } else if (const int b = byte_von_zeichen(c); b >= 0x80) {
            static const char* const kHex = "0123456789abcdef";
            out += "\\'";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            out += "\\u" + std::to_string(int(0xD800 + (v >> 10)) - 65536) + "?";
            out += "\\u" + std::to_string(int(0xDC00 + (v & 0x3FF)) - 65536) + "?";
        } else {
            out += "\\u" + std::to_string(c > 32767 ? int(c) - 65536 : int(c)) + "?";
        }
    }
}

const char* Ausrichtungswort(Ausrichtung a) {
    switch (a) {
    case Ausrichtung::rechts:
        return "\\qr";
    case Ausrichtung::zentriert:
        return "\\qc";
    case Ausrichtung::Blocksatz:
        return "\\qj";
    case Ausrichtung::links:
        break;
    }
    // Also reached for left alignment.
    return "\\ql";
}

} // namespace

// Input shorter than five bytes compares a shorter prefix and so is no rich text.
bool ist_Rtf(std::string_view bytes) {
    return bytes.substr(0, 5) == "{\\rtf";
}

Rtf_Dokument Rtf_lesen(std::string_view bytes) {
    return ist_Rtf(bytes) ? Leser(bytes).lesen() : Klartext_lesen(bytes);
}

// The body is built first, so the tables hold exactly the fonts and colours it uses. Each
// paragraph starts with \pard and each run with \plain, so no property carries over from the one
// before, and zero indents are left out because \pard already sets them. A run with no font name
// gets no \f and reads back as the default font.
std::string Rtf_schreiben(const Rtf_Dokument& dokument) {
    std::vector<std::string> schriften;
    std::vector<Rgb> farben;
    std::string rumpf;
    for (const auto& a : dokument.Absaetze) {
        rumpf += "\\pard";
        rumpf += Ausrichtungswort(a.ausrichtung);
        if (a.Einzug_links)
            rumpf += "\\li" + std::to_string(a.Einzug_links);
        if (a.Einzug_rechts)
            rumpf += "\\ri" + std::to_string(a.Einzug_rechts);
        if (a.Einzug_erste_Zeile)
            rumpf += "\\fi" + std::to_string(a.Einzug_erste_Zeile);
        for (const auto& l : a.Laeufe) {
            const auto& f = l.Format;
            rumpf += "\\plain";
            if (!f.Schrift.empty())
                rumpf += "\\f" + std::to_string(Eintrag(schriften, f.Schrift));
            rumpf += "\\fs" + std::to_string(f.Groesse_halbe_pt);
            if (f.fett)
                rumpf += "\\b";
            if (f.kursiv)
                rumpf += "\\i";
            if (f.unterstrichen)
                rumpf += "\\ul";
            if (f.mit_Farbe)
                rumpf += "\\cf" + std::to_string(Eintrag(farben, f.Farbe) + 1);
            // Ends the last control word before the run's text.
            rumpf += ' ';
            Text_schreiben(rumpf, l.Text);
        }
        // Every paragraph ends with \par, so on reading the last one never depends on being closed
        // at the group's end.
        rumpf += "\\par\r\n";
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\r\n{\\fonttbl";
    for (std::size_t i = 0; i < schriften.size(); ++i) {
        // \fnil names no font family, and the font name is written the same way as text.
        out += "{\\f" + std::to_string(i) + "\\fnil ";
        Text_schreiben(out, schriften[i]);
        out += ";}";
    }
    // The ';' right after \colortbl is entry 0, the automatic colour.
    out += "}\r\n{\\colortbl ;";
    for (const auto& c : farben)
        out += "\\red" + std::to_string(c.rot) + "\\green" + std::to_string(c.gruen) + "\\blue" +
               std::to_string(c.blau) + ";";
    out += "}\r\n";
    return out + rumpf + "}\r\n";
}

// No line end follows the last paragraph, and an empty document gives an empty string.
std::string Klartext(const Rtf_Dokument& dokument) {
    std::string out;
    for (std::size_t i = 0; i < dokument.Absaetze.size(); ++i) {
        if (i > 0)
            out += '\n';
        for (const auto& l : dokument.Absaetze[i].Laeufe)
            out += l.Text;
    }
    return out;
}

} // namespace tavona::bemerkung
