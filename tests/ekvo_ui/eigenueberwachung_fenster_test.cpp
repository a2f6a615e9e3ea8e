// The self-monitoring table and the internal variables against the demo
// server: a new year from the authority's template, the month's values
// through the demo's bindings, binding by click, the file steps, and the
// variable list's index check.

#include "catalogue_ui/demo_arbeitsplatz.h"
#include "core/kalender.h"
#include "ekvo/ui/tfo_eigenueberwachung.h"
#include "ekvo/ui/tfo_internevariablen.h"
#include "integration/cli_lauf.h"
#include "month/monatsergebnis.h"
#include "server/demo_anlagen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace tavona;
using namespace tavona::ekvo;

namespace {

// Returns the year before the one the system clock reports today, so a clock in year Y gives Y-1;
// the stored month, the window, the server file names and the command-line runs all use this one
// year so that they meet.
int demo_Jahr() {
    return Datum_dekodieren(Systemuhr().heute()).jahr - 1;
}

// A screenshot of a window when TAVONA_BILDER names a folder.
void Bild(QWidget& w, const QString& name) {
    // Without the variable set, nothing is waited for or written, so ordinary runs leave no image
    // files.
    if (!qEnvironmentVariableIsSet("TAVONA_BILDER"))
        return;
    // The short wait lets the freshly shown window paint before grab() copies it.
    QTest::qWait(200);
    w.grab().save(QDir(qEnvironmentVariable("TAVONA_BILDER")).filePath(name));
}

// A stored month result with the figures the tests check.
void Monat_speichern(test::Demoarbeitsplatz& a, int monat = 1) {
    namespace d = server::demo::musterstadt;
    // The result is serialized, copied into the start of the demo connection's month buffer, which
    // must be at least as long as the string, and then stored with the "WM" command for the first
    // day of the given month of demo_Jahr().
    monat::Monatsergebnis satz;
    satz.Gesamtzulauf = 123456.4;
    satz.Monatsschmutzwasser = 98000.0;
    satz.Fremdwasseranteil = 20.63;
    satz.Statistik[d::BSB_Ablauf].Anzahl = 9;
    satz.Statistik[d::BSB_Ablauf].Mittel = 4.456;
    satz.Statistik[d::BSB_Ablauf].Max = 9.0;
    const std::string b = monat::Monatsergebnis_schreiben(satz);
    std::copy(b.begin(), b.end(), a.verbindung.daten().Monatsergebnis.begin());
    QVERIFY(a.verbindung.ServerBefehl("WM", a.sitzung.Anlagenkennung,
                                      Datum_kodieren(demo_Jahr(), monat, 1)));
}

// Dereferences the item directly, so the window must have created an item for every cell,
// including empty ones such as row 8 before filling.
QString zelle(const TFo_Eigenueberwachung& f, int r, int c) {
    return f.Tabelle()->item(r, c)->text();
}

} // namespace

// One demo server serves all slots, and QtTest runs the slots in their declared order, so later
// tests see files that earlier ones saved on it.
class EigenueberwachungFensterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Demoserver> server;

private slots:
    // Each slot then builds its own workplace against this server's port.
    void initTestCase() { server = std::make_unique<test::Demoserver>(); }

    void neuesJahrFuellenBindenSpeichern() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        // January is stored before the window opens so that Einfuegen for the first month finds a
        // result.
        Monat_speichern(a);
        const std::string j = std::to_string(demo_Jahr());
        // The queued "yes" answers the "Datei neu erzeugen ?" question, which makes the window
        // build the year from the template and report the third message.
        a.dialoge.antworten = {true};
        TFo_Eigenueberwachung f({a.verbindung, a.sitzung, a.dialoge, a.server_ini, a.anlage.rollen,
                                 double(a.anlage.anlage.Ausbaugroesse)},
                                demo_Jahr());
        f.show();
        QCOMPARE(a.dialoge.texte,
                 (std::vector<std::string>{"Datei für " + j + " ist noch nicht vorhanden !",
                                           "Datei neu erzeugen ?",
                                           "Neue Datei für " + j + " erzeugt."}));
        QCOMPARE(zelle(f, 1, kSpalteName), QStringLiteral("Abwassermenge gesamt"));
        QCOMPARE(zelle(f, 0, 0), QStringLiteral("Jan"));
        QCOMPARE(f.Daten().bindungen[0].ixIntern, 6);
        QCOMPARE(f.Variablen()->item(0, 0)->text(), QStringLiteral("TW-Tage"));

        // A filled cell stops the filling there unless "Überschreiben".
        f.Tabelle()->item(3, 0)->setText(QStringLiteral("alt"));
        a.dialoge.texte.clear();
        // Without Überschreiben, filling goes down the column and stops at the first filled cell:
        // rows 1 and 2 are written, row 3 keeps "alt" and row 8 stays empty.
        f.Bt_Einfuegen()->click();
        QCOMPARE(a.dialoge.texte,
                 std::vector<std::string>{"Alte Werte vorhanden ! (Überschreiben=AUS)"});
        // 123456.4 is shown without decimals as "123456".
        QCOMPARE(zelle(f, 1, 0), QStringLiteral("123456"));
        QCOMPARE(zelle(f, 2, 0), QStringLiteral("98000"));
        QCOMPARE(zelle(f, 3, 0), QStringLiteral("alt"));
        QCOMPARE(zelle(f, 8, 0), QString());
        // With Überschreiben ticked, the second click fills past row 3.
        f.CB_Ueberschreiben()->setChecked(true);
        f.Bt_Einfuegen()->click();
        // Values are formatted with a decimal comma and per-row precision: 20.63 becomes "20,6"
        // and 4.456 becomes "4,46".
        QCOMPARE(zelle(f, 3, 0), QStringLiteral("20,6"));
        QCOMPARE(zelle(f, 8, 0), QStringLiteral("4,46"));
        QCOMPARE(zelle(f, 7, 0), QStringLiteral("9"));

        // No stored result for February.
        f.CB_Monat()->setCurrentIndex(1);
        a.dialoge.texte.clear();
        f.Bt_Einfuegen()->click();
        QCOMPARE(a.dialoge.texte,
                 std::vector<std::string>{"Monatsbericht für 2/" + j + " nicht gefunden !"});

        // Binding by click on the variable list, only while changes are allowed.
        f.Tabellenzeile_geklickt(30);
        // Selecting a row is not enough; the variable list stays disabled until "Ändern" is
        // ticked.
        QVERIFY(!f.Variablen()->isEnabled());
        f.CB_Aendern()->setChecked(true);
        QVERIFY(f.Bt_Aufheben()->isEnabled());
        f.Variable_geklickt(1); // row 2 of the list: variable 2
        // The clicked table row counts from 1 and the bindings from 0, so row 30 lands in
        // bindungen[29]; list row 1 gives variable index 2, one more than the row.
        QCOMPARE(f.Daten().bindungen[29].ixIntern, 2);
        QCOMPARE(f.Daten().bindungen[29].InternName, std::string("Tages-TW-Mittel"));
        // Row 2 maps to bindungen[1], which Aufheben resets to index 0.
        f.Tabellenzeile_geklickt(2);
        f.Bt_Aufheben()->click();
        QCOMPARE(f.Daten().bindungen[1].ixIntern, 0);
        // Clicking a bound row selects its variable in the list.
        f.Tabellenzeile_geklickt(1);
        // Row 1's binding holds variable 6, shown in list row 6 - 1 = 5.
        QCOMPARE(f.Variablen()->currentRow(), 5);
        Bild(f, "eigenueberwachung.png");

        // A new table is saved on close without a question.
        f.close();
        const std::string tabelle = server->datei(1, "EigUebOnline" + j + ".TXT");
        // The saved table is tab-separated with month names as its header and CRLF line ends; the
        // first data line begins with the January value.
        QVERIFY(tabelle.starts_with("Jan\tFeb"));
        QVERIFY(tabelle.find("\r\n123456\t") != std::string::npos);
        const std::string bindung = server->datei(1, "EIGENUEB_BINDUNG.TVW");
        // The binding file records row 30 with variable 2 and its name, and the unbound row 2 with
        // index 0 and an empty name.
        QVERIFY(bindung.find("\t30\t1\t2\tTages-TW-Mittel\r\n") != std::string::npos);
        QVERIFY(bindung.find("Schmutzwassermenge\t2\t1\t0\t\r\n") != std::string::npos);
    }

    void dateischritte() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        a.dialoge.antworten = {true};
        // Uses the year before the demo year, so the window again offers to create a new file,
        // answered "yes" above.
        TFo_Eigenueberwachung f(
            {a.verbindung, a.sitzung, a.dialoge, a.server_ini, a.anlage.rollen, 30000.0},
            demo_Jahr() - 1);
        f.show();
        const auto csv = a.ordner / "fremd.csv";
        // The CSV is split at semicolons and cells are kept as text, so "1,5" stays unconverted in
        // row 1, column 0.
        test::datei_schreiben(csv, "A;B;C\r\n1,5;2;x\r\n");
        QVERIFY(f.Datei_oeffnen(csv));
        QCOMPARE(zelle(f, 1, 0), QStringLiteral("1,5"));
        QCOMPARE(zelle(f, 1, 2), QStringLiteral("x"));
        const auto dat = a.ordner / "fremd.dat";
        test::datei_schreiben(dat, "P|Q\r\n");
        // The .dat file needs one answer from the input dialog, which must be queued before
        // Datei_oeffnen is called; with it, "P|Q" is split into two cells.
        a.dialoge.eingaben = {std::string("124")};
        QVERIFY(f.Datei_oeffnen(dat));
        QCOMPARE(zelle(f, 0, 1), QStringLiteral("Q"));

        const auto xls = a.ordner / Excel_Dateiname(demo_Jahr() - 1);
        QVERIFY(f.Excel_speichern(xls));
        QVERIFY(std::filesystem::file_size(xls) > 0);
        // Besides the name from Excel_Dateiname, an .xlsx named EIGENUEBER_TVW_<year>.xlsx must
        // exist in the same folder.
        QVERIFY(std::filesystem::exists(
            a.ordner / ("EIGENUEBER_TVW_" + std::to_string(demo_Jahr() - 1) + ".xlsx")));
        const auto hoch = a.ordner / Hochladedateiname(demo_Jahr() - 1);
        QVERIFY(f.Hochladedatei_speichern(hoch));
        // The upload file writes the table's first row semicolon-separated, with the empty
        // trailing cells kept.
        QVERIFY(test::datei_lesen(hoch).starts_with("P;Q;;"));
        // The queued "no" covers any question asked on closing.
        a.dialoge.antworten = {false};
        f.close();
    }

    // After the window's test: the year's table exists with January filled.
    void kommandozeileFuelltUndSpeichertEinenMonat() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        // February is stored here, so the run with --monat 2 finds a result.
        Monat_speichern(a, 2);
        const std::string j = std::to_string(demo_Jahr());
        test::TempVerzeichnis ordner;
        std::filesystem::create_directories(ordner / "programm");
        const auto lauf = test::cli_ausfuehren(
            server->port(), ordner, "eigenueberwachung --anlage 1 --jahr " + j + " --monat 2");
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        // The command line prints each row as number, name and value, tab-separated, using the
        // same formatting as the window.
        QVERIFY2(lauf.ausgabe.starts_with("1\tAbwassermenge gesamt\t123456\n"),
                 lauf.ausgabe.c_str());
        QVERIFY(lauf.ausgabe.find("8\tBSB5 Ablauf Mittel\t4,46\n") != std::string::npos);

        // January is filled: without --ueberschreiben nothing is stored.
        const auto alt = test::cli_ausfuehren(
            server->port(), ordner, "eigenueberwachung --anlage 1 --jahr " + j + " --monat 1");
        QVERIFY(alt.code != 0);
        QVERIFY(alt.fehler.find("Alte Werte vorhanden ! (Überschreiben=AUS)") != std::string::npos);

        // With --speichern and credentials, February is written to the server table, giving row 1
        // the value 123456 in both the January and February columns.
        const auto gespeichert = test::cli_ausfuehren(
            server->port(), ordner,
            "eigenueberwachung --anlage 1 --jahr " + j +
                " --monat 2 --speichern --benutzer BETRIEBSLEITER --passwort LEITUNG");
        QCOMPARE(gespeichert.code, 0);
        const std::string tabelle = server->datei(1, "EigUebOnline" + j + ".TXT");
        QVERIFY(tabelle.find("\r\n123456\t123456\t") != std::string::npos);
    }

    void interneVariablenPruefenUndSenden() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        int neu = 0;
        // The callback counts the commits that reach the server; it stays at 0 while validation
        // fails.
        TFo_InterneVariablen f(a.verbindung, a.sitzung, a.dialoge, a.server_ini, [&] { ++neu; });
        f.show();
        QCOMPARE(f.Gitter()->item(0, 0)->text(), QStringLiteral("TW-Tage"));
        QCOMPARE(f.Gitter()->item(0, 2)->text(), QStringLiteral("1"));
        Bild(f, "interne_variablen.png");
        f.CB_Bearbeiten()->setChecked(true);
        f.Gitter()->item(1, 2)->setText(QStringLiteral("150"));
        // Unticking Bearbeiten validates the indices: 150 is outside 1..100, so a message is shown
        // and the cell falls back to "0".
        f.CB_Bearbeiten()->setChecked(false);
        QCOMPARE(a.dialoge.texte.back(),
                 std::string("Die Indexnummern sind fehlerhaft (1..100 erlaubt) !"));
        QCOMPARE(f.Gitter()->item(1, 2)->text(), QStringLiteral("0"));
        QCOMPARE(neu, 0);

        f.CB_Bearbeiten()->setChecked(true);
        // Row 1's index is emptied and row 11 gets a new name with index 0, so both need a number
        // when Initialisieren is ticked.
        f.Gitter()->item(1, 2)->setText(QString());
        f.Gitter()->item(11, 0)->setText(QStringLiteral("Eigene Größe"));
        f.Gitter()->item(11, 2)->setText(QStringLiteral("0"));
        f.CB_Initialisieren()->setChecked(true);
        f.close(); // unticks "Bearbeiten", which commits
        // Initialisieren gives row 11 the index 11 + 1 = 12; the file also holds a line ending in
        // index 2, which matches row 1 + 1 under the same rule.
        QCOMPARE(f.Gitter()->item(11, 2)->text(), QStringLiteral("12"));
        QCOMPARE(f.Gitter()->item(11, 3)->text(), QStringLiteral("1"));
        QCOMPARE(neu, 1);
        const std::string datei = server->datei(0, "TAVONA_VARIABLE.TVW");
        QVERIFY(datei.find("Eigene Gr\xF6\xDF"
                           "e\t\t12\t1\r\n") != std::string::npos);
        QVERIFY(datei.find("\t2\t1\r\n") != std::string::npos);
    }
};

// QTEST_MAIN creates the application and runs the slots in declaration order.
QTEST_MAIN(EigenueberwachungFensterTest)
#include "eigenueberwachung_fenster_test.moc"
