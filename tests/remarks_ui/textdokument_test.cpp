// The remarks between our document model and Qt's text document, both ways,
// and the PDF file written from it.

#include "remarks/bemerkungsdatei.h"
#include "remarks/qt/bemerkungen_pdf.h"
#include "remarks/qt/textdokument.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace tavona;
using namespace tavona::bemerkung;

namespace {

// Same helper as in the RTF test: size in half points, default 24, empty font name kept.
Zeichenformat Format(bool fett, bool kursiv, bool unterstrichen, int halbe_pt = 24,
                     std::string schrift = "") {
    Zeichenformat f;
    f.fett = fett;
    f.kursiv = kursiv;
    f.unterstrichen = unterstrichen;
    f.Groesse_halbe_pt = halbe_pt;
    f.Schrift = std::move(schrift);
    return f;
}

// Formatted text as the editor holds it: a heading, an empty line, an
// indented justified paragraph with a hanging first line and a line break,
// a right-aligned one in colour.
Rtf_Dokument Beispiel() {
    auto rot = Format(false, false, false, 20, "DejaVu Serif");
    rot.mit_Farbe = true;
    rot.Farbe = {200, 0, 0};
    // The new document has the heading and an empty paragraph, so the two added ones become blocks
    // 2 and 3.
    Rtf_Dokument d = Neues_Dokument("Bemerkungen für März 2024");
    d.Absaetze.push_back({Ausrichtung::Blocksatz,
                          720,
                          360,
                          -360,
                          {{"Pumpe 2 ", Format(false, false, false)},
                           {"ausgefallen", Format(true, false, false)},
                           {", Ölwechsel\nKosten 120 €", Format(false, true, true, 28)}}});
    d.Absaetze.push_back({Ausrichtung::rechts, 0, 0, 0, {{"Meister", rot}}});
    return d;
}

} // namespace

class TextdokumentTest : public QObject {
    Q_OBJECT

private slots:
    void modellWirdZumTextdokumentUndZurueck() {
        const auto dok = Beispiel();
        QTextDocument q;
        In_Textdokument(q, dok);
        // Loading must leave the document unmodified and with no undo step, or the editor would
        // count the load as an edit.
        QVERIFY(!q.isModified());
        QVERIFY(!q.isUndoAvailable());
        // Heading, empty line and the two added paragraphs give four blocks.
        QCOMPARE(q.blockCount(), 4);

        const QTextBlock kopf = q.findBlockByNumber(0);
        QCOMPARE(kopf.text(), QStringLiteral("Bemerkungen für März 2024"));
        QVERIFY(kopf.blockFormat().alignment() & Qt::AlignHCenter);
        const QTextCharFormat kf = kopf.begin().fragment().charFormat();
        QVERIFY(kf.fontWeight() >= QFont::Bold && kf.fontUnderline() && !kf.fontItalic());
        // The heading from the new document is blue, bold and underlined.
        QCOMPARE(kf.foreground().color(), QColor(0, 0, 255));

        // Twips on the ruler are pixels in the editor; the break stays inside the paragraph.
        const QTextBlock text = q.findBlockByNumber(2);
        // 720 twips divided by 15 give 48 px, 360 give 24, and -360 give -24.
        QCOMPARE(text.blockFormat().leftMargin(), 48.0);
        QCOMPARE(text.blockFormat().rightMargin(), 24.0);
        QCOMPARE(text.blockFormat().textIndent(), -24.0);
        QVERIFY(text.blockFormat().alignment() & Qt::AlignJustify);
        QVERIFY(text.text().contains(QStringLiteral("Ölwechsel") + QChar::LineSeparator +
                                     QStringLiteral("Kosten 120 €")));

        const QTextCharFormat rot = q.findBlockByNumber(3).begin().fragment().charFormat();
        QCOMPARE(rot.fontFamilies().toStringList(), QStringList{QStringLiteral("DejaVu Serif")});
        // 20 half points are 10 pt.
        QCOMPARE(rot.fontPointSize(), 10.0);

        // The way back gives the same model, including the empty paragraph and the line break.
        QCOMPARE(Aus_Textdokument(q), dok);
    }

    // What typing in the editor leaves: fragments of equal look are one run,
    // the default font has no name, a paragraph without text stays.
    void getippterTextWirdZumModell() {
        QTextDocument q;
        // The editor's default font is 11 pt; a run in it is stored with no font name and 22 half
        // points.
        q.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
        QTextCursor c(&q);
        c.insertText(QStringLiteral("Rechen"));
        c.insertText(QStringLiteral(" gereinigt"));
        QTextCharFormat fett;
        fett.setFontWeight(QFont::Bold);
        // The bold "!" differs in format, so it becomes a second run while the two plain
        // insertions merge into one.
        c.insertText(QStringLiteral("!"), fett);
        QTextBlockFormat rechts;
        rechts.setAlignment(Qt::AlignRight);
        rechts.setLeftMargin(10);
        // A left margin of 10 px is stored as 150 twips (10 × 15).
        c.insertBlock(rechts);
        c.insertBlock(QTextBlockFormat());
        // A line separator inside a block becomes "\n" in the run text.
        c.insertText(QStringLiteral("a") + QChar::LineSeparator + QStringLiteral("b"));

        const auto dok = Aus_Textdokument(q);
        QCOMPARE(dok.Absaetze.size(), std::size_t(3));
        const auto& erster = dok.Absaetze[0];
        QCOMPARE(erster.Laeufe.size(), std::size_t(2));
        QCOMPARE(erster.Laeufe[0].Text, std::string("Rechen gereinigt"));
        QCOMPARE(erster.Laeufe[0].Format.Schrift, std::string());
        QCOMPARE(erster.Laeufe[0].Format.Groesse_halbe_pt, 22);
        QVERIFY(erster.Laeufe[1].Format.fett);
        // The empty right-aligned paragraph stays in the model with its alignment and indent.
        QVERIFY(dok.Absaetze[1].Laeufe.empty());
        QCOMPARE(dok.Absaetze[1].ausrichtung, Ausrichtung::rechts);
        QCOMPARE(dok.Absaetze[1].Einzug_links, 150);
        QCOMPARE(dok.Absaetze[2].Laeufe[0].Text, std::string("a\nb"));

        // Through the file and back into the editor, nothing changes.
        const auto gelesen = Rtf_lesen(Rtf_schreiben(dok));
        QTextDocument wieder;
        // The same default font is set again, or the unnamed runs would not read back as before.
        wieder.setDefaultFont(q.defaultFont());
        In_Textdokument(wieder, gelesen);
        QCOMPARE(wieder.toPlainText(), q.toPlainText());
        QCOMPARE(Aus_Textdokument(wieder), dok);
    }

    void pdfEnthaeltDenText() {
        test::TempVerzeichnis ordner;
        const auto ziel = QString::fromStdString((ordner / "b.pdf").string());
        QVERIFY(Bemerkungen_pdf(ziel, Beispiel(), QStringLiteral("Bemerkungen")));
        QFile datei(ziel);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(datei.readAll().startsWith("%PDF"));
        // Writing into a folder that does not exist makes the call return false.
        QVERIFY(!Bemerkungen_pdf(QString::fromStdString((ordner / "fehlt" / "b.pdf").string()),
                                 Beispiel(), QStringLiteral("Bemerkungen")));
    }
};

QTEST_MAIN(TextdokumentTest)
#include "textdokument_test.moc"
