// The remarks editor offscreen with a server that keeps files without a
// network: read-only outside the edit modes, formatting and the ruler,
// "Speichern als" by extension, printing, and the questions on closing.

#include "core/kalender.h"
#include "remarks/bemerkungsdatei.h"
#include "remarks/qt/textdokument.h"
#include "remarks/ui/bemerkungen_fenster.h"
#include "remarks/ui/bemerkungen_zeigen.h"
#include "remarks/ui/lineal.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/modal.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace tavona;
using namespace tavona::bemerkung;

namespace {

// Name of the month's remarks file, used both as the server file name and as the file under the
// temporary folder.
const std::string kName = "B_072024@_ANL1.TVW";

// Drags a ruler handle by `dx` pixels.
void ziehen(TLineal& lineal, TLineal::Griff griff, int dx) {
    // The press, a move to half the distance and the release at the full distance give the ruler a
    // drag in between, not only a click.
    const QPoint von = lineal.Griffpunkt(griff);
    QTest::mousePress(&lineal, Qt::LeftButton, {}, von);
    QTest::mouseMove(&lineal, von + QPoint(dx / 2, 0));
    QTest::mouseRelease(&lineal, Qt::LeftButton, {}, von + QPoint(dx, 0));
}

} // namespace

// Runs the remarks editor against a fake server and scripted dialogs, which record every message
// shown and give back preset answers.
class BemerkungenFensterTest : public QObject {
    Q_OBJECT

    struct Umgebung {
        // Members are built in declaration order, so the folder exists before the server, the
        // session and the month entry that use its path.
        test::TempVerzeichnis ordner;
        test::FakeServer server{ordner.pfad()};
        test::SkriptDialoge dialoge;
        // The session date lies in July 2024, the same month as the remarks entry below.
        Sitzung sitzung = test::Testsitzung(ordner, Datum_kodieren(2024, 7, 15));
        Bemerkungsumgebung u{sitzung, server, dialoge};
        Monatsbemerkung monat{7, 2024, kName, ordner / kName};
    };

private slots:
    void ohneAendernModusNurLesen() {
        Umgebung e;
        TFo_Bemerkungen f(e.u);
        // The second argument false opens the month without the edit mode.
        f.Monat_zeigen(e.monat, false);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Bemerkungen für Juli 2024"));
        // No file: the new document with its heading.
        QCOMPARE(f.Editor()->toPlainText(), QStringLiteral("Bemerkungen für Juli 2024\n"));
        QVERIFY(f.Editor()->isReadOnly());
        QCOMPARE(f.Editor()->toolTip(), QString::fromUtf8(kNur_Lesen_Hinweis));
        QVERIFY(!f.Aktion(QStringLiteral("Fett"))->isEnabled());
        QVERIFY(!f.Aktion(QStringLiteral("Einfügen"))->isEnabled());
        QVERIFY(f.Aktion(QStringLiteral("Kopieren"))->isEnabled());
        QVERIFY(f.Aktion(QStringLiteral("Drucken..."))->isEnabled());

        // Saving in read mode is refused with one message and sends no server command.
        QVERIFY(!f.Speichern());
        QCOMPARE(e.dialoge.texte, std::vector<std::string>{kAendern_nicht_erlaubt});
        QVERIFY(e.server.befehle.empty());
        // Closing asks nothing because nothing changed, so the message count stays at one.
        f.reject();
        QVERIFY(!f.isVisible());
        QCOMPARE(e.dialoge.texte.size(), std::size_t(1));
    }

    void formatierenLinealUndZeilenanzeige() {
        Umgebung e;
        TFo_Bemerkungen f(e.u);
        f.Monat_zeigen(e.monat, true);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTextEdit* ed = f.Editor();
        QVERIFY(!ed->isReadOnly());
        ed->moveCursor(QTextCursor::End);
        QTest::keyClicks(ed, QStringLiteral("Schieber zu"));
        // The caret follows the 11 typed characters on the second line, and the column counts from
        // 1, so it shows 12.
        QCOMPARE(f.Statuszeile()->text(), QStringLiteral("Zeile:   2   Spalte:  12"));
        QVERIFY(f.geaendert());

        // "zu" bold, then the paragraph centred and indented.
        ed->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        ed->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        f.Aktion(QStringLiteral("Fett"))->trigger();
        f.Aktion(QStringLiteral("Zentriert"))->trigger();
        f.Aktion(QStringLiteral("Einzug vergrößern"))->trigger();
        auto dok = Aus_Textdokument(*ed->document());
        QCOMPARE(dok.Absaetze.size(), std::size_t(2));
        const auto& a = dok.Absaetze[1];
        QCOMPARE(a.Laeufe.size(), std::size_t(2));
        QCOMPARE(a.Laeufe[0].Text, std::string("Schieber "));
        QVERIFY(!a.Laeufe[0].Format.fett);
        QCOMPARE(a.Laeufe[1].Text, std::string("zu"));
        QVERIFY(a.Laeufe[1].Format.fett);
        QCOMPARE(a.ausrichtung, Ausrichtung::zentriert);
        // A single indent step gives 720 twips on the left.
        QCOMPARE(a.Einzug_links, 720);

        // The ruler shows the indent at the caret, and its handles set them.
        TLineal& lineal = *f.Lineal();
        // The ruler works in editor pixels, where 720 twips are 48 px.
        QCOMPARE(lineal.links(), 48.0);
        ziehen(lineal, TLineal::Griff::links, 30);
        ziehen(lineal, TLineal::Griff::erste_Zeile, -20);
        ziehen(lineal, TLineal::Griff::rechts, -40);
        const QTextBlockFormat bf = ed->textCursor().blockFormat();
        // The left handle moved 48 + 30 = 78 px without moving the first line; that line then went
        // 48 - 20 = 28 px, so the indent is 28 - 78 = -50.
        QCOMPARE(bf.leftMargin(), 78.0);
        QCOMPARE(bf.textIndent(), -50.0); // the first line stayed at 28 px while the rest moved
        // Dragging the right handle 40 px inward gives a right margin of 40 px.
        QCOMPARE(bf.rightMargin(), 40.0);
        // Only the caret's paragraph changed.
        QCOMPARE(ed->document()->firstBlock().blockFormat().leftMargin(), 0.0);

        // Font size through the toolbar box, typed with a decimal comma.
        ed->selectAll();
        f.Groessenwahl()->setEditText(QStringLiteral("10,5"));
        // The typed text is set first and the activation signal is emitted by hand, as choosing it
        // in the box would.
        emit f.Groessenwahl()->textActivated(QStringLiteral("10,5"));
        dok = Aus_Textdokument(*ed->document());
        // The decimal comma is accepted, so 10.5 pt is stored as 21 half points.
        QCOMPARE(dok.Absaetze[1].Laeufe[1].Format.Groesse_halbe_pt, 21);
    }

    void speichernAlsNachEndungUndMitRueckfrage() {
        Umgebung e;
        TFo_Bemerkungen f(e.u);
        f.Monat_zeigen(e.monat, true);
        f.Editor()->moveCursor(QTextCursor::End);
        f.Editor()->insertPlainText(QStringLiteral("Gebläse 2: 120 €"));

        // A path without an extension gets ".RTF".
        QVERIFY(f.Speichern_als(QString::fromStdString((e.ordner / "kopie").string())));
        const auto rtf = test::datei_lesen(e.ordner / "kopie.RTF");
        QVERIFY(ist_Rtf(rtf));
        QVERIFY(f.Speichern_als(QString::fromStdString((e.ordner / "kopie.txt").string())));
        // The ".txt" copy is plain Windows-1252 with CRLF between paragraphs, so ü, ä and € each
        // take a single byte.
        QCOMPARE(test::datei_lesen(e.ordner / "kopie.txt"),
                 std::string("Bemerkungen f\xfcr Juli 2024\r\nGebl\xe4se 2: 120 \x80"));
        // The copies leave the month's remarks unsaved: they still wait for the server.
        QVERIFY(f.geaendert());
        QCOMPARE(f.FFileName(), e.monat.datei);
        QVERIFY(e.server.befehle.empty());

        test::datei_schreiben(e.ordner / "kopie.RTF", "alt");
        // The scripted answer "no" to the overwrite question leaves the existing file untouched
        // and makes the call return false.
        e.dialoge.antworten = {false};
        QVERIFY(!f.Speichern_als(QString::fromStdString((e.ordner / "kopie.RTF").string())));
        QCOMPARE(e.dialoge.texte.back(),
                 " " + (e.ordner / "kopie.RTF").string() + " überschreiben ?");
        QCOMPARE(test::datei_lesen(e.ordner / "kopie.RTF"), std::string("alt"));

        // Through the real file dialog: a name typed without extension gets ".RTF".
        test::wenn_offen<QFileDialog>([&](QFileDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromStdString((e.ordner / "dialog").string()));
            static_cast<QDialog&>(d).accept();
        });
        f.Aktion(QStringLiteral("Speichern als..."))->trigger();
        QVERIFY(ist_Rtf(test::datei_lesen(e.ordner / "dialog.RTF")));

        // Only Speichern sends the file to the server, with the WB command, the plant and the file
        // name, and clears the changed flag.
        QVERIFY(f.Speichern());
        QVERIFY(!f.geaendert());
        QCOMPARE(e.server.befehle.back(), "WB @_ANL1 " + kName);
        // The server receives exactly the document in the editor, read back from its RTF.
        QCOMPARE(Rtf_lesen(e.server.empfangen["@_ANL1"][kName]),
                 Aus_Textdokument(*f.Editor()->document()));
    }

    void einZweiterEditorWirdNichtGeoeffnet() {
        Umgebung e;
        TFo_Bemerkungen f(e.u);
        // While one editor exists, offen() returns it, and the other entry points refuse to open
        // another with one message each, without asking the server.
        QCOMPARE(TFo_Bemerkungen::offen(), &f);
        Bemerkung_zeigen(e.u, true, {}, nullptr);
        Uebersicht_zeigen(e.u, nullptr);
        QCOMPARE(e.dialoge.texte, std::vector<std::string>(2, kSchon_offen));
        QVERIFY(e.server.befehle.empty());
    }

    void druckenSchreibtDieSeiten() {
        Umgebung e;
        TFo_Bemerkungen f(e.u);
        f.Monat_zeigen(e.monat, false);
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString((e.ordner / "druck.pdf").string()));
        // Printing to a PDF printer lets the test check the output file instead of a device.
        f.Drucken(drucker);
        QVERIFY(test::datei_lesen(e.ordner / "druck.pdf").starts_with("%PDF"));
    }

    void schliessenFragtUndBehaeltDenTextWennDerServerFehlt() {
        Umgebung e;
        TFo_Bemerkungen f(e.u);
        f.Monat_zeigen(e.monat, true);
        f.show();
        f.Editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(f.Editor(), QStringLiteral("Zulauf hoch"));

        // Closing with changes asks a three-way question; "Abbrechen" keeps the window open.
        e.dialoge.antworten3 = {Antwort::Abbrechen};
        f.reject();
        QVERIFY(f.isVisible());

        // "Ja" and the server refuses: the message, the text and the flag stay.
        e.server.gestoert.insert("WB");
        e.dialoge.antworten3 = {Antwort::Ja};
        f.reject();
        QVERIFY(f.isVisible());
        QCOMPARE(e.dialoge.texte.back(), std::string(kAbgelehnt_Speichern));
        QVERIFY(f.Editor()->toPlainText().endsWith(QStringLiteral("Zulauf hoch")));
        QVERIFY(f.geaendert());

        // "Nein" closes without saving.
        e.dialoge.antworten3 = {Antwort::Nein};
        f.reject();
        QVERIFY(!f.isVisible());
    }

    void jahresuebersichtWarntVorDerFrage() {
        Umgebung e;
        const auto datei = e.ordner / Uebersicht_Name(2024);
        // The year overview is an RTF file on this workstation, created here before the editor
        // opens it.
        QVERIFY(Dokument_schreiben(datei, Neues_Dokument("Bemerkungen des Jahres 2024"),
                                   Dateiform::Rtf));
        TFo_Bemerkungen f(e.u);
        f.Jahr_zeigen(2024, datei);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Bemerkungen für 2024"));
        // The year overview is editable without any edit mode.
        QVERIFY(!f.Editor()->isReadOnly());
        f.Editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(f.Editor(), QStringLiteral("Notiz"));
        e.dialoge.antworten3 = {Antwort::Ja};
        f.reject();
        QVERIFY(!f.isVisible());
        // On closing, the warning comes before the save question, and the answer "Ja" writes the
        // local file.
        QCOMPARE(e.dialoge.texte, (std::vector<std::string>{kUebersicht_nicht_gespeichert,
                                                            "Änderungen speichern ?"}));
        // Saved on this workstation only, as rich text.
        QVERIFY(e.server.befehle.empty());
        QVERIFY(Klartext(*Dokument_lesen(datei)).ends_with("Notiz"));
        QVERIFY(ist_Rtf(test::datei_lesen(datei)));
    }
};

QTEST_MAIN(BemerkungenFensterTest)
#include "bemerkungen_fenster_test.moc"
