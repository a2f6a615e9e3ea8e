// "Einstellungen" → "KA-Parameter" → "Fremdwasser / Ablaufwerte /
// Betriebsparameter" and "Berichte" → "Monatsbericht" in the main window,
// against the real data server with its demo plant.

#include "app/hauptfenster_arbeitsplatz.h"
#include "catalogue_ui/demo_arbeitsplatz.h"
#include "core/win1252.h"
#include "month/ui/anlageneinstellungen_fenster.h"
#include "month/ui/monatsbericht_optionen_fenster.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace tavona;

namespace {

// The entry of that text in the menu of that title.
QAction* Menueeintrag(QMainWindow& fenster, const QString& menue, const QString& text) {
    // findChildren searches recursively, so submenus such as "KA-Parameter" are found below their
    // parent menus; the first matching text wins.
    for (QMenu* m : fenster.menuBar()->findChildren<QMenu*>())
        if (m->title() == menue)
            for (QAction* a : m->actions())
                if (a->text() == text)
                    return a;
    // The QVERIFYs at the call sites turn a missing title or text into a failed test.
    return nullptr;
}

} // namespace

class EinstellungenMenueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Demoserver> server;

private slots:
    // One demo server serves every test of the class.
    void initTestCase() { server = std::make_unique<test::Demoserver>(); }

    void MenueOeffnetDieEinstellungen() {
        test::Arbeitsplatz a(server->port());
        a.starten();
        QVERIFY(a.fenster->FormCreate());
        a.fenster->show();
        QAction* anlage =
            Menueeintrag(*a.fenster, QStringLiteral("KA-Parameter"),
                         QStringLiteral("Fremdwasser / Ablaufwerte / Betriebsparameter"));
        QAction* bericht =
            Menueeintrag(*a.fenster, QStringLiteral("Berichte"), QStringLiteral("Monatsbericht"));
        QVERIFY(anlage && anlage->isEnabled());
        QVERIFY(bericht && bericht->isEnabled());

        // Nobody is logged on: the log-on comes first, then the window.
        test::anmelden_als("BETRIEBSLEITER", "LEITUNG");
        // wenn_offen arms the handler before the trigger, because the triggered window is modal
        // and blocks until the handler saves.
        test::wenn_offen<monat::TFo_ini2>([](monat::TFo_ini2& f) {
            f.E_Bescheid(2)->setText(QStringLiteral("20.5"));
            f.Bt_Speichern()->click();
        });
        // Clears the messages left over from starting and logging on, so only the save message is
        // compared.
        a.dialoge.texte.clear();
        anlage->trigger();
        QCOMPARE(a.dialoge.texte, std::vector<std::string>{"Einstellungen werden gesichert."});
        const std::string limits = win1252_nach_utf8(server->datei(1, "LIMITS.INI"));
        // Bescheid field 2 lands twice on the server, as NGes-Limit and as Bescheidsgrenzwerte_3,
        // and the typed point becomes a comma.
        QVERIFY(limits.find("\r\nNGes-Limit=20,5\r\n") != std::string::npos);
        QVERIFY(limits.find("\r\nBescheidsgrenzwerte_3=20,5\r\n") != std::string::npos);

        // offen shows that the menu entry really opened the report options window.
        bool offen = false;
        test::wenn_offen<monat::TFo_MonBerEinstell>([&](monat::TFo_MonBerEinstell& f) {
            offen = true;
            f.Bt_Beenden()->click();
        });
        bericht->trigger();
        QVERIFY(offen);
    }
};

QTEST_MAIN(EinstellungenMenueTest)
#include "einstellungen_menue_test.moc"
