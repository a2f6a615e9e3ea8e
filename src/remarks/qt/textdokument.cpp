/*
 * Converts the remarks model to Qt's text document and back. Each paragraph becomes a text block,
 * and each run a fragment inserted with its character format. Reading back walks the blocks and
 * fragments the same way. The helpers map alignment, twip indents to pixels and back, character
 * formats, and line breaks between "\n" and U+2028. Anything Qt holds beyond the model, such as
 * pictures, is lost on the way back.
 */
#include "remarks/qt/textdokument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace tavona::bemerkung {
namespace {

// Indents are divided by 15 twips per pixel: 720 twips (half an inch) become 48 pixels.
QTextBlockFormat Blockformat(const Absatz& a) {
    QTextBlockFormat f;
    switch (a.ausrichtung) {
    case Ausrichtung::links:
        f.setAlignment(Qt::AlignLeft);
        break;
    case Ausrichtung::rechts:
        f.setAlignment(Qt::AlignRight);
        break;
    case Ausrichtung::zentriert:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case Ausrichtung::Blocksatz:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    f.setLeftMargin(a.Einzug_links / kTwipsJePixel);
    f.setRightMargin(a.Einzug_rechts / kTwipsJePixel);
    f.setTextIndent(a.Einzug_erste_Zeile / kTwipsJePixel);
    return f;
}

// The flags are tested in this order, so justify wins over any other flag set with it, and
// AlignTrailing counts as right.
Ausrichtung Ausrichtung_von(Qt::Alignment a) {
    if (a & Qt::AlignJustify)
        return Ausrichtung::Blocksatz;
    if (a & Qt::AlignHCenter)
        return Ausrichtung::zentriert;
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return Ausrichtung::rechts;
    return Ausrichtung::links;
}

// Rounds back to whole twips: 48.0 pixels give 720.
int Twips(qreal pixel) {
    return int(std::lround(pixel * kTwipsJePixel));
}

// An empty font name leaves the family unset, so the document's default font applies. Without a
// colour the foreground stays unset and the automatic colour is used. 24 half points become 12 pt.
QTextCharFormat Zeichenformat_qt(const Zeichenformat& z) {
    QTextCharFormat f;
    if (!z.Schrift.empty())
        f.setFontFamilies(QStringList{QString::fromStdString(z.Schrift)});
    f.setFontPointSize(z.Groesse_halbe_pt / 2.0);
    f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
    f.setFontItalic(z.kursiv);
    f.setFontUnderline(z.unterstrichen);
    if (z.mit_Farbe)
        f.setForeground(QColor(z.Farbe.rot, z.Farbe.gruen, z.Farbe.blau));
    return f;
}

// A fragment without its own size takes the default font's size, and a size that is not positive
// falls back to 24. Weights from DemiBold up count as bold, since the model knows only bold or not
// bold. A colour is taken only when a brush is set.
Zeichenformat Zeichenformat_von(const QTextCharFormat& f, const QFont& standard) {
    Zeichenformat z;
    const QStringList familien = f.fontFamilies().toStringList();
    if (!familien.isEmpty())
        z.Schrift = familien.constFirst().toStdString();
    const qreal punkte =
        f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : standard.pointSizeF();
    z.Groesse_halbe_pt = punkte > 0 ? int(std::lround(punkte * 2)) : 24;
    z.fett = f.fontWeight() >= QFont::DemiBold;
    z.kursiv = f.fontItalic();
    z.unterstrichen = f.fontUnderline();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
        const QColor c = f.foreground().color();
        z.mit_Farbe = true;
        z.Farbe = {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    }
    return z;
}

// Line breaks in a run become U+2028, which Qt keeps inside the block instead of starting a new
// one.
QString Qt_Text(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('\n'), QChar::LineSeparator);
}

std::string Dateitext(QString text) {
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.remove(QChar::ObjectReplacementCharacter); // pictures stay in the editor only
    return text.toStdString();
}

} // namespace

void In_Textdokument(QTextDocument& ziel, const Rtf_Dokument& dokument) {
    ziel.clear();
    QTextCursor cursor(&ziel);
    bool erster = true;
    for (const auto& a : dokument.Absaetze) {
        // The block's own character format is that of its first run, so an empty paragraph keeps
        // its size and face.
        const QTextCharFormat anfang =
            Zeichenformat_qt(a.Laeufe.empty() ? Zeichenformat{} : a.Laeufe.front().Format);
        // An empty document already has one block. The first paragraph takes it over; otherwise an
        // empty paragraph would lead the document.
        if (erster) {
            cursor.setBlockFormat(Blockformat(a));
            cursor.setBlockCharFormat(anfang);
            erster = false;
        } else {
            cursor.insertBlock(Blockformat(a), anfang);
        }
        for (const auto& l : a.Laeufe)
            cursor.insertText(Qt_Text(l.Text), Zeichenformat_qt(l.Format));
    }
    ziel.clearUndoRedoStacks();
    ziel.setModified(false);
}

Rtf_Dokument Aus_Textdokument(const QTextDocument& quelle) {
    Rtf_Dokument dokument;
    // Every block becomes a paragraph, empty ones included, so empty lines survive.
    for (QTextBlock b = quelle.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        Absatz a;
        a.ausrichtung = Ausrichtung_von(bf.alignment());
        a.Einzug_links = Twips(bf.leftMargin());
        a.Einzug_rechts = Twips(bf.rightMargin());
        a.Einzug_erste_Zeile = Twips(bf.textIndent());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            const std::string text = Dateitext(teil.text());
            // A fragment that held only a picture leaves no text and adds no run.
            if (text.empty())
                continue;
            const Zeichenformat z = Zeichenformat_von(teil.charFormat(), quelle.defaultFont());
            // Neighbouring fragments whose formats end up equal are merged into one run.
            if (!a.Laeufe.empty() && a.Laeufe.back().Format == z)
                a.Laeufe.back().Text += text;
            else
                a.Laeufe.push_back({text, z});
        }
        dokument.Absaetze.push_back(std::move(a));
    }
    return dokument;
}

} // namespace tavona::bemerkung
