// The AQS windows against the demo server: the demo's entries of its last
// full year, a new entry with qualifiers and remarks, removal, the limits of
// the year file, and the printout as PDF.

#include "catalogue_ui/demo_arbeitsplatz.h"
#include "core/kalender.h"
#include "ekvo/aqs_eintrag.h"
#include "ekvo/aqs_jahressatz.h"
#include "ekvo/ui/tfo_aqs.h"
#include "ekvo/ui/tfo_aqs_2015.h"
#include "report/aufzeichnung.h"
#include "report/qt/pdf_ausgabe.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

using namespace tavona;
using namespace tavona::ekvo;

namespace {

// The year comes from the system clock, so the expected years move with the date.
int heute_Jahr() {
    return Datum_dekodieren(Systemuhr().heute()).jahr;
}

// The demo's AQS entries are those of its last full year.
int demo_Jahr() {
    return heute_Jahr() - 1;
}

// A demo workstation that also holds the AQS parameter list, which the windows read on opening.
struct Platz {
    explicit Platz(std::uint16_t port) : a(port) {
        std::filesystem::copy_file(TAVONA_AQS_LISTE, a.ordner / "Parameterliste_AQS.txt");
    }
    // The environment: connection, session, dialogs, ini, plant title, the year to show and the
    // current year.
    AQS_Umgebung umgebung(int jahr) {
        return {a.verbindung,
                a.sitzung,
                a.dialoge,
                a.tavona_ini,
                "Musterstadt -- Teilanlage 1 / Landkreis Musterland",
                jahr,
                heute_Jahr()};
    }
    test::Demoarbeitsplatz a;
};

// A screenshot of a window when TAVONA_BILDER names a folder.
void Bild(QWidget& w, const QString& name) {
    // Without the variable no picture is taken. With it, 200 ms of waiting lets the window paint
    // before the grab.
    if (!qEnvironmentVariableIsSet("TAVONA_BILDER"))
        return;
    QTest::qWait(200);
    w.grab().save(QDir(qEnvironmentVariable("TAVONA_BILDER")).filePath(name));
}

// Text of one grid cell; the item must exist.
QString zelle(const TFo_AQS_2015& f, int r, int c) {
    return f.GrAQS()->item(r, c)->text();
}

} // namespace

class AqsFensterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Demoserver> server;

private slots:
    // One demo server serves every test slot, and each slot builds its own workstation on its
    // port.
    void initTestCase() { server = std::make_unique<test::Demoserver>(); }

    void zeigtDieEintraegeDesDemojahres() {
        Platz p(server->port());
        TFo_AQS_2015 f(p.umgebung(demo_Jahr()));
        f.show();
        // The demo year has four entries, one tab each, labelled by date.
        QCOMPARE(f.SP_Jahr()->value(), demo_Jahr());
        QCOMPARE(f.tc1()->count(), 4);
        QCOMPARE(f.tc1()->tabText(0),
                 QString::fromStdString("14.03." + std::to_string(demo_Jahr())));
        // Eight parameter rows; the header text is padded with spaces.
        QCOMPARE(f.GrAQS()->rowCount(), 8);
        QCOMPARE(f.GrAQS()->horizontalHeaderItem(0)->text(), QStringLiteral("         Parameter"));
        QCOMPARE(zelle(f, 0, TFo_AQS_2015::Parameter), QStringLiteral("CSB"));
        QCOMPARE(zelle(f, 0, TFo_AQS_2015::EM_Wert), QStringLiteral("38"));
        QCOMPARE(f.Memo1()->toPlainText(),
                 QStringLiteral("Mischprobe 24 h, geteilt im Labor\nKühlkette eingehalten"));
        // A stored "nicht" reads "nicht nachweisbar".
        f.tc1()->setCurrentIndex(1);
        QCOMPARE(zelle(f, 2, TFo_AQS_2015::Zusatz_LM), QStringLiteral("nicht nachweisbar"));
        // The first two rows have different background colours.
        QCOMPARE(f.GrAQS()->item(0, 0)->background().color(), QColor(0xDF, 0xEB, 0xFF));
        QCOMPARE(f.GrAQS()->item(1, 0)->background().color(), QColor(0xF9, 0xFF, 0xE1));
        QVERIFY(p.a.dialoge.texte.empty());
        Bild(f, "aqs_2015.png");
        f.close();
    }

    void neuerEintragMitZusatzUndBemerkungWirdGespeichert() {
        Platz p(server->port());
        QVERIFY(p.a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        TFo_AQS_2015 f(p.umgebung(demo_Jahr()));
        f.show();
        // The new entry takes its date from the date picker: 2 December of the demo year.
        f.dat1p()->setDate(QDate(demo_Jahr(), 12, 2));
        QVERIFY(f.Bt_Neu()->isEnabled());
        f.Bt_Neu()->click();
        // The new entry becomes a fifth tab, the year spinner is disabled, and its values start
        // empty.
        QCOMPARE(f.tc1()->count(), 5);
        QVERIFY(!f.SP_Jahr()->isEnabled());
        QCOMPARE(zelle(f, 0, TFo_AQS_2015::EM_Wert), QString());
        // Changing tabs is refused while the entry is not saved.
        f.tc1()->setCurrentIndex(0);
        QCOMPARE(f.tc1()->currentIndex(), 4);
        f.GrAQS()->setCurrentCell(2, TFo_AQS_2015::Zusatz_EM);
        // Zusatz_setzen sets the qualifier of the current cell. The shown forms are stored short,
        // as "nicht" and "<".
        f.Zusatz_setzen(QStringLiteral("nicht nachweisbar"));
        f.GrAQS()->setCurrentCell(3, TFo_AQS_2015::Zusatz_LM);
        f.Zusatz_setzen(QStringLiteral("kleiner als"));
        f.GrAQS()->item(3, TFo_AQS_2015::LM_Wert)->setText(QStringLiteral("0,5"));
        f.GrAQS()->item(0, TFo_AQS_2015::EM_Wert)->setText(QStringLiteral("35,25"));
        // Speichern below is what sends the year file and reports it.
        f.Bt_Sichern()->click();
        QStringList zeilen;
        for (int i = 1; i <= 11; ++i)
            zeilen << QStringLiteral("Bemerkung %1").arg(i);
        // Eleven remark lines, the first 60 characters long, exceed both limits.
        zeilen[0] = QString(60, QLatin1Char('x'));
        f.Memo1()->setPlainText(zeilen.join(QLatin1Char('\n')));
        f.Bt_Bemerkung()->click();
        QCOMPARE(p.a.dialoge.texte.back(),
                 std::string("Es werden maximal 10 Zeilen à 50 Zeichen gespeichert !"));
        // The memo is cut to 10 lines, and the saved first remark is cut to 50 characters.
        QCOMPARE(f.Memo1()->toPlainText().split(QLatin1Char('\n')).size(), 10);
        QVERIFY(f.geaendert());
        f.Bt_Speichern()->click();
        const std::string name = AQS_Dateiname(demo_Jahr());
        QCOMPARE(p.a.dialoge.texte.back(), "AQS-Datei " + name + " gespeichert.");
        QVERIFY(!f.geaendert());

        const std::string datei = server->datei(1, name);
        // The year file is a run of fixed-size entries. The new one comes fifth, at offset 4 ×
        // kAQSEintragBytes, with position 4; row numbers count from 1.
        QCOMPARE(datei.size(), 5 * kAQSEintragBytes);
        const AQSEintrag e = AQSEintrag_lesen(std::string_view(datei).substr(4 * kAQSEintragBytes));
        QCOMPARE(e.Position, 4);
        QCOMPARE(e.Datum, Datum_kodieren(demo_Jahr(), 12, 2));
        QCOMPARE(e.Zeilen[2].EM_Zusatz, std::string("nicht"));
        QCOMPARE(e.Zeilen[3].LM_Zusatz, std::string("<"));
        QCOMPARE(e.Zeilen[3].LM_Wert, std::string("0,5"));
        QCOMPARE(e.Zeilen[0].EM_Wert, std::string("35,25"));
        QCOMPARE(e.Zeilen[0].Nr, 1);
        QCOMPARE(e.Bemerkungen[0], std::string(50, 'x'));
        QCOMPARE(e.Bemerkungen[9], std::string("Bemerkung 10"));

        // Removing marks the data modified; the server keeps the entry until saved.
        p.a.dialoge.antworten = {true};
        // The scripted yes confirms the removal.
        f.Eintrag_entfernen(4);
        QCOMPARE(f.tc1()->count(), 4);
        QVERIFY(f.geaendert());
        f.Bt_Speichern()->click();
        // After saving, the file shrinks back to four entries.
        QCOMPARE(server->datei(1, name).size(), 4 * kAQSEintragBytes);
        f.close();
    }

    void hoechstensNeunEintraege() {
        Platz p(server->port());
        TFo_AQS_2015 f(p.umgebung(demo_Jahr()));
        f.show();
        // Five new entries on 10 to 14 January join the demo's four.
        for (int i = 0; i < 5; ++i) {
            f.dat1p()->setDate(QDate(demo_Jahr(), 1, 10 + i));
            f.Bt_Neu()->click();
            f.Bt_Sichern()->click();
        }
        QCOMPARE(f.tc1()->count(), 9);
        f.dat1p()->setDate(QDate(demo_Jahr(), 2, 1));
        f.Bt_Neu()->click();
        // A tenth entry is refused with a message, and the list stays at nine.
        QCOMPARE(f.tc1()->count(), 9);
        QCOMPARE(p.a.dialoge.texte.back(),
                 std::string("Ein Jahr fasst höchstens 9 AQS-Einträge !"));
        QCOMPARE(f.Eintraege().size(), std::size_t(9));
        p.a.dialoge.antworten = {false};
        f.close();
    }

    void fehlendeListeUndJahrAusserhalb() {
        test::Demoarbeitsplatz a(server->port());
        // A bare workstation without the parameter list gives one message and no tabs.
        TFo_AQS_2015 ohne({a.verbindung, a.sitzung, a.dialoge, a.tavona_ini, "", 2020, 2026});
        ohne.show();
        QCOMPARE(a.dialoge.texte,
                 std::vector<std::string>{"Datei > Parameterliste_AQS.txt < nicht gefunden !"});
        QCOMPARE(ohne.tc1()->count(), 0);
        ohne.close();

        Platz p(server->port());
        // 2012 is outside the years this window shows, so it opens on the current year and reports
        // that year's file as missing.
        TFo_AQS_2015 f(p.umgebung(2012));
        f.show();
        QCOMPARE(f.SP_Jahr()->value(), heute_Jahr());
        QCOMPARE(p.a.dialoge.texte.back(), "AQS-Datei AQS_" + std::to_string(heute_Jahr()) +
                                               ".VNS von " + std::to_string(heute_Jahr()) +
                                               " noch nicht vorhanden !");
        f.close();
    }

    void druckbildAlsPdf() {
        Platz p(server->port());
        TFo_AQS_2015 f(p.umgebung(demo_Jahr()));
        f.show();
        bericht::Aufzeichnung aufzeichnung;
        // Drawing into a recording lets the test look up texts together with their positions.
        f.Druckbild(aufzeichnung);
        const auto* titel = aufzeichnung.finde("AQS-Werte für " + std::to_string(demo_Jahr()));
        QVERIFY(titel);
        QCOMPARE(titel->x, 600);
        QCOMPARE(titel->y, -150);
        QVERIFY(aufzeichnung.finde("(EM=Eigenmessung, LM=Labormessung nach DIN)"));
        QVERIFY(aufzeichnung.finde("Keine Bemerkung"));
        const auto* nicht = aufzeichnung.finde("nicht");
        QVERIFY(nicht);
        QCOMPARE(nicht->x, 800);

        // The PDF for a look at it: TAVONA_AQS_PDF names where it goes.
        const QString ziel = qEnvironmentVariableIsSet("TAVONA_AQS_PDF")
                                 ? qEnvironmentVariable("TAVONA_AQS_PDF")
                                 : QString::fromStdString((p.a.ordner / "aqs.pdf").string());
        // An A4 page in millimetres.
        bericht::PdfAusgabe pdf(ziel, 210.0, 297.0);
        QVERIFY(pdf.bereit());
        f.Druckbild(pdf.leinwand());
        QVERIFY(pdf.abschliessen());
        // A file over 1000 bytes is taken as a drawn page.
        QVERIFY(QFileInfo(ziel).size() > 1000);
        f.close();
    }

    // The binary year record of the older window.
    void altesBinaerformatBehaeltUnveraenderteWerte() {
        AQSJahressatz satz;
        satz.Datum[0] = "12.04.2011";
        satz.Werte[AQSJahressatz::Element(1, 1, 6)] = 12.25;
        satz.Werte[AQSJahressatz::Element(1, 2, 6)] = 0.01;
        satz.Werte[AQSJahressatz::Element(1, 3, 6)] = 80.0;
        server->ablegen(1, "AQS32_2011.TVW", AQSJahressatz_schreiben(satz));
        Platz p(server->port());
        QVERIFY(p.a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        TFo_AQS f(p.umgebung(2011));
        f.show();
        // 14 rows: the date row, an EM and an LM row for each of 6 parameters, and the remark row.
        QCOMPARE(f.Gitter()->rowCount(), 14);
        QCOMPARE(f.Gitter()->item(0, 2)->text(), QStringLiteral("12.04.2011"));
        // 12.25 is shown with one decimal as "12,3", yet saving keeps 12.25 because that cell was
        // not edited.
        QCOMPARE(f.Gitter()->item(1, 2)->text(), QStringLiteral("12,3"));
        QCOMPARE(f.Gitter()->item(2, 2)->text(), QString());
        QCOMPARE(f.Gitter()->item(3, 0)->text(), QStringLiteral("CSB"));
        QCOMPARE(f.Gitter()->item(13, 0)->text(), QStringLiteral("Bemerkungen"));
        // Only the edited cell takes a new value, 81.75.
        f.Gitter()->item(3, 2)->setText(QStringLiteral("81,75"));
        QVERIFY(f.geaendert());
        QVERIFY(f.Speichern());
        const auto gespeichert = AQSJahressatz_lesen(server->datei(1, "AQS32_2011.TVW"));
        QVERIFY(gespeichert);
        QCOMPARE(gespeichert->Werte[AQSJahressatz::Element(1, 1, 6)], 12.25);
        QCOMPARE(gespeichert->Werte[AQSJahressatz::Element(1, 3, 6)], 81.75);

        // A remark of the first date column: open, type, close with a click.
        f.Zelle_geklickt(13, 2);
        // Clicking the remark row of the first date column opens the panel for that date.
        QVERIFY(!f.Bemerkungspanel()->isHidden());
        QCOMPARE(f.Bemerkungsdatum()->text(), QStringLiteral("Bemerkungen vom 12.04.2011"));
        f.Memo()->setPlainText(QStringLiteral("Probe trüb"));
        // Clicking another cell closes the panel and writes the remark, ending in CR LF, to the
        // remark file for that column.
        f.Zelle_geklickt(1, 1);
        QVERIFY(f.Bemerkungspanel()->isHidden());
        QCOMPARE(server->datei(1, "AQS2011_1.TXT"), std::string("Probe tr\xFC"
                                                                "b\r\n"));

        Bild(f, "aqs_alt.png");
        bericht::Aufzeichnung druck;
        f.Druckbild(druck);
        QVERIFY(druck.finde("Probe trüb"));
        QVERIFY(druck.finde("Bemerkungen :"));
        // "12,3" is printed at x 400.
        QCOMPARE(druck.finde("12,3")->x, 400);
        f.close();
    }

    void altesFormatMitMehrAlsSechsParametern() {
        Platz p(server->port());
        // Eight parameters are set in the ini, while the binary format holds six.
        p.a.tavona_ini.schreibe_ganzzahl("AQS", "nPar", 8);
        server->ablegen(1, "AQS32_2010.TVW", AQSJahressatz_schreiben({}));
        TFo_AQS f(p.umgebung(2010));
        f.show();
        QCOMPARE(p.a.dialoge.texte.back(),
                 std::string("Die AQS-Datei im Binärformat hat nur Platz für 6 Parameter "
                             "(eingestellt: 8) !"));
        // 1 + 2 × 8 + 1 = 18 rows, and the eighth parameter's EM row is 15; saving is refused.
        QCOMPARE(f.Gitter()->rowCount(), 18);
        QCOMPARE(f.Gitter()->item(15, 0)->text(), QStringLiteral("TIN"));
        QVERIFY(!f.Speichern());
        f.close();
    }

    void altesTextformatMitNGesInZeile13() {
        Platz p(server->port());
        QVERIFY(p.a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        // The text format is chosen in the ini, and the checkbox follows it.
        p.a.tavona_ini.schreibe_bool("AQS", "Textdatei", true);
        std::string text;
        const char* namen[] = {"BSB", "CSB", "NH4-N", "NO3-N", "NO2-N", "P-Ges", "N-Ges", "TIN"};
        // A date row, then an EM and an LM row per parameter, then the remark row, each
        // tab-separated and ending in CR LF.
        text += "         Datum >>\t\t03.05.2009\t\t\t\t\t\r\n";
        for (const char* n : namen)
            text += std::string(n) + "\tEM\t< 12\t\t\t\t\t\r\n\tLM\t> 27\t\t\t\t\t\r\n";
        text += "Bemerkungen\t\t\t\t\t\t\t\r\n";
        server->ablegen(1, "AQS32_2009.TXT", text);
        TFo_AQS f(p.umgebung(2009));
        f.show();
        QVERIFY(f.CB_Text()->isChecked());
        QCOMPARE(f.Gitter()->rowCount(), 18);
        QCOMPARE(f.Gitter()->item(15, 0)->text(), QStringLiteral("TIN"));
        // Row 16 is the LM row of the eighth parameter, and values keep their qualifier text.
        QCOMPARE(f.Gitter()->item(16, 2)->text(), QStringLiteral("> 27"));
        // Row 1 is the BSB EM row, and column 3 is the second date column, saved after the first
        // in the same line.
        f.Gitter()->item(1, 3)->setText(QStringLiteral("< 5"));
        QVERIFY(f.Speichern());
        const std::string zurueck = server->datei(1, "AQS32_2009.TXT");
        QVERIFY(zurueck.find("BSB\tEM\t< 12\t< 5\t") != std::string::npos);
        f.close();
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test.
QTEST_MAIN(AqsFensterTest)
#include "aqs_fenster_test.moc"
