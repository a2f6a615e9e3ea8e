// The EKVO windows offscreen against the real data server with its demo
// plant: the report window's table equals what tavona-cli computes and is
// saved as three files, the configuration dialog refuses a reserved index
// and resets missing ones, and the choice dialog returns year and state.

#include "catalogue/dateiabruf.h"
#include "catalogue_ui/demo_arbeitsplatz.h"
#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "ekvo/ui/ekvo1ber_fenster.h"
#include "ekvo/ui/ekvo_hessen_fenster.h"
#include "ekvo/ui/ekvo_start.h"
#include "ekvo/ui/ekvo_wahl_fenster.h"
#include "gemeinsam/modal.h"
#include "integration/cli_lauf.h"
#include "month/lese_monate.h"
#include "month/monatsdatei.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using namespace tavona;
using namespace tavona::ekvo;

// A single server and a single workplace are shared by all slots; jahr_ is taken from the server's
// latest data date, so the demo data falls within the chosen year.
class EkvoFensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Demoserver> server_;
    std::unique_ptr<test::Demoarbeitsplatz> a_;
    int jahr_ = 0;

    // On failure, QVERIFY returns only from this helper, so the test goes on after the failure is
    // recorded.
    void setzen(TFo_EKVO_Hessen& f, Feld feld, int eintrag, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(f.Feld_von(feld, eintrag));
        QVERIFY(edit);
        edit->setText(text);
    }

private slots:
    void initTestCase() {
        server_ = std::make_unique<test::Demoserver>();
        a_ = std::make_unique<test::Demoarbeitsplatz>(server_->port());
        QCOMPARE(a_->laden(), katalog::Ladestatus::Erfolg);
        // A latest date in year Y gives jahr_ = Y-1.
        jahr_ = Datum_dekodieren(a_->verbindung.daten().DataInfo.MaxDatum).jahr - 1;
    }

    // Clearing before each slot means every comparison of dialoge.texte sees only that slot's
    // messages.
    void init() { a_->dialoge.texte.clear(); }

    void BerichtWieTavonaCliUndGespeichert() {
        auto u = a_->umgebung();
        QVERIFY(katalog::Datei_holen(u, "CX", kKonfigurationsdatei).vorhanden);
        monat::Monatsumgebung mu{a_->sitzung,   a_->verbindung, a_->dialoge,
                                 a_->protokoll, a_->tavona_ini, a_->uhr};
        // The month statistics for jahr_ must be loaded before the report window can build its
        // table.
        QCOMPARE(monat::Lese_Monate(mu, monat::kStatdat, Datum_kodieren(jahr_, 12, 1),
                                    Datum_kodieren(jahr_, 1, 1)),
                 monat::kMonate_gelesen);
        const auto export_ordner = a_->ordner / "export";
        std::filesystem::create_directories(export_ordner);
        // The trailing slash is kept because the export folder is stored as a prefix.
        a_->tavona_ini.schreibe(tavona_ini::Exportverzeichnis(), export_ordner.string() + "/");

        // The sub-plant name holds "/../" to test how file names are built from it.
        TFo_EKVO1ber fenster(a_->umgebung(), a_->anlage, jahr_, "Nord/../Süd");
        fenster.show();
        QCOMPARE(fenster.L_Jahr()->text(), QString::number(jahr_));
        QCOMPARE(fenster.Liste()->count(), 100);
        QCOMPARE(fenster.Liste()->item(0)->text(), QStringLiteral("->BSB5 0 DIN 34 $n"));
        QCOMPARE(fenster.Tabelle()->columnWidth(0), 294);
        QVERIFY(fenster.Bericht_erstellen());
        QCOMPARE(a_->dialoge.texte, std::vector<std::string>{});

        // Every non-empty cell as tavona-cli prints it (the sub-plant row aside).
        test::TempVerzeichnis cli_ordner;
        std::filesystem::create_directories(cli_ordner / "programm");
        // The --json output holds "zeilen", an array of rows of strings, compared cell by cell;
        // cells the window never filled count as empty strings.
        const auto lauf =
            test::cli_ausfuehren(server_->port(), cli_ordner,
                                 "ekvo --anlage 1 --jahr " + std::to_string(jahr_) + " --json");
        QCOMPARE(lauf.code, 0);
        const QJsonArray zeilen = QJsonDocument::fromJson(QByteArray::fromStdString(lauf.ausgabe))
                                      .object()["zeilen"]
                                      .toArray();
        // The lower bound on the row count keeps an empty CLI result from passing the loop
        // unchecked.
        QVERIFY(zeilen.size() > 50);
        for (int z = 0; z < zeilen.size(); ++z) {
            const QJsonArray zeile = zeilen[z].toArray();
            for (int s = 0; s < zeile.size(); ++s) {
                const auto* item = fenster.Tabelle()->item(z, s);
                const QString text = item ? item->text() : QString();
                // Row 2 carries the sub-plant name, which the CLI run is not given, and is checked
                // on its own below.
                if (z != 2)
                    QCOMPARE(text, zeile[s].toString());
            }
        }
        QCOMPARE(fenster.Tabelle()->item(2, 0)->text(),
                 QStringLiteral("Abwasserbehandlungsanlage : Nord/../Süd"));
        fenster.grab().save(QString::fromStdString((a_->ordner / "ekvo_fenster.png").string()));
        if (const char* bild = std::getenv("TAVONA_EKVO_BILD"))
            fenster.grab().save(QString::fromUtf8(bild));

        QVERIFY(fenster.Tabelle_speichern());
        // The sub-plant name cannot lead out of the export folder.
        const std::string stamm = "EKVO_Nord____Süd_" + std::to_string(jahr_);
        for (const char* endung : {".XLS", ".TXT", ".xlsx"})
            QVERIFY2(std::filesystem::exists(export_ordner / (stamm + endung)), endung);
        QCOMPARE(a_->dialoge.texte.size(), std::size_t(2)); // .XLS and .xlsx tell
    }

    void EinstellungenReservierterIndexUndAufNull() {
        const auto datei = a_->ordner / "EKVO_Test.TVW";
        TFo_EKVO_Hessen f(a_->anlage.katalog, datei, a_->dialoge, a_->protokoll);
        f.show();
        QCOMPARE(f.Seiten()->count(), 3);
        // Entry 30 has no name field, and Index3 exists from entry 71 but not at 70.
        QVERIFY(!f.Feld_von(Feld::Name, 30));
        QVERIFY(f.Feld_von(Feld::Index3, 71));
        QVERIFY(!f.Feld_von(Feld::Index3, 70));
        QCOMPARE(f.M_fehl()->count(), 0);

        // 185 falls into the reserved range 181..189, so Speichern refuses and no file is written.
        setzen(f, Feld::Index, 3, QStringLiteral("185"));
        QVERIFY(!f.Speichern());
        QCOMPARE(a_->dialoge.texte.back(), std::string("Indizes 181..189 sind reserviert !"));
        QVERIFY(!std::filesystem::exists(datei));

        setzen(f, Feld::Index, 3, QStringLiteral("250"));
        setzen(f, Feld::Index2, 1, QStringLiteral("17"));
        // The missing list as shown decides: it was empty, so the tick resets nothing.
        f.CB_auf_Null()->setChecked(true);
        QVERIFY(f.Speichern());
        const auto k = EKVO_laden(datei, a_->dialoge, a_->protokoll).konfiguration;
        QCOMPARE(k.text(Feld::Index, 3), std::string("250"));
    }

    void EinstellungenFehlenderIndexWirdNull() {
        const auto datei = a_->ordner / "EKVO_Null.TVW";
        auto k = EKVO_Vorgaben();
        k.text(Feld::Index, 3) = "250";
        // Index 250 is written beforehand, so the window lists it as missing when it opens.
        test::datei_schreiben(datei, EKVO_schreiben(k));
        TFo_EKVO_Hessen f(a_->anlage.katalog, datei, a_->dialoge, a_->protokoll);
        f.show();
        QCOMPARE(f.M_fehl()->count(), 1);
        QCOMPARE(f.M_fehl()->item(0)->text(), QStringLiteral("Zulauf / Ablauf , Index : 250"));
        f.CB_auf_Null()->setChecked(true);
        // With auf_Null, the missing index is saved as "0" and the list empties.
        QVERIFY(f.Speichern());
        QCOMPARE(EKVO_laden(datei, a_->dialoge, a_->protokoll).konfiguration.text(Feld::Index, 3),
                 std::string("0"));
        QCOMPARE(f.M_fehl()->count(), 0);
        // Closing asks; "Nein" closes without saving.
        a_->dialoge.antworten = {false};
        QVERIFY(f.close());
        QCOMPARE(a_->dialoge.texte.back(), std::string("Änderungen speichern ?"));
    }

    void WahlJahrUndLand() {
        TFo_EKVO_Wahl wahl(2019, 2025);
        // Years 2019 to 2025 give seven buttons, each with the year as its id, which is why
        // button(2024) works.
        QCOMPARE(wahl.Jahre()->buttons().size(), 7);
        QCOMPARE(wahl.Jahre()->checkedId(), -1);
        QCOMPARE(wahl.Laender()->checkedId(), -1);
        wahl.Bt_Erstellen()->click();
        // Nothing was chosen, so both results stay -1.
        QCOMPARE(wahl.Jahr(), -1);
        QCOMPARE(wahl.Land(), -1);

        TFo_EKVO_Wahl zweite(2019, 2025);
        zweite.Jahre()->button(2024)->click();
        zweite.Laender()->button(kBayern)->click();
        zweite.Bt_Erstellen()->click();
        QCOMPARE(zweite.Jahr(), 2024);
        QCOMPARE(zweite.Land(), int(kBayern));

        TFo_EKVO_Wahl dritte(2019, 2025);
        dritte.Jahre()->button(2024)->click();
        dritte.Bt_Abbrechen()->click();
        // Cancelling discards the chosen year.
        QCOMPARE(dritte.Jahr(), -1);
    }

    // The chooser's year and state lead to the report window or the provision.
    void WahlStartetBerichtOderBereitstellung() {
        // Every right is granted here; the handlers are set up before EKVO_waehlen, and the report
        // handler is set up inside the chooser handler before Erstellen is clicked.
        EKVO_Start start{a_->umgebung(), a_->anlage, [](Recht) { return true; }, "Nord"};
        bool bericht_offen = false;
        test::wenn_offen<TFo_EKVO_Wahl>([&](TFo_EKVO_Wahl& w) {
            w.Jahre()->button(jahr_)->click();
            w.Laender()->button(kHessen)->click();
            test::wenn_offen<TFo_EKVO1ber>(
                [&](TFo_EKVO1ber& f) { bericht_offen = f.Bericht_erstellen(); });
            w.Bt_Erstellen()->click();
        });
        EKVO_waehlen(start);
        QVERIFY(bericht_offen);

        // No month results are stored for the year: the provision stops in
        // January and asks nothing.
        a_->dialoge.texte.clear();
        test::wenn_offen<TFo_EKVO_Wahl>([&](TFo_EKVO_Wahl& w) {
            w.Jahre()->button(jahr_)->click();
            // Bayern leads to the provision instead of the report window.
            w.Laender()->button(kBayern)->click();
            w.Bt_Erstellen()->click();
        });
        EKVO_waehlen(start);
        QVERIFY(!a_->dialoge.texte.empty());
        QCOMPARE(a_->dialoge.texte.back(),
                 std::string("DaBay-Monatsbericht von Monat 1 wurde nicht gefunden!"));
    }

    // The menu entry needs the right; the edited file goes back to the server.
    void MenueHessenMitRechtSendetZurueck() {
        bool gefragt = false;
        // The rights callback records which right was asked for and refuses it.
        EKVO_Start ohne{a_->umgebung(), a_->anlage,
                        [&](Recht r) {
                            gefragt = r == Recht::Parameter_Indizes_einstellen;
                            return false;
                        },
                        ""};
        EKVO_einstellen(ohne);
        QVERIFY(gefragt);

        QVERIFY(a_->anmelden("BETRIEBSLEITER", "LEITUNG"));
        EKVO_Start mit{a_->umgebung(), a_->anlage, [](Recht) { return true; }, ""};
        test::wenn_offen<TFo_EKVO_Hessen>([&](TFo_EKVO_Hessen& f) {
            // Entry 49 is changed to 74 and saved inside the open dialog.
            qobject_cast<QLineEdit*>(f.Feld_von(Feld::Index, 49))->setText(QStringLiteral("74"));
            QVERIFY(f.Speichern());
        });
        EKVO_einstellen(mit);
        const auto k = EKVO_lesen(server_->datei(1, kKonfigurationsdatei));
        QCOMPARE(k.text(Feld::Index, 49), std::string("74"));
        // The server copy still holds "34" for Index2 entry 1, since the edit to 17 earlier in
        // this test class went only to a local file.
        QCOMPARE(k.text(Feld::Index2, 1), std::string("34"));
    }

    void cleanupTestCase() {
        // The workplace is released before the server it is connected to.
        a_.reset();
        server_.reset();
    }
};

QTEST_MAIN(EkvoFensterTest)
#include "ekvo_fenster_test.moc"
