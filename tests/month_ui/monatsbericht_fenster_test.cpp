// `TFo_MoPrt` offscreen against the real data server with its demo plant:
// the month of last month evaluated on show, the page selector and paging,
// the question before the whole report is printed, the details export, the
// whole report as PDF file, and a stored report shown as overview only.

#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "month/monatsbericht_vorbereiten.h"
#include "month/monatsdetails_export.h"
#include "month/monatsergebnis.h"
#include "month/ui/monatsbericht_fenster.h"
#include "month_ui/monatsplatz.h"
#include "report/aufzeichnung.h"
#include "report/ui/seitenansicht.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

using namespace tavona;
using namespace tavona::monat;

namespace {

QStringList Eintraege(const QComboBox* box) {
    QStringList texte;
    for (int i = 0; i < box->count(); ++i)
        texte << box->itemText(i);
    return texte;
}

// "Pages:" of pdfinfo; -1 when it cannot be read.
int Seitenzahl_pdf(const QString& datei) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {datei});
    if (!p.waitForFinished(20000))
        return -1;
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (zeile.startsWith(QStringLiteral("Pages:")))
            return zeile.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

class MonatsberichtFensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Demoserver> server;

    // A workstation with plant 1 loaded and the month before the last data
    // month fetched as the main window does before the report window.
    struct Platz : test::Monatsplatz {
        using Monatsplatz::Monatsplatz;

        bool vorbereiten() {
            // Unattended: the extraneous-water questions are not asked.
            au.unbeaufsichtigt = true;
            if (a.laden() != katalog::Ladestatus::Erfolg)
                return false;
            const Datum letzter = Datum_dekodieren(a.verbindung.daten().DataInfo.MaxDatum);
            lauf.Monat = letzter.monat == 1 ? 12 : letzter.monat - 1;
            lauf.Jahr = letzter.monat == 1 ? letzter.jahr - 1 : letzter.jahr;
            a.tavona_ini.schreibe(tavona_ini::Exportverzeichnis(),
                                  (a.ordner / "export").string() + "/");
            return Monatsbericht_vorbereiten(mu, lauf.Monat, lauf.Jahr);
        }
        int n() {
            return int(Berichtsliste_bauen(a.anlage.katalog, a.limits_ini, a.protokoll).size());
        }
    };

private slots:
    void initTestCase() { server = std::make_unique<test::Demoserver>(); }

    void seitenBlaetternExportUndPdf() {
        Platz p(server->port());
        QVERIFY(p.vorbereiten());
        const int n = p.n();
        QVERIFY(n > 10);
        TFo_MoPrt fenster({p.au, p.lauf, p.a.server_ini, true});
        fenster.show();
        QVERIFY(!fenster.Auswertung().Fehler);
        QVERIFY(fenster.Overwrite());
        QCOMPARE(fenster.windowTitle(),
                 QString::fromStdString("Monatsbericht für " + Monatsname(p.lauf.Monat) + " " +
                                        std::to_string(p.lauf.Jahr)));
        const int P = (n + 9) / 10, Q = (n + 12) / 13;
        QStringList erwartet{QStringLiteral("Übersicht"), QStringLiteral("Alle")};
        for (int k = 1; k <= P; ++k)
            erwartet << QString::number(k);
        QCOMPARE(Eintraege(fenster.CB_Gruppe()), erwartet);
        QCOMPARE(fenster.CB_Gruppe()->currentText(), QStringLiteral("Übersicht"));
        // The overview as the page view draws it.
        bericht::Aufzeichnung uebersicht;
        fenster.Ansicht()->zeichnen_auf(uebersicht);
        QVERIFY(uebersicht.finde("Monatsübersicht für " + Monatsname(p.lauf.Monat) + " " +
                                 std::to_string(p.lauf.Jahr)));
        QVERIFY(uebersicht.finde("Tagesfrachten"));
        QVERIFY(p.a.tavona_ini.hat("Monatsbericht", "D_LinkerRand_2"));

        // Forward through every page and round to the first.
        for (int k = 1; k <= P; ++k) {
            fenster.Bt_Naechste()->click();
            if (k == 1 && qEnvironmentVariableIsSet("TAVONA_FENSTER_AUSGABE"))
                fenster.grab().save(qEnvironmentVariable("TAVONA_FENSTER_AUSGABE"));
            QCOMPARE(fenster.CB_Gruppe()->currentText(), QString::number(k));
        }
        fenster.Bt_Naechste()->click();
        QCOMPARE(fenster.CB_Gruppe()->currentText(), QStringLiteral("1"));
        fenster.Bt_Vorherige()->click();
        QCOMPARE(fenster.Seiten().Seite(), 1);
        fenster.Bt_Statistik()->click();
        bericht::Aufzeichnung statistik;
        fenster.Ansicht()->zeichnen_auf(statistik);
        QVERIFY(statistik.finde("Mittelwert"));
        QVERIFY(!statistik.finde("Mo,"));
        fenster.Bt_Einzelwerte()->click();
        bericht::Aufzeichnung tage;
        tage.setze_Schriftgroesse(8); // "Schriftgroesse2" at scale 1,0
        fenster.Ansicht()->zeichnen_auf(tage);
        QVERIFY(tage.finde("Mo,"));
        QVERIFY(!tage.finde("Mittelwert"));
        // The screen font is larger than the printer's: the sheet grows so
        // that the last day of the month stays on it.
        const std::string letzter = std::to_string(Tage_im_Monat(p.lauf.Monat, p.lauf.Jahr)) + "." +
                                    std::to_string(p.lauf.Monat);
        QVERIFY(tage.finde(letzter));
        QVERIFY(tage.finde(letzter)->y > -fenster.Ansicht()->Papierhoehe_mm() * 10);

        // "Alle" asks first; "Nein" prints nothing and keeps the page.
        p.a.dialoge.texte.clear();
        fenster.Gruppe_waehlen(1);
        QCOMPARE(p.a.dialoge.texte,
                 std::vector<std::string>{"Der gesamte Monatsbericht wird jetzt gedruckt.\r\n" +
                                          std::to_string(Q + 1) + " Seiten mit 13 Werten/Seite ?"});
        QCOMPARE(fenster.CB_Gruppe()->currentText(), QStringLiteral("1"));

        // Paging through the list with the arrow keys passes over "Alle"
        // without asking: only the print entry picked from the list prints.
        p.a.dialoge.texte.clear();
        QTest::keyClick(fenster.CB_Gruppe(), Qt::Key_Up);
        QCOMPARE(fenster.CB_Gruppe()->currentText(), QStringLiteral("Übersicht"));
        QCOMPARE(fenster.Seiten().Seite(), 0);
        QTest::keyClick(fenster.CB_Gruppe(), Qt::Key_Down);
        QCOMPARE(fenster.CB_Gruppe()->currentText(), QStringLiteral("1"));
        QCOMPARE(fenster.Seiten().Seite(), 1);
        QCOMPARE(p.a.dialoge.texte, std::vector<std::string>{});

        // Details export.
        p.a.dialoge.texte.clear();
        QVERIFY(fenster.Exportieren());
        const auto export_datei =
            p.a.ordner / "export" / Monatsdetails_Dateiname(p.lauf.Monat, p.lauf.Jahr);
        QVERIFY(std::filesystem::exists(export_datei));
        QCOMPARE(p.a.dialoge.texte,
                 std::vector<std::string>{"Detaildaten wurden in " + export_datei.string() +
                                          " gespeichert."});

        // The whole report: overview and Q value pages.
        const QString pdf = QString::fromStdString((p.a.ordner / "monat.pdf").string());
        QVERIFY(fenster.PDF_speichern(pdf));
        QCOMPARE(Seitenzahl_pdf(pdf), Q + 1);
        fenster.close();
    }

    void allesDruckenJedeSeiteEinAuftrag() {
        Platz p(server->port());
        QVERIFY(p.vorbereiten());
        const int Q = (p.n() + 12) / 13;
        TFo_MoPrt fenster({p.au, p.lauf, p.a.server_ini, false});
        fenster.show();
        p.a.dialoge.antworten.push_back(true);
        const QString muster = QString::fromStdString((p.a.ordner / "seite_%1.pdf").string());
        fenster.Alles_drucken(muster);
        for (int k = 1; k <= Q + 1; ++k) {
            const QString datei = muster.arg(k);
            QVERIFY2(QFile::exists(datei), qPrintable(datei));
            QCOMPARE(Seitenzahl_pdf(datei), 1);
        }
        QVERIFY(!QFile::exists(muster.arg(Q + 2)));
        fenster.close();
    }

    // An unreadable screen scale is told and counts 1,0.
    void falscheSkalierungWirdGemeldet() {
        Platz p(server->port());
        QVERIFY(p.vorbereiten());
        p.a.tavona_ini.schreibe("Monatsbericht", "Skalierung", "abc");
        TFo_MoPrt fenster({p.au, p.lauf, p.a.server_ini, false});
        fenster.show();
        const auto& texte = p.a.dialoge.texte;
        QVERIFY(std::find(texte.begin(), texte.end(), "Skalierung falsch !") != texte.end());
        QCOMPARE(fenster.CB_Gruppe()->currentText(), QStringLiteral("Übersicht"));
        fenster.close();
    }

    void gespeicherterBerichtNurUebersicht() {
        Platz p(server->port());
        QVERIFY(p.vorbereiten());
        {
            TFo_MoPrt erst({p.au, p.lauf, p.a.server_ini, false});
            erst.show();
            QVERIFY(erst.Overwrite());
            // The stored result the main window would have fetched with "RM".
            test::datei_schreiben(p.a.ordner / Monatsergebnis_Dateiname(p.lauf.Monat, p.lauf.Jahr),
                                  Monatsergebnis_schreiben(erst.Auswertung().Ergebnis));
            erst.close();
        }
        p.lauf.Uebersicht_bei_vorhandenen = true;
        TFo_MoPrt fenster({p.au, p.lauf, p.a.server_ini, false});
        fenster.show();
        QVERIFY(fenster.Auswertung().aus_Bericht);
        QVERIFY(!fenster.Overwrite());
        p.a.dialoge.texte.clear();
        fenster.Gruppe_waehlen(fenster.CB_Gruppe()->findText(QStringLiteral("1")));
        fenster.Bt_Naechste()->click();
        fenster.Bt_Alles_drucken()->click();
        QCOMPARE(p.a.dialoge.texte,
                 std::vector<std::string>(3, "Sie können nur die Übersicht anschauen !"));
        QCOMPARE(fenster.CB_Gruppe()->currentText(), QStringLiteral("Übersicht"));
        bericht::Aufzeichnung a;
        fenster.Ansicht()->zeichnen_auf(a);
        QVERIFY(a.finde("Tagesfrachten"));
        fenster.close();
    }
};

QTEST_MAIN(MonatsberichtFensterTest)
#include "monatsbericht_fenster_test.moc"
