// The hydrograph value table offscreen: typed fields checked at once, rows
// inserted, deleted and sorted, files opened and saved through the real file
// dialog, and the question about unsaved changes on close.

#include "core/kalender.h"
#include "diary/ui/gangwerte_fenster.h"
#include "gemeinsam/modal.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace tavona;
using tagebuch::TFo_Gangwerte;

namespace {

const double kHeute = Datum_kodieren(2025, 3, 10);

QString zelle(const TFo_Gangwerte& f, int zeile, int spalte) {
    return f.Tabelle()->item(zeile, spalte)->text();
}

// What the user's typing does once the cell editor closes.
void tippen(TFo_Gangwerte& f, int zeile, int spalte, const char* text) {
    f.Tabelle()->item(zeile, spalte)->setText(QString::fromUtf8(text));
}

// Types the file name into the file dialog and confirms it, as the user does
// (picking from the list depends on the dialog's folder scan, which runs in
// the background).
void datei_eintragen(QFileDialog& d, const std::filesystem::path& pfad) {
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QString::fromStdString(pfad.string()));
    static_cast<QDialog&>(d).accept(); // QFileDialog::accept, as its button does
}

// The next file dialog picks this file.
void datei_waehlen(const std::filesystem::path& pfad) {
    test::wenn_offen<QFileDialog>([pfad](QFileDialog& d) { datei_eintragen(d, pfad); });
}

} // namespace

class GangwerteFensterTest : public QObject {
    Q_OBJECT

private slots:
    void eingabeWirdGeprueftUndGespeichert() {
        test::TempVerzeichnis ordner;
        test::SkriptDialoge dialoge;
        TFo_Gangwerte f(dialoge, ordner.pfad(), kHeute);
        f.show();
        QVERIFY(f.Label_Datei()->text().contains(QStringLiteral("neu")));

        // An empty table: the first row is today at 00:00 without a value.
        f.Bt_Einfuegen()->click();
        QCOMPARE(f.Tabelle()->rowCount(), 1);
        QCOMPARE(zelle(f, 0, 0), QStringLiteral("10.03.2025"));
        QCOMPARE(zelle(f, 0, 1), QStringLiteral("00:00"));
        QCOMPARE(zelle(f, 0, 2), QString());
        tippen(f, 0, 1, "6:00");
        tippen(f, 0, 2, "12.5");
        QCOMPARE(zelle(f, 0, 1), QStringLiteral("06:00"));
        QCOMPARE(zelle(f, 0, 2), QStringLiteral("12,5"));
        QVERIFY(dialoge.texte.empty());

        // Texts that cannot be read are refused, and the cell shows the stored value.
        struct Fall {
            int spalte;
            const char* text;
            std::string meldung;
        };
        const Fall faelle[] = {
            {0, "31.02.2025", tagebuch::Gangdatum_Fehler("31.02.2025")},
            {0, "heute", tagebuch::Gangdatum_Fehler("heute")},
            {1, "24:00", tagebuch::Gangzeit_Fehler("24:00")},
            {2, "12,5 cm",
             "Der Wert > 12,5 cm < ist keine Zahl. Bitte eine Zahl eingeben, z.B. 12,5 (leer: kein "
             "Wert)."},
        };
        for (const auto& fall : faelle) {
            dialoge.texte.clear();
            tippen(f, 0, fall.spalte, fall.text);
            QCOMPARE(dialoge.texte, std::vector<std::string>{fall.meldung});
        }
        dialoge.texte.clear();
        QCOMPARE(zelle(f, 0, 0), QStringLiteral("10.03.2025"));
        QCOMPARE(zelle(f, 0, 1), QStringLiteral("06:00"));
        QCOMPARE(zelle(f, 0, 2), QStringLiteral("12,5"));

        // A row inserted below takes date and time of the current one.
        f.Tabelle()->setCurrentCell(0, 0);
        f.Bt_Einfuegen()->click();
        tippen(f, 1, 0, "9.3.2025");
        tippen(f, 1, 2, "-0,75");
        f.Ed_Name()->setText(QStringLiteral("Pegel Vorfluter Süd"));
        emit f.Ed_Name()->textEdited(f.Ed_Name()->text());
        f.Ed_Einheit()->setText(QStringLiteral("cm"));
        emit f.Ed_Einheit()->textEdited(f.Ed_Einheit()->text());
        f.Bt_Sortieren()->click();
        QCOMPARE(zelle(f, 0, 0), QStringLiteral("09.03.2025"));
        QCOMPARE(zelle(f, 1, 2), QStringLiteral("12,5"));
        QVERIFY(f.geaendert());

        // "Speichern" of a new table asks for the file, in the program folder.
        QString vorgeschlagen;
        test::wenn_offen<QFileDialog>([&](QFileDialog& d) {
            vorgeschlagen = d.directory().absolutePath();
            datei_eintragen(d, ordner / "VORFLUTER");
        });
        f.Bt_Speichern()->click();
        QCOMPARE(vorgeschlagen, QString::fromStdString(ordner.pfad().string()));
        QVERIFY(!f.geaendert());
        QCOMPARE(test::datei_lesen(ordner / "VORFLUTER.GNG"),
                 std::string("#Name=Pegel Vorfluter S\xFC"
                             "d\r\n#Einheit=cm\r\n09.03.2025;06:00;-0,75\r\n"
                             "10.03.2025;06:00;12,5\r\n"));

        // Deleting the selected row; the next "Speichern" writes the same file.
        f.Tabelle()->selectRow(0);
        f.Bt_Loeschen()->click();
        QCOMPARE(f.Tabelle()->rowCount(), 1);
        f.Bt_Speichern()->click();
        QVERIFY(test::datei_lesen(ordner / "VORFLUTER.GNG")
                    .ends_with("cm\r\n10.03.2025;06:00;12,5\r\n"));
        QVERIFY(dialoge.texte.empty());
    }

    void dateiMitFehlerhaftenZeilen() {
        test::TempVerzeichnis ordner;
        test::datei_schreiben(ordner / "ZULAUF.TXT", "#Name=Zulauf\r\n"
                                                     "01.03.2025;06:00;1,5\r\n"
                                                     "01.03.2025;6 Uhr;2\r\n"
                                                     "02.03.2025;06:00;\r\n");
        test::SkriptDialoge dialoge;
        TFo_Gangwerte f(dialoge, ordner.pfad(), kHeute);
        f.show();
        datei_waehlen(ordner / "ZULAUF.TXT");
        f.Bt_Oeffnen()->click();
        QCOMPARE(f.Ed_Name()->text(), QStringLiteral("Zulauf"));
        QCOMPARE(f.Tabelle()->rowCount(), 2);
        QCOMPARE(zelle(f, 1, 2), QString()); // the gap stays a gap
        QCOMPARE(dialoge.texte.size(), std::size_t(1));
        QVERIFY(dialoge.texte[0].find("1 Zeilen nicht gelesen") != std::string::npos);
        QVERIFY(dialoge.texte[0].find("\r\nZeile 3 : " + tagebuch::Gangzeit_Fehler("6 Uhr")) !=
                std::string::npos);
        QVERIFY(!f.geaendert());

        dialoge.texte.clear();
        QVERIFY(!f.Datei_oeffnen(QString::fromStdString((ordner / "fehlt.GNG").string())));
        QCOMPARE(dialoge.texte,
                 std::vector<std::string>{"Die Datei " + (ordner / "fehlt.GNG").string() +
                                          " kann nicht gelesen werden !"});
        QCOMPARE(f.Tabelle()->rowCount(), 2); // the table stays
    }

    void schliessenFragtNachUngespeichertenAenderungen() {
        test::TempVerzeichnis ordner;
        const auto datei = ordner / "PEGEL.GNG";
        test::datei_schreiben(datei, "#Name=\r\n#Einheit=\r\n01.03.2025;06:00;1\r\n");
        const std::string vorher = test::datei_lesen(datei);
        test::SkriptDialoge dialoge;
        TFo_Gangwerte f(dialoge, ordner.pfad(), kHeute);
        QVERIFY(f.Datei_oeffnen(QString::fromStdString(datei.string())));
        f.show();

        // Unchanged: closes without a question.
        f.Bt_Schliessen()->click();
        QVERIFY(!f.isVisible());
        QVERIFY(dialoge.texte.empty());

        f.show();
        tippen(f, 0, 2, "2");
        dialoge.antworten3 = {Antwort::Abbrechen, Antwort::Nein};
        f.close();
        QVERIFY(f.isVisible());
        QCOMPARE(dialoge.texte, std::vector<std::string>{"Änderungen speichern ?"});
        f.Bt_Schliessen()->click();
        QVERIFY(!f.isVisible());
        QCOMPARE(test::datei_lesen(datei), vorher);

        // "Ja" saves to the file that is open.
        f.show();
        tippen(f, 0, 2, "3");
        dialoge.antworten3 = {Antwort::Ja};
        f.reject();
        QVERIFY(!f.isVisible());
        QVERIFY(test::datei_lesen(datei).ends_with("01.03.2025;06:00;3\r\n"));
    }
};

QTEST_MAIN(GangwerteFensterTest)
#include "gangwerte_fenster_test.moc"
