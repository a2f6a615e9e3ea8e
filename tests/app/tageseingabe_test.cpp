// The page "Messwerte" of the main window against the real data server with
// its demo plant: browsing days, logging on through the real dialog,
// entering values, formulas following them, saving, and locked days.

#include "app/hauptfenster_arbeitsplatz.h"
#include "core/kalender.h"
#include "diary/ui/messwerte_seite.h"
#include "diary/ui/schnelleingabe_fenster.h"
#include "gemeinsam/modal.h"
#include "gemeinsam/serverprozess.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <cmath>

using namespace tavona;

namespace {

constexpr int kBSB_Zulauf = 34;
constexpr int kZulauf = 61;
constexpr int kBSB_Fracht_Zulauf = 138; // W00034*W00061/1000

int Zeile_von(QListWidget* liste, int index) {
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->data(Qt::UserRole).toInt() == index)
            return i;
    return -1;
}

void eingeben(tagebuch::Messwerte_Seite& seite, int index, const char* text) {
    seite.Messnam()->setCurrentRow(Zeile_von(seite.Messnam(), index));
    seite.T_Messwert()->setText(QString::fromLatin1(text));
    QTest::keyClick(seite.T_Messwert(), Qt::Key_Return);
}

} // namespace

class TageseingabeTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    std::unique_ptr<test::Serverprozess> server;

    std::unique_ptr<test::Arbeitsplatz> gestartet() {
        auto a = std::make_unique<test::Arbeitsplatz>(server->port());
        return a->oeffnen() ? std::move(a) : nullptr;
    }

private slots:
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
    }

    void blaettertAendertUndSpeichert() {
        auto a = gestartet();
        QVERIFY(a);
        auto& sitzung = a->anwendung->sitzung;
        auto& seite = a->fenster->Messwerte();
        const double gestern = sitzung.aktuelles_Datum;
        const QString datum = seite.Panel_Date()->text();
        seite.Vorheriger_Tag();
        QCOMPARE(sitzung.aktuelles_Datum, gestern - 1);
        QVERIFY(seite.Panel_Date()->text() != datum);
        QCOMPARE(a->fenster->findChild<QDateEdit*>()->date().day(),
                 Datum_dekodieren(gestern - 1).tag);
        seite.Naechster_Tag();
        QCOMPARE(seite.Panel_Date()->text(), datum);
        QCOMPARE(seite.Panel_Modus()->text(), QStringLiteral("Modus : Nur Lesen"));
        QVERIFY(!seite.T_Messwert()->isEnabled());

        test::anmelden_als("MEISTER", "MEISTER");
        seite.Aendern1Click();
        QVERIFY(sitzung.angemeldet);
        QCOMPARE(seite.Panel_Modus()->text(), QStringLiteral("Modus : Ändern"));
        QVERIFY(seite.T_Messwert()->isEnabled());
        QVERIFY2(!a->fenster->CB_Anlage()->isEnabled(), "no plant change while editing");

        // The inflow load follows the typed concentration at once.
        eingeben(seite, kBSB_Zulauf, "200.5");
        const auto& satz = seite.eingabe().Aktsatz();
        QCOMPARE(satz.wert(kBSB_Zulauf), 200.5);
        const double fracht = std::round(200.5 * satz.wert(kZulauf) / 1000 * 1e5) / 1e5;
        QVERIFY(std::abs(satz.wert(kBSB_Fracht_Zulauf) - fracht) < 1e-9);
        const QString zeile =
            seite.Messnam()->item(Zeile_von(seite.Messnam(), kBSB_Fracht_Zulauf))->text();
        QVERIFY2(zeile.contains(QString::number(fracht, 'f', 1).replace('.', ',')),
                 qPrintable(zeile));

        a->dialoge.antworten = {true};
        seite.Speichern();
        QVERIFY(!seite.eingabe().geaendert());
        // What the server holds now, read back with a fresh "DR".
        auto& verbindung = a->fenster->verbindung();
        QVERIFY(verbindung.ServerBefehl("DR", "@_ANL1", gestern));
        QCOMPARE(verbindung.daten().Empfangssatz.wert(kBSB_Zulauf), 200.5);
        QVERIFY(std::abs(verbindung.daten().Empfangssatz.wert(kBSB_Fracht_Zulauf) - fracht) < 1e-9);

        seite.Lesen1();
        QCOMPARE(seite.Panel_Modus()->text(), QStringLiteral("Modus : Nur Lesen"));
        QVERIFY(a->fenster->CB_Anlage()->isEnabled());

        // The month grid opens from the page with its two notices; closing it
        // shows the day again.
        QString titel;
        test::wenn_offen<tagebuch::TFo_QGrid>(
            [&titel](tagebuch::TFo_QGrid& grid) { titel = grid.windowTitle(); });
        seite.Schnelleingabe(QStringLiteral("Musterstadt"));
        QCOMPARE(titel, QStringLiteral("Schnelleingabe für Anlage Musterstadt"));
        QVERIFY(test::enthaelt(a->dialoge.texte,
                               "Achtung bei Fehleingaben : Es wird keine Grenzwertüberprüfung "
                               "vorgenommen !"));
        QVERIFY(seite.Messnam()->count() > 40);

        // The pump station is marked beside the mode caption.
        QCOMPARE(seite.Anlagenmarke()->text(), QString());
        a->fenster->Anlage_wechseln(1);
        QCOMPARE(seite.Anlagenmarke()->text(), QStringLiteral("P"));
    }

    // Logging off, and a log-on refused in the middle of an edit, leave read
    // mode behind: the value field takes nothing and nothing reaches the server.
    void abmeldenBeendetDieBearbeitung() {
        auto a = gestartet();
        QVERIFY(a);
        auto& seite = a->fenster->Messwerte();
        auto& verbindung = a->fenster->verbindung();
        const double tag = a->anwendung->sitzung.aktuelles_Datum;
        QVERIFY(verbindung.ServerBefehl("DR", "@_ANL1", tag));
        const double gespeichert = verbindung.daten().Empfangssatz.wert(kBSB_Zulauf);
        const auto Modus_gelesen = [&] {
            QCOMPARE(seite.Panel_Modus()->text(), QStringLiteral("Modus : Nur Lesen"));
            QVERIFY(!seite.T_Messwert()->isEnabled());
            QVERIFY(a->fenster->CB_Anlage()->isEnabled());
            QVERIFY(a->fenster->Bt_Berichte()->isEnabled());
        };

        test::anmelden_als("MEISTER", "MEISTER");
        seite.Aendern1Click();
        eingeben(seite, kBSB_Zulauf, "777");
        QVERIFY(seite.eingabe().geaendert());
        auto* ende = test::Knopf(*a->fenster, "  Abmelden / Beenden");
        QVERIFY(ende);
        a->dialoge.antworten = {false}; // "Änderungen speichern ?" -> Nein
        ende->click();
        QVERIFY(a->fenster->isVisible());
        QVERIFY(test::enthaelt(a->dialoge.texte, "Benutzer MEISTER wurde abgemeldet."));
        Modus_gelesen();
        QVERIFY(!a->anwendung->sitzung.angemeldet);
        QVERIFY(verbindung.ServerBefehl("DR", "@_ANL1", tag));
        QCOMPARE(verbindung.daten().Empfangssatz.wert(kBSB_Zulauf), gespeichert);

        // A wrong password in the middle of an edit: the answer "Ja" saves
        // while the right still holds, then the edit ends.
        test::anmelden_als("MEISTER", "MEISTER");
        seite.Aendern1Click();
        eingeben(seite, kBSB_Zulauf, "123");
        a->dialoge.antworten = {true};
        test::anmelden_als("MEISTER", "FALSCH");
        a->fenster->Passwortdialog().exec();
        Modus_gelesen();
        QVERIFY(verbindung.ServerBefehl("DR", "@_ANL1", tag));
        QCOMPARE(verbindung.daten().Empfangssatz.wert(kBSB_Zulauf), 123.0);
    }

    // The date field takes a typed day on Enter; a day outside the diary is
    // told and the shown day stays.
    void datumsfeldNimmtGetippteTage() {
        auto a = gestartet();
        QVERIFY(a);
        auto& sitzung = a->anwendung->sitzung;
        auto* feld = a->fenster->findChild<QDateEdit*>();
        const double gestern = sitzung.aktuelles_Datum;
        const Datum ziel = Datum_dekodieren(gestern - 40);
        feld->setFocus();
        feld->setDate(QDate(ziel.jahr, ziel.monat, ziel.tag));
        QCOMPARE(sitzung.aktuelles_Datum, gestern); // no day is loaded while typing
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(sitzung.aktuelles_Datum, gestern - 40);
        QVERIFY(a->fenster->Messwerte().Panel_Date()->text().contains(QString::number(ziel.jahr)));

        feld->setDate(QDate(1990, 1, 1));
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(sitzung.aktuelles_Datum, gestern - 40);
        QVERIFY(
            a->dialoge.texte.back().starts_with("Der 01.01.1990 liegt außerhalb des Tagebuchs !"));
        QCOMPARE(feld->date(), QDate(ziel.jahr, ziel.monat, ziel.tag));
    }

    void gesperrterTagNimmtNichtsAn() {
        auto a = gestartet();
        QVERIFY(a);
        auto& sitzung = a->anwendung->sitzung;
        const double tag = std::floor(sitzung.aktuelles_Datum) - 100;
        test::tavona_server({"--daten", daten.pfad().string(), "sperren", "--anlage", "1", "--bis",
                             Datum_formatieren(tag)});
        auto& seite = a->fenster->Messwerte();
        seite.Tag_waehlen(tag);
        QCOMPARE(seite.Panel_Modus()->text(), QStringLiteral("Modus : GESPERRT"));

        test::anmelden_als("MEISTER", "MEISTER");
        seite.Aendern1Click();
        QCOMPARE(seite.Panel_Modus()->text(), QStringLiteral("Modus : GESPERRT"));
        const double vorher = seite.eingabe().Aktsatz().wert(kBSB_Zulauf);
        eingeben(seite, kBSB_Zulauf, "111");
        QCOMPARE(seite.eingabe().Aktsatz().wert(kBSB_Zulauf), vorher);
        QVERIFY(!seite.eingabe().geaendert());

        // The next day is not locked: the mode caption comes back.
        seite.Naechster_Tag();
        QCOMPARE(seite.Panel_Modus()->text(), QStringLiteral("Modus : Ändern"));
        seite.Lesen1();
    }
};

QTEST_MAIN(TageseingabeTest)
#include "tageseingabe_test.moc"
