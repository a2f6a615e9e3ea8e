// The plant settings "Einstellungen", the monthly report options, the
// settings of a report run and the report chooser, against the real data
// server with its demo plant.

#include "catalogue_ui/demo_arbeitsplatz.h"
#include "core/kalender.h"
#include "core/rechte.h"
#include "core/win1252.h"
#include "gemeinsam/modal.h"
#include "month/monat_opt.h"
#include "month/ui/anlageneinstellungen_fenster.h"
#include "month/ui/berichtsauswahl_fenster.h"
#include "month/ui/berichtslauf_fenster.h"
#include "month/ui/einstellungen_bearbeiten.h"
#include "month/ui/monatsbericht_optionen_fenster.h"
#include "month/ui/monatsbericht_starten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

using namespace tavona;
using namespace tavona::monat;

namespace {

// The value of a key in an INI text.
std::string Wert(const std::string& ini, const std::string& schluessel) {
    // Searching for a newline, the key and "=" matches whole keys at a line start only, so a key
    // that merely ends with the searched one does not match. A key on the very first line is never
    // found.
    const auto stelle = ini.find("\n" + schluessel + "=");
    if (stelle == std::string::npos)
        return "fehlt";
    // Skips the newline, the key and the "=": for "\nCB15=1\r\n" found at 0, anfang is 0 + 4 + 2 =
    // 6, where the "1" is.
    const auto anfang = stelle + schluessel.size() + 2;
    // The value ends at the next CR or LF; without one, npos minus anfang takes the rest of the
    // text.
    return ini.substr(anfang, ini.find_first_of("\r\n", anfang) - anfang);
}

// Deleting and then typing key by key drives the field through its keyboard handling, as a user
// would.
void eintippen(QLineEdit* feld, const QString& text) {
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
}

QStringList Zeilen(const QListWidget* liste) {
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i)
        texte << liste->item(i)->text();
    return texte;
}

// A catalogue parameter the list of additional parameters may take.
int Katalogparameter(const katalog::Katalog& k) {
    // Takes the first displayed index from 2 to 180 whose catalogue position is at least 2; 0
    // means none was found, which the caller rejects.
    for (int index : k.Anzeigeliste())
        if (index >= 2 && index <= 180 && k.parameter(index).Position >= 2)
            return index;
    return 0;
}

} // namespace

class EinstellungenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Demoserver> server;

    // The settings of plant 1 as the main window hands them over; every
    // right is granted unless the test says otherwise.
    static Einstellungsbearbeitung bearbeitung(test::Demoarbeitsplatz& a) {
        // Every right is granted, and the callback sends the limits to the server through
        // Limits_senden, so saves reach the server's LIMITS.INI. The 1 selects plant 1, the one
        // that server->datei(1, ...) reads.
        return {a.umgebung(), a.anlage, [](Recht) { return true; }, [&a] { a.Limits_senden(); }, 1,
                nullptr};
    }

    // The server stores the file in Windows-1252; converting it lets keys with umlauts such as
    // Erklärte_Grenzwerte_5 be compared as UTF-8 text.
    std::string Serverlimits() { return win1252_nach_utf8(server->datei(1, "LIMITS.INI")); }

private slots:
    void initTestCase() { server = std::make_unique<test::Demoserver>(); }

    void grenzwertLandetAufDemServer() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        bool offen = false;
        // The handler checks the tabs, then types one decimal with a point and one with a comma
        // before saving.
        test::wenn_offen<TFo_ini2>([&](TFo_ini2& f) {
            offen = true;
            QCOMPARE(f.windowTitle(), QStringLiteral("Einstellungen"));
            QCOMPARE(f.Seiten()->count(), 4);
            QCOMPARE(f.Seiten()->tabText(2), QStringLiteral("Betriebsparameter / Grenzwerte"));
            eintippen(f.E_Bescheid(0), QStringLiteral("17.5"));
            eintippen(f.E_Erklaert(4), QStringLiteral("0,8"));
            f.Bt_Speichern()->click();
        });
        // Returns true because the window was closed by saving.
        QVERIFY(Anlageneinstellungen_bearbeiten(bearbeitung(a)));
        QVERIFY(offen);

        // LIMITS.INI is shared by every workstation: decimals with the comma.
        const std::string limits = Serverlimits();
        QCOMPARE(Wert(limits, "Bescheidsgrenzwerte_1"), std::string("17,5"));
        // Bescheid field 0 is also stored as BSB-Limit.
        QCOMPARE(Wert(limits, "BSB-Limit"), std::string("17,5"));
        QCOMPARE(Wert(limits, "Erklärte_Grenzwerte_5"), std::string("0,8"));
        // The running program evaluates with the new limit at once.
        QCOMPARE(a.anlage.anlage.Grenzwerte.BSB, 17.5);
        QCOMPARE(a.dialoge.texte, std::vector<std::string>{});
    }

    void fehlerhafteEingabeSpeichertNichts() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        const std::string vorher_lokal = test::datei_lesen(a.limits_ini.pfad());
        const std::string vorher_server = Serverlimits();
        test::wenn_offen<TFo_ini2>([&](TFo_ini2& f) {
            // A valid value comes first, so only the inhabitants field can refuse the save; the
            // window stays open for the next attempt.
            eintippen(f.E_Bescheid(1), QStringLiteral("90"));
            eintippen(f.E_Einwohner(), QStringLiteral("viele"));
            f.Bt_Speichern()->click();
            QVERIFY(f.isVisible());
            QCOMPARE(a.dialoge.texte, std::vector<std::string>{"Einwohnerzahl fehlerhaft !"});

            // The month window cannot end before it starts.
            eintippen(f.E_Einwohner(), QStringLiteral("12000"));
            f.CB_UebEnde()->setCurrentIndex(2);
            f.Bt_Speichern()->click();
            QVERIFY(f.isVisible());
            QCOMPARE(a.dialoge.texte.back(), std::string("Falscher Zeitraum für Ablaufwerte !"));

            // Choosing the temperature rests the month fields.
            f.CB_UebEnde()->setCurrentIndex(10);
            f.RB_Temperatur()->click();
            QVERIFY(!f.CB_UebStart()->isEnabled());
            QVERIFY(f.SE_TempIndex()->isEnabled());
            // Index 179 shows "NICHT VORHANDEN !", and saving with it is refused.
            f.SE_TempIndex()->setValue(179);
            QCOMPARE(f.L_TempName()->text(), QStringLiteral("NICHT VORHANDEN !"));
            f.Bt_Speichern()->click();
            QCOMPARE(a.dialoge.texte.back(),
                     std::string("Fehlerhafter Index für <Temperatur Zulauf Biologie> !"));
            // After the refused save, the month choice is selected again.
            QVERIFY(f.RB_Monate()->isChecked());
            f.Bt_Beenden()->click();
        });
        // Closed with Beenden, the call returns false, and both copies of LIMITS.INI still match
        // byte for byte, so none of the partial input was written.
        QVERIFY(!Anlageneinstellungen_bearbeiten(bearbeitung(a)));
        QCOMPARE(test::datei_lesen(a.limits_ini.pfad()), vorher_lokal);
        QCOMPARE(Serverlimits(), vorher_server);
    }

    // A night inflow or limit the evaluation cannot use is refused in the
    // window it is typed in, with its message; nothing reaches LIMITS.INI.
    void negativeWerteWerdenAbgelehnt() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        const std::string vorher_lokal = test::datei_lesen(a.limits_ini.pfad());
        const std::string vorher_server = Serverlimits();
        test::wenn_offen<TFo_ini2>([&](TFo_ini2& f) {
            // Keeps the original night inflow so that only the next field is wrong in the second
            // attempt.
            const QString nacht = f.E_Nachtzufluss()->text();
            eintippen(f.E_Nachtzufluss(), QStringLiteral("-1"));
            f.Bt_Speichern()->click();
            QVERIFY(f.isVisible());
            QCOMPARE(a.dialoge.texte.back(),
                     std::string("Der geschätzte Nachtzufluß darf nicht negativ sein !"));
            eintippen(f.E_Nachtzufluss(), nacht);
            eintippen(f.E_Bescheid(0), QStringLiteral("-5"));
            f.Bt_Speichern()->click();
            QVERIFY(f.isVisible());
            QCOMPARE(a.dialoge.texte.back(),
                     std::string("Ein Bescheidsgrenzwert darf nicht negativ sein !"));
            eintippen(f.E_Bescheid(0), QStringLiteral("25"));
            eintippen(f.E_Erklaert(2), QStringLiteral("-0,5"));
            f.Bt_Speichern()->click();
            QVERIFY(f.isVisible());
            QCOMPARE(a.dialoge.texte.back(),
                     std::string("Ein erklärter Grenzwert darf nicht negativ sein !"));
            f.Bt_Beenden()->click();
        });
        QVERIFY(!Anlageneinstellungen_bearbeiten(bearbeitung(a)));
        // Exactly one message for each refused save, and no other message.
        QCOMPARE(a.dialoge.texte.size(), std::size_t(3));
        QCOMPARE(test::datei_lesen(a.limits_ini.pfad()), vorher_lokal);
        QCOMPARE(Serverlimits(), vorher_server);

        // The report run checks the night inflow the same way.
        Berichtslauf lauf;
        // The report run dialog is built directly with a right check that always grants.
        TFo_Monatsbericht_einstellen d({lauf, a.verbindung.daten().DataInfo, a.limits_ini,
                                        a.dialoge, false, false, [] { return true; }});
        d.show();
        d.LB_Monat()->setCurrentRow(0);
        for (const auto& [text, meldung] :
             {std::pair{"abc", "Fehlerhafter Wert für den geschätzten Nachtzufluß !"},
              std::pair{"-3", "Der geschätzte Nachtzufluß darf nicht negativ sein !"}}) {
            eintippen(d.E_Schaetzwert(1), QString::fromUtf8(text));
            d.Bt_Erstellen()->click();
            QVERIFY(d.isVisible());
            // gewaehlt stays false, so no run is chosen after a refused value.
            QVERIFY(!lauf.gewaehlt());
            QCOMPARE(a.dialoge.texte.back(), std::string(meldung));
        }
        // Only the local copy is compared, since the report run writes its estimates to the local
        // limits file.
        QCOMPARE(test::datei_lesen(a.limits_ini.pfad()), vorher_lokal);
        d.reject();
    }

    void jahresschmutzwasser() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        // Built directly and not shown modally, so its fields can be driven without a handler.
        TFo_ini2 f({a.anlage.katalog, a.limits_ini, a.tavona_ini, a.protokoll, a.dialoge, 1});
        const char* mengen[] = {"100000", "10", "5000", "0", "2000", "3000"};
        for (int i = 0; i < 6; ++i)
            eintippen(f.E_Schmutzwasser(i), QString::fromUtf8(mengen[i]));
        // Qs is recomputed only on this click.
        f.Bt_Summe()->click();
        QCOMPARE(f.L_Qs()->text(), QStringLiteral("Qs = 100000 m³"));
        eintippen(f.E_Schmutzwasser(1), QStringLiteral("150"));
        f.Bt_Summe()->click();
        // Changing only the second amount from 10 to 150 raises Qs from 100000 to 110000.
        QCOMPARE(f.L_Qs()->text(), QStringLiteral("Qs = 110000 m³"));
    }

    void ohneRechtKeinFenster() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        Rechtetabelle rechte;
        const auto standard = Standardrechte();
        // The table counts from 1 to kAnzahl, while Standardrechte counts from 0.
        for (int k = 1; k <= Rechtetabelle::kAnzahl; ++k)
            rechte[k] = standard[std::size_t(k - 1)];
        // A user of level 2 may set the monthly report, not the limits.
        a.sitzung.angemeldet = true;
        a.sitzung.Rechtestufe = 2;
        Einstellungsbearbeitung b = bearbeitung(a);
        // Replaces the always-granting check with the real check for a level-2 session.
        b.Recht_anfordern = [&](Recht r) {
            return Recht_anfordern(r, rechte, a.sitzung, a.dialoge, [] {});
        };
        bool offen = false;
        test::wenn_offen<TFo_ini2>([&](TFo_ini2&) { offen = true; }, 300);
        QVERIFY(!Anlageneinstellungen_bearbeiten(b));
        // Waiting gives the event loop time, so a window that opened late would still set offen.
        QTest::qWait(400);
        QVERIFY(!offen);
        QCOMPARE(a.dialoge.texte,
                 std::vector<std::string>{"Sie haben keine ausreichenden Rechte !"});

        test::wenn_offen<TFo_MonBerEinstell>([&](TFo_MonBerEinstell& f) {
            offen = true;
            f.Bt_Beenden()->click();
        });
        // False because the window was closed with Beenden, but offen proves the level-2 user
        // passed the right check for this window.
        QVERIFY(!Monatsberichtoptionen_bearbeiten(b));
        QVERIFY(offen);
    }

    void zusatzparameterRundreise() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        // The server holds one line, parameter 5 with type 3, while the local copy written below
        // differs.
        server->ablegen(1, kMonatOptDatei, "5=Zulauf;3\r\n");
        const int index = Katalogparameter(a.anlage.katalog);
        QVERIFY(index > 0);
        const QString name =
            QString::fromStdString(a.anlage.katalog.eintrag_von(index)->Name).trimmed();
        // A stale local copy must not stand in for the server's.
        test::datei_schreiben(a.ordner / kMonatOptDatei, "99=Alt;1\r\n");

        test::wenn_offen<TFo_MonBerEinstell>([&](TFo_MonBerEinstell& f) {
            QCOMPARE(f.windowTitle(), QStringLiteral(" Monatsbericht einstellen"));
            // The list shows the server's line, not the stale local one.
            QCOMPARE(Zeilen(f.LB_Zusatz()), QStringList{"5=Zulauf;3"});
            f.SE_Parameter()->setValue(index);
            QCOMPARE(f.L_Parametername()->text(), name);
            // Übernehmen appends index=name with no type.
            f.Bt_Uebernehmen()->click();
            const QString neu = QString::number(index) + "=" + name;
            QCOMPARE(Zeilen(f.LB_Zusatz()), (QStringList{"5=Zulauf;3", neu}));

            // An unsaved list keeps the window open; a line without type cannot be saved.
            f.Bt_Speichern()->click();
            // Speichern is refused while the list is unsaved, and Sichern is refused while a line
            // has no type; the messages come in that order.
            QVERIFY(f.isVisible());
            f.Bt_Sichern()->click();
            QCOMPARE(a.dialoge.texte,
                     (std::vector<std::string>{
                         "Sichern Sie zuerst die Liste der Zusatzparameter !",
                         "Einer der Parameter hat keinen Typ (min/max/mit/sum/anz) !"}));

            f.LB_Zusatz()->setCurrentRow(1);
            f.RG_Typ()->button(4)->click();
            f.RG_Typ()->button(1)->click();
            // Clicking type 4 and then type 1 leaves a single ";1", so a new type replaces the
            // previous one.
            QCOMPARE(f.LB_Zusatz()->item(1)->text(), neu + ";1");
            // Clicking a line shows its type.
            QTest::mouseClick(f.LB_Zusatz()->viewport(), Qt::LeftButton, {},
                              f.LB_Zusatz()->visualItemRect(f.LB_Zusatz()->item(0)).center());
            QCOMPARE(f.RG_Typ()->checkedId(), 3);
            f.Bt_Sichern()->click();
            QCOMPARE(a.dialoge.texte.back(), std::string("Zusatzparameter gesichert."));

            QVERIFY(!f.Option(15)->isChecked());
            f.Option(15)->click();
            f.RG14()->button(2)->click();
            // Typed keys carry no umlauts in the test; the text is set.
            f.E_Text(2)->setText(QStringLiteral("Proben: Labor Süd"));
            f.Bt_Speichern()->click();
            // Speichern closes the window, and its last message is the warning about those two
            // option groups.
            QVERIFY(!f.isVisible());
            QVERIFY(a.dialoge.texte.back().starts_with(
                "Achtung bei Veränderungen in <Tagesfrachten> und <Zulauf-Messungen> :\r\n"));
        });
        QVERIFY(Monatsberichtoptionen_bearbeiten(bearbeitung(a)));
        // Both lines reach the server with CRLF endings and the name in Windows-1252.
        QCOMPARE(server->datei(1, kMonatOptDatei), "5=Zulauf;3\r\n" + std::to_string(index) + "=" +
                                                       utf8_nach_win1252(name.toStdString()) +
                                                       ";1\r\n");
        const std::string limits = Serverlimits();
        QCOMPARE(Wert(limits, "CB15"), std::string("1"));
        QCOMPARE(Wert(limits, "RG14"), std::string("2"));
        QCOMPARE(Wert(limits, "Textzusatz2"), std::string("Proben: Labor Süd"));

        // Emptied and saved, the list is gone from the server too.
        test::wenn_offen<TFo_MonBerEinstell>([&](TFo_MonBerEinstell& f) {
            // The two lines saved above are read back.
            QCOMPARE(f.LB_Zusatz()->count(), 2);
            while (f.LB_Zusatz()->count() > 0) {
                f.LB_Zusatz()->setCurrentRow(0);
                f.Bt_Entfernen()->click();
            }
            f.Bt_Sichern()->click();
            f.Bt_Beenden()->click();
        });
        QVERIFY(!Monatsberichtoptionen_bearbeiten(bearbeitung(a)));
        // An emptied list leaves an empty file on the server and removes the local copy.
        QCOMPARE(server->datei(1, kMonatOptDatei), std::string());
        QVERIFY(!std::filesystem::exists(a.ordner / kMonatOptDatei));
    }

    void berichtsauswahl() {
        TFo_Berichtsauswahl w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Bericht oder Auswertung wählen"));
        w.setWindowTitle(QStringLiteral("   Berichtsform wählen"));
        w.Eintraege_setzen({QStringLiteral("Monatsbericht mit Einzelwerten"),
                            QStringLiteral("Monatsbericht in Kurzform")});
        w.show();
        // Two entries get the room of four.
        QCOMPARE(w.height(), 200);
        QCOMPARE(w.Ergebnis(), -1);
        QCOMPARE(w.RG_Auswahl()->checkedId(), -1);
        // Choosing entry 1 records 1 as the result, names the entry in the status line and hides
        // the window.
        w.RG_Auswahl()->button(1)->click();
        QCOMPARE(w.Statuszeile()->currentMessage(),
                 QStringLiteral(" Befehl >  Monatsbericht in Kurzform  < wird ausgeführt"));
        QCOMPARE(w.Ergebnis(), 1);
        QVERIFY(!w.isVisible());

        QStringList viele;
        for (int i = 0; i < 7; ++i)
            viele << QString::number(i);
        w.Eintraege_setzen(viele);
        w.show();
        QCOMPARE(w.height(), 350);
        // Setting new entries resets the result to -1 and clears the status line.
        QCOMPARE(w.Ergebnis(), -1);
        QVERIFY(w.Statuszeile()->currentMessage().isEmpty());
    }

    // The report chooser switches "Monatsberichte speichern" on before the
    // dialog shows; the menu entries leave the choice as it was.
    void berichtsauswahlSchaltetSpeichernEin() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        Berichtslauf lauf;
        std::vector<bool> gezeigt;
        // Each call arms a handler for the next dialog that records the state of CB_Speichern and
        // then cancels.
        const auto abbrechen = [&] {
            test::wenn_offen<TFo_Monatsbericht_einstellen>([&](TFo_Monatsbericht_einstellen& d) {
                gezeigt.push_back(d.CB_Speichern()->isChecked());
                d.Bt_Abbrechen()->click();
            });
        };
        abbrechen();
        Monatsbericht_lang(bearbeitung(a), lauf);
        abbrechen();
        Monatsbericht_tabellarisch(bearbeitung(a), Aus_Berichtsauswahl(lauf));
        abbrechen();
        Monatsbericht_kurz(bearbeitung(a), lauf);
        // The long report via the menu shows it unchecked; both runs after
        // Aus_Berichtsauswahl(lauf) show it checked, including the third one with the same lauf.
        QCOMPARE(gezeigt, (std::vector<bool>{false, true, true}));
    }

    void berichtslauf() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), katalog::Ladestatus::Erfolg);
        // MinDatum and MaxDatum bound the years and months the dialog offers.
        const net::MyDataInfo fenster = a.verbindung.daten().DataInfo;
        const Datum letzter = Datum_dekodieren(fenster.MaxDatum);
        Berichtslauf lauf;
        bool darf = false;
        TFo_Monatsbericht_einstellen d(
            {lauf, fenster, a.limits_ini, a.dialoge, false, false, [&] { return darf; }});
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("  Monatsbericht einstellen"));
        QCOMPARE(d.CB_Jahr()->itemText(0).toInt(), Datum_dekodieren(fenster.MinDatum).jahr);
        QCOMPARE(d.CB_Jahr()->currentIndex(), 1);
        QVERIFY(!d.CB_Designer()->isVisible());
        QVERIFY(!d.CB_Hochrechnen()->isEnabled());
        d.CB_Jahr()->setCurrentIndex(d.CB_Jahr()->count() - 1);
        // In the last year, the months run only up to the month of MaxDatum.
        QCOMPARE(d.LB_Monat()->count(), letzter.monat);
        QCOMPARE(d.LB_Monat()->currentRow(), -1);

        // Saving reports needs the right.
        d.CB_Speichern()->click();
        // The right check returns darf, which is false here, so the box stays unchecked.
        QVERIFY(!d.CB_Speichern()->isChecked());
        darf = true;
        d.CB_Speichern()->click();
        QVERIFY(d.CB_Speichern()->isChecked());

        // Without a month nothing happens.
        d.Bt_Erstellen()->click();
        QVERIFY(d.isVisible());
        // -1 means no month has been chosen yet.
        QCOMPARE(lauf.Monat, -1);

        d.LB_Monat()->setCurrentRow(0);
        eintippen(d.E_Schaetzwert(2), QStringLiteral("22.5"));
        d.Bt_Erstellen()->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(lauf.gewaehlt());
        // Row 0 is month 1.
        QCOMPARE(lauf.Monat, 1);
        QCOMPARE(lauf.Jahr, letzter.jahr);
        QVERIFY(lauf.Berichte_speichern);
        QCOMPARE(lauf.TW_Zulauf_minimal, 22.5);
        // Estimate field 2 becomes TW_Zulauf_minimal and is stored in the local limits file under
        // "Monatsbericht" with a comma.
        QCOMPARE(a.limits_ini.lese("Monatsbericht", "Geschätzte_Werte_1_2"),
                 std::optional<std::string>("22,5"));
    }
};

QTEST_MAIN(EinstellungenTest)
#include "einstellungen_test.moc"
