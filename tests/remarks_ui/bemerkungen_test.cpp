// The remarks from the main window against the real data server with its
// demo plant: written with bold text in "Ändern" and read back by a second
// workstation, the no-remarks message in read mode, the year overview of a
// year with remarks in March and October, and a save while the server is gone.

#include "app/hauptfenster_arbeitsplatz.h"
#include "core/kalender.h"
#include "diary/ui/messwerte_seite.h"
#include "remarks/bemerkungsdatei.h"
#include "remarks/qt/textdokument.h"
#include "remarks/ui/bemerkungen_fenster.h"

#include "gemeinsam/modal.h"
#include "gemeinsam/serverprozess.h"

#include <QLabel>
#include <QTextEdit>
#include <QtTest>

using namespace tavona;
using namespace tavona::bemerkung;

namespace {

// Joins the runs of each paragraph into one string, one entry per paragraph, so formatting drops
// out of the comparison.
std::vector<std::string> Zeilen(const Rtf_Dokument& dok) {
    std::vector<std::string> zeilen;
    for (const auto& a : dok.Absaetze) {
        std::string text;
        for (const auto& l : a.Laeufe)
            text += l.Text;
        zeilen.push_back(text);
    }
    return zeilen;
}

void Bemerkung_klicken(test::Arbeitsplatz& a) {
    // The button opens the editor modally, so a handler set up with wenn_offen must exist before
    // this call.
    test::Knopf(*a.fenster, "Bemerkung")->click();
}

} // namespace

// All cases share one demo data server started once, so remarks written by one case stay visible
// to later ones; the cases below use different months to stay apart.
class BemerkungenTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    std::unique_ptr<test::Serverprozess> server;

    std::unique_ptr<test::Arbeitsplatz> gestartet(test::Serverprozess& s) {
        auto a = std::make_unique<test::Arbeitsplatz>(s.port());
        // A workstation that fails to open gives nullptr, which each case checks with QVERIFY.
        return a->oeffnen() ? std::move(a) : nullptr;
    }

    // Logs on through the real dialog and switches the day view to "Ändern".
    static void aendern(test::Arbeitsplatz& a) {
        test::anmelden_als("MEISTER", "MEISTER");
        a.fenster->Messwerte().Aendern1Click();
    }

private slots:
    // The server runs for the whole test class on its own temporary data folder.
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
    }

    void fettGeschriebenUndVomZweitenArbeitsplatzGelesen() {
        auto a = gestartet(*server);
        QVERIFY(a);
        aendern(*a);
        QCOMPARE(a->fenster->Messwerte().Panel_Modus()->text(), QStringLiteral("Modus : Ändern"));
        const Datum tag = Datum_dekodieren(a->anwendung->sitzung.aktuelles_Datum);
        // The expected title is computed from the session date, so the case does not depend on the
        // current month.
        const QString titel = QString::fromStdString(Monatsueberschrift(tag.monat, tag.jahr));

        bool gespeichert = false;
        test::wenn_offen<TFo_Bemerkungen>([&](TFo_Bemerkungen& f) {
            QCOMPARE(f.windowTitle(), titel);
            QVERIFY(!f.Editor()->isReadOnly());
            QTextEdit* ed = f.Editor();
            ed->moveCursor(QTextCursor::End);
            QTest::keyClicks(ed, QStringLiteral("Pumpe 3 "));
            // Bold is switched on between the two typings, so only "getauscht" gets it.
            f.Aktion(QStringLiteral("Fett"))->trigger();
            QTest::keyClicks(ed, QStringLiteral("getauscht"));
            gespeichert = f.Speichern();
        });
        Bemerkung_klicken(*a);
        QVERIFY(gespeichert);
        // The first workstation is closed before the second one starts.
        a.reset();

        // The second workstation reads in read mode: same text, same bold, no changes.
        auto b = gestartet(*server);
        QVERIFY(b);
        std::optional<Rtf_Dokument> gelesen;
        QString hinweis;
        test::wenn_offen<TFo_Bemerkungen>([&](TFo_Bemerkungen& f) {
            gelesen = Aus_Textdokument(*f.Editor()->document());
            // The tooltip is taken only when the editor is read-only, so an editable editor fails
            // the comparison.
            hinweis = f.Editor()->isReadOnly() ? f.Editor()->toolTip() : QString();
        });
        Bemerkung_klicken(*b);
        QVERIFY(gelesen);
        QCOMPARE(hinweis, QString::fromUtf8(kNur_Lesen_Hinweis));
        QCOMPARE(Zeilen(*gelesen),
                 (std::vector<std::string>{titel.toStdString(), "Pumpe 3 getauscht"}));
        const auto& kopf = gelesen->Absaetze[0];
        QCOMPARE(kopf.ausrichtung, Ausrichtung::zentriert);
        // The heading of a new month is centred, bold and underlined.
        QVERIFY(kopf.Laeufe[0].Format.fett && kopf.Laeufe[0].Format.unterstrichen);
        const auto& text = gelesen->Absaetze[1].Laeufe;
        QCOMPARE(text.size(), std::size_t(2));
        QCOMPARE(text[0].Text, std::string("Pumpe 3 "));
        QVERIFY(!text[0].Format.fett);
        QCOMPARE(text[1].Text, std::string("getauscht"));
        QVERIFY(text[1].Format.fett);
    }

    void ohneBemerkungenImLesemodusKeinEditor() {
        auto a = gestartet(*server);
        QVERIFY(a);
        const Datum heute = Datum_dekodieren(a->anwendung->sitzung.aktuelles_Datum);
        // June of the previous year has no remarks, since the overview case writes only March and
        // October.
        a->fenster->Tag_anzeigen(Datum_kodieren(heute.jahr - 1, 6, 15));
        bool geoeffnet = false;
        test::wenn_offen<TFo_Bemerkungen>([&](TFo_Bemerkungen&) { geoeffnet = true; }, 300);
        Bemerkung_klicken(*a);
        // Waiting 400 ms outlasts the 300 ms handler timeout, so an editor that opened would have
        // been seen.
        QTest::qWait(400);
        QVERIFY(!geoeffnet);
        QVERIFY(test::enthaelt(a->dialoge.texte, kKeine_Bemerkungen));
    }

    void jahresuebersichtMitMaerzUndOktober() {
        auto a = gestartet(*server);
        QVERIFY(a);
        aendern(*a);
        const int jahr = Datum_dekodieren(a->anwendung->sitzung.aktuelles_Datum).jahr - 1;
        auto& verbindung = a->fenster->verbindung();
        const std::string eigener_Satz = "Die Bemerkungen für den Betriebsbericht liegen bei.";
        for (int monat : {3, 10}) {
            auto dok = Neues_Dokument(Monatsueberschrift(monat, jahr));
            // The second paragraph of the new document takes the sentence as a run with the
            // default format.
            dok.Absaetze[1].Laeufe.push_back({eigener_Satz, {}});
            const std::string name = Bemerkungsdatei_Name(monat, jahr, "@_ANL1");
            QVERIFY(Dokument_schreiben(a->ordner / name, dok, Dateiform::Rtf));
            verbindung.daten().Transferdatei = name;
            // The file is written locally and then sent with WB; the date, the 10th of the month,
            // selects which month on the server it is for.
            QVERIFY(verbindung.ServerBefehl("WB", "@_ANL1", Datum_kodieren(jahr, monat, 10)));
        }
        // Switching back to reading shows that the overview needs no edit mode.
        a->fenster->Messwerte().Lesen1();
        a->fenster->Tag_anzeigen(Datum_kodieren(jahr, 5, 15));

        std::vector<std::string> zeilen;
        QString titel;
        test::wenn_offen<TFo_Bemerkungen>([&](TFo_Bemerkungen& f) {
            titel = f.windowTitle();
            zeilen = Zeilen(Aus_Textdokument(*f.Editor()->document()));
        });
        test::Menueeintrag(*a->fenster, "Übersicht der Bemerkungen")->trigger();
        const std::string j = std::to_string(jahr);
        QCOMPARE(titel, QString::fromStdString("Bemerkungen für " + j));
        // Only the two months with remarks appear, each after an empty line.
        QCOMPARE(zeilen,
                 (std::vector<std::string>{"Bemerkungen des Jahres " + j, "", "März " + j,
                                           eigener_Satz, "", "Oktober " + j, eigener_Satz}));
        QVERIFY(std::filesystem::exists(a->ordner / Uebersicht_Name(jahr)));
    }

    void serverWegBeimSpeichernTextBleibt() {
        test::TempVerzeichnis eigene_daten;
        // A server of its own, so killing it leaves the shared one running for the other cases.
        test::Serverprozess eigener(eigene_daten.pfad(), {"--demo"});
        auto a = gestartet(eigener);
        QVERIFY(a);
        aendern(*a);
        bool gespeichert = true;
        QString text;
        bool geaendert = false;
        test::wenn_offen<TFo_Bemerkungen>([&](TFo_Bemerkungen& f) {
            f.Editor()->moveCursor(QTextCursor::End);
            QTest::keyClicks(f.Editor(), QStringLiteral("Belebung 2 belueftet"));
            // The server is killed after typing but before saving, so the save meets a missing
            // server.
            eigener.toeten();
            gespeichert = f.Speichern();
            text = f.Editor()->toPlainText();
            geaendert = f.geaendert();
        });
        Bemerkung_klicken(*a);
        QVERIFY(!gespeichert);
        QVERIFY(text.endsWith(QStringLiteral("Belebung 2 belueftet")));
        // The failed save keeps the typed text and the changed flag and shows the network error
        // message.
        QVERIFY(geaendert);
        QVERIFY(test::enthaelt(a->dialoge.texte, kNetzfehler_Speichern));
    }
};

QTEST_MAIN(BemerkungenTest)
#include "bemerkungen_test.moc"
