// The design mode of the report engine: an edit shows in the page after a
// short delay, "Speichern" writes the template, and a template with a fault
// shows the fault with its line while the page and the file stay as they were.

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "report/ui/vorlagen_designer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <fstream>

using namespace tavona;
using namespace tavona::bericht;

namespace {

constexpr const char* kVorlage = R"({
  "seite": { "breite": 210, "hoehe": 297 },
  "kopf": [ { "x": 150, "y": -150, "text": "{Zeile_1}" } ],
  "tabellen": [
    { "name": ":TT_Parameter", "spalten": [ { "feld": "Param_Name", "breite": 500 } ] }
  ]
}
)";

// The trial run the designer uses to fill its page: it sets Zeile_1, activates the table, opens
// one page and prints one row with "Zulauf".
void Probelauf(Berichtsjob& job) {
    job.Definition_beginnen();
    job.Variable("Zeile_1", "Tagesformular für Montag");
    job.Tabelle_aktivieren(":TT_Parameter", true);
    job.Seite();
    job.Feld("Param_Name", "Zulauf");
    job.Zeile_drucken();
}

// Compares whole texts on the first page only, and yields false while no page has been laid out.
bool zeigt(const TFo_Vorlagendesigner& d, const std::string& text) {
    if (d.Job().Seitenzahl() == 0)
        return false;
    for (const auto& t : d.Job().Seiten().front().Texte)
        if (t.Text == text)
            return true;
    return false;
}

} // namespace

class VorlagenDesignerTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis ordner;
    test::SkriptDialoge dialoge;
    std::filesystem::path datei;

    void ersetzen(QPlainTextEdit* editor, const QString& alt, const QString& neu) {
        // Replacing the whole text counts as an edit, which the designer shows in its page after a
        // delay.
        editor->setPlainText(editor->toPlainText().replace(alt, neu));
    }

private slots:
    // Runs before each test and rewrites the file, so every test starts from kVorlage with no
    // messages.
    void init() {
        datei = ordner / "Vordruck.lst";
        std::ofstream(datei, std::ios::binary) << kVorlage;
        dialoge.texte.clear();
    }

    void Aenderung_erscheint_in_der_Seite_und_wird_gespeichert() {
        TFo_Vorlagendesigner d(dialoge, datei, datei, Probelauf, QStringLiteral("Vordruck"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(zeigt(d, "Tagesformular für Montag"));
        QVERIFY(zeigt(d, "Zulauf"));
        QVERIFY(d.Fehleranzeige()->text().isEmpty());

        ersetzen(d.Editor(), QStringLiteral("\"{Zeile_1}\""),
                 QStringLiteral("\"Kopf: {Zeile_1}\""));
        // QTRY waits out the designer's delay before the page is checked.
        QTRY_VERIFY(zeigt(d, "Kopf: Tagesformular für Montag"));
        if (qEnvironmentVariableIsSet("TAVONA_DESIGNER_AUSGABE"))
            d.grab().save(qEnvironmentVariable("TAVONA_DESIGNER_AUSGABE"));

        d.Bt_Speichern()->click();
        QCOMPARE(dialoge.texte, std::vector<std::string>{});
        // Saving writes exactly the editor's text and shows no message.
        QCOMPARE(test::datei_lesen(datei), d.Editor()->toPlainText().toStdString());
    }

    void Fehler_mit_Zeile_Seite_und_Datei_bleiben() {
        TFo_Vorlagendesigner d(dialoge, datei, datei, Probelauf, QStringLiteral("Vordruck"));
        d.show();
        ersetzen(d.Editor(), QStringLiteral("297 },"), QStringLiteral("297 },,"));
        QTRY_VERIFY(!d.Fehleranzeige()->text().isEmpty());
        QVERIFY2(d.Fehleranzeige()->text().contains(QStringLiteral("Vordruck.lst, Zeile 2")),
                 qPrintable(d.Fehleranzeige()->text()));
        // The page keeps its last good layout while the fault is shown.
        QVERIFY(zeigt(d, "Tagesformular für Montag"));

        // Saving refuses: the fault text is shown as the only message and the file keeps kVorlage.
        QVERIFY(!d.Speichern());
        QCOMPARE(dialoge.texte, std::vector<std::string>{d.Fehleranzeige()->text().toStdString()});
        QCOMPARE(test::datei_lesen(datei), std::string(kVorlage));

        // Mended, the fault goes away again.
        ersetzen(d.Editor(), QStringLiteral("297 },,"), QStringLiteral("297 },"));
        QTRY_VERIFY(d.Fehleranzeige()->text().isEmpty());
    }
};

QTEST_MAIN(VorlagenDesignerTest)
#include "vorlagen_designer_test.moc"
