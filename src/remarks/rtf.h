#pragma once
// Rich text as the remarks are stored: the subset a rich-text editor writes
// (paragraphs with alignment and indents; runs with font, size, colour, bold,
// italic, underline). The reader takes files of other workstations as they
// come, damaged ones included: it shows what it can read, skips what it does
// not know and never turns control words into text. Text is UTF-8 inside the
// program; the file carries Windows-1252 bytes and \u characters.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::bemerkung {

struct Rgb {
    std::uint8_t rot = 0, gruen = 0, blau = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Zeichenformat {
    std::string Schrift;       // empty: the document's default font
    int Groesse_halbe_pt = 24; // RTF counts half points: 24 = 12 pt
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool mit_Farbe = false; // false: the automatic text colour
    Rgb Farbe;
    friend bool operator==(const Zeichenformat&, const Zeichenformat&) = default;
};

struct Lauf {
    std::string Text; // UTF-8; "\n" is a line break inside the paragraph, "\t" a tab
    Zeichenformat Format;
    friend bool operator==(const Lauf&, const Lauf&) = default;
};

enum class Ausrichtung { links, rechts, zentriert, Blocksatz };

struct Absatz {
    Ausrichtung ausrichtung = Ausrichtung::links;
    // In twips (1/1440 inch), as the ruler shows them.
    int Einzug_links = 0;
    int Einzug_rechts = 0;
    int Einzug_erste_Zeile = 0; // relative to the left indent
    std::vector<Lauf> Laeufe;
    friend bool operator==(const Absatz&, const Absatz&) = default;
};

struct Rtf_Dokument {
    std::vector<Absatz> Absaetze;
    friend bool operator==(const Rtf_Dokument&, const Rtf_Dokument&) = default;
};

// True when the bytes start like rich text ("{\rtf").
bool ist_Rtf(std::string_view bytes);

// Rich text into the document model. Bytes that are no rich text are read as
// plain Windows-1252 text, one paragraph per line. Never throws.
Rtf_Dokument Rtf_lesen(std::string_view bytes);

// The document as rich text that `Rtf_lesen` and other editors read back.
std::string Rtf_schreiben(const Rtf_Dokument& dokument);

// The text of the document, paragraphs separated by "\n".
std::string Klartext(const Rtf_Dokument& dokument);

} // namespace tavona::bemerkung
