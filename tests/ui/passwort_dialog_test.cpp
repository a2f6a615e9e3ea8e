// The log-on dialog, driven offscreen through the real connection against a
// scripted server.

#include "core/anmeldung.h"
#include "core/passwort.h"
#include "core/rechte.h"
#include "core/ui/passwort_dialog.h"
#include "net_client/testumgebung.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace tavona;

namespace {

// Right 6 ("Messwerte eingeben") as a new installation has it: up to level 3.
Rechtetabelle Vorgaberechte() {
    // Every right starts at level 1. Right 6 then allows levels up to 3.
    Rechtetabelle rechte;
    rechte.alle_Stufen(1);
    rechte[int(Recht::Messwerte_eingeben)].Stufe = 3;
    return rechte;
}

struct Aufbau {
    // The plant code set here is sent as sAnlage in the request header.
    Aufbau() { u.sitzung.Anlagenkennung = "@_ANL1"; }

    // Queues the server's PP answer, whose payload is the single level byte.
    void antwortet_mit_Stufe(int byte) {
        u.antwortet(test::Serverantwort("PP", std::string(1, char(byte))));
    }
    // The first request the scripted server received, which is the log-on request.
    const net::Nachricht& PP() const { return u.server.anfragen.at(0); }

    test::Testumgebung u;
    Rechtetabelle rechte = Vorgaberechte();
    // These members are declared in an order that matters. u and rechte are built before
    // anmeldung, which holds references to them, and dlg is built after anmeldung.
    Anmeldung anmeldung{u.sitzung, u.verbindung, rechte, u.protokoll, u.dialoge, u.uhr};
    TPasswordDlg dlg{anmeldung};
};

} // namespace

class PasswortDialogTest : public QObject {
    Q_OBJECT

private slots:
    void aufbau() {
        Aufbau a;
        // The title keeps its two leading spaces.
        QCOMPARE(a.dlg.windowTitle(), QStringLiteral("  Sicherheitsabfrage"));
        QVERIFY(a.dlg.isModal());
        QCOMPARE(a.dlg.edUser()->toolTip(), QStringLiteral("Voreinstellung : nrnvmwy"));
        QCOMPARE(a.dlg.Password()->toolTip(), QStringLiteral("Voreinstellung : tavona"));
        QVERIFY(a.dlg.toolTip().contains(QStringLiteral("nrnvmwy")));
        QCOMPARE(a.dlg.OKBtn()->text(), QStringLiteral("OK"));
        QCOMPARE(a.dlg.CancelBtn()->text(), QStringLiteral("Abbrechen"));
        for (const char* name : {"edUser", "Password", "edNeuPass"})
            QVERIFY(a.dlg.findChild<QLineEdit*>(QString::fromLatin1(name)));
    }

    void anmeldenMitTastatur() {
        Aufbau a;
        a.antwortet_mit_Stufe(1);
        a.dlg.show();
        // The user field takes the focus first. The new-password field stays disabled outside
        // change mode.
        QCOMPARE(a.dlg.focusWidget(), a.dlg.edUser());
        QVERIFY(!a.dlg.edNeuPass()->isEnabled());

        QTest::keyClicks(a.dlg.edUser(), "nrnvmwy");
        QTest::keyClicks(a.dlg.Password(), "tavona");
        // Each typed character of the password is echoed as '#'.
        QCOMPARE(a.dlg.Password()->displayText(), QStringLiteral("######"));
        QTest::keyClick(a.dlg.Password(), Qt::Key_Return);

        QVERIFY(!a.dlg.isVisible());
        QCOMPARE(a.dlg.result(), int(QDialog::Accepted));
        QVERIFY(a.u.sitzung.angemeldet);
        QCOMPARE(a.u.sitzung.Rechtestufe, 1);
        QCOMPARE(a.PP().kopf.sBefehl, std::string("PP"));
        QCOMPARE(a.PP().kopf.sAnlage, std::string("@_ANL1"));
        // The user name travels in upper case in sText. The password is upper-cased and encoded as
        // the payload.
        QCOMPARE(a.PP().kopf.sText, std::string("NRNVMWY"));
        QCOMPARE(a.PP().nutzlast, net::Passwort_kodieren("TAVONA"));
        QVERIFY(a.u.protokolliert("> Benutzer nrnvmwy : Attribut=1"));
        // The password field is emptied once the dialog closes.
        QVERIFY(a.dlg.Password()->text().isEmpty());
        QVERIFY(a.u.dialoge.texte.empty());
    }

    // The connection turns a level byte outside 1..4 into 4, which may not
    // enter values here.
    void stufeAusDerVerbindung_data() {
        QTest::addColumn<int>("byte");
        QTest::newRow("0") << 0;
        QTest::newRow("9") << 9;
    }
    void stufeAusDerVerbindung() {
        // 0 and 9 both lie outside 1..4.
        QFETCH(int, byte);
        Aufbau a;
        a.antwortet_mit_Stufe(byte);
        a.dlg.show();
        a.dlg.edUser()->setText(QStringLiteral("gast"));
        a.dlg.Password()->setText(QStringLiteral("gast"));
        QTest::mouseClick(a.dlg.OKBtn(), Qt::LeftButton);

        // Level 4 is above the 3 allowed for right 6. The user is not logged on, gets one message,
        // and the dialog is rejected.
        QCOMPARE(a.u.sitzung.Rechtestufe, 4);
        QVERIFY(!a.u.sitzung.angemeldet);
        QVERIFY(a.u.protokolliert("> Benutzer gast : Attribut=4"));
        QCOMPARE(a.u.dialoge.texte,
                 std::vector<std::string>{"Sie haben keine ausreichenden Rechte !"});
        QCOMPARE(a.dlg.result(), int(QDialog::Rejected));
    }

    void falschesKennwort() {
        Aufbau a;
        // The session starts out logged on at level 2, to show that opening the dialog resets it.
        a.u.sitzung.angemeldet = true;
        a.u.sitzung.Rechtestufe = 2;
        // The server refuses with an error text and "NO" instead of a level.
        a.u.antwortet(test::Serverantwort("PP", "", "Falsches Kennwort !", "NO"));
        a.dlg.show();
        // Opening the dialog already logs off.
        QVERIFY(!a.u.sitzung.angemeldet);
        a.dlg.edUser()->setText(QStringLiteral("nrnvmwy"));
        QTest::keyClicks(a.dlg.Password(), "falsch");
        QTest::mouseClick(a.dlg.OKBtn(), Qt::LeftButton);

        QVERIFY(!a.dlg.isVisible());
        // The server's text becomes the only message, and the level falls back to 4.
        QCOMPARE(a.u.dialoge.texte, std::vector<std::string>{"Falsches Kennwort !"});
        QCOMPARE(a.u.sitzung.Rechtestufe, 4);
        QVERIFY(a.dlg.Password()->text().isEmpty());
    }

    void aendermodusGibtDasDritteFeldFrei() {
        Aufbau a;
        a.antwortet_mit_Stufe(1);
        // Only look inside the open dialog; the checks come after it is closed,
        // so that a failure cannot leave it waiting.
        bool frei = false;
        QString anzeige;
        // The single shot runs inside the modal loop that Passwort_aendern starts. The dialog is
        // therefore open while the fields are typed into.
        QTimer::singleShot(0, &a.dlg, [&] {
            frei = a.dlg.edNeuPass()->isEnabled();
            a.dlg.edUser()->setText(QStringLiteral("nrnvmwy"));
            QTest::keyClicks(a.dlg.Password(), "tavona");
            QTest::keyClicks(a.dlg.edNeuPass(), "neu42");
            anzeige = a.dlg.edNeuPass()->displayText();
            QTest::mouseClick(a.dlg.OKBtn(), Qt::LeftButton);
        });
        // Passwort_aendern opens the dialog in change mode and returns its result once the dialog
        // closes.
        QCOMPARE(a.dlg.Passwort_aendern(), int(QDialog::Accepted));

        QVERIFY(frei);
        QCOMPARE(anzeige, QStringLiteral("#####"));
        // The payload holds the old password, the separator and then the new one, both upper-cased
        // and encoded.
        QCOMPARE(a.PP().nutzlast, net::Passwort_kodieren("TAVONA") + net::kPasswortTrenner +
                                      net::Passwort_kodieren("NEU42"));
        QVERIFY(a.dlg.edNeuPass()->text().isEmpty());
        QVERIFY(!a.dlg.edNeuPass()->isEnabled());
        QVERIFY(!a.anmeldung.Aendermodus());
    }

    void abbrechenLeertDasNeueKennwort() {
        Aufbau a;
        QString getippt;
        QTimer::singleShot(0, &a.dlg, [&] {
            QTest::keyClicks(a.dlg.edNeuPass(), "neu42");
            getippt = a.dlg.edNeuPass()->text();
            QTest::mouseClick(a.dlg.CancelBtn(), Qt::LeftButton);
        });
        // Cancelling sends no request at all and leaves the level at 4.
        QCOMPARE(a.dlg.Passwort_aendern(), int(QDialog::Rejected));

        QCOMPARE(getippt, QStringLiteral("neu42"));

        QVERIFY(a.dlg.edNeuPass()->text().isEmpty());
        QVERIFY(!a.dlg.edNeuPass()->isEnabled());
        QVERIFY(!a.anmeldung.Aendermodus());
        QVERIFY(a.u.server.anfragen.empty());
        QCOMPARE(a.u.sitzung.Rechtestufe, 4);

        // An ordinary log-on afterwards asks for no new password.
        a.dlg.show();
        QVERIFY(!a.dlg.edNeuPass()->isEnabled());
        a.dlg.reject();
    }
};

QTEST_MAIN(PasswortDialogTest)
#include "passwort_dialog_test.moc"
