// The index-role dialogs, alone and in the runs that open them, against the
// real data server with its demo plant "Musterstadt".

#include "catalogue/indexdialog.h"
#include "catalogue/ui/indizes_bearbeiten.h"
#include "catalogue/ui/indizes_fenster.h"
#include "core/ini_datei.h"
#include "demo_arbeitsplatz.h"
#include "gemeinsam/modal.h"
#include "gemeinsam/protokolliert.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

using namespace tavona;
using namespace tavona::katalog;
using limits_ini::Rollengruppe;

namespace {

// Titles of every group box inside the window.
QStringList Boxtitel(const QWidget& fenster) {
    QStringList titel;
    for (const auto* box : fenster.findChildren<QGroupBox*>())
        titel << box->title();
    return titel;
}

QStringList Zeilen(const QListWidget* liste) {
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i)
        texte << liste->item(i)->text();
    return texte;
}

// True when every index field is read-only, the state before "Ändern" unlocks them.
bool gesperrt(const TFo_Indizes& d) {
    return std::all_of(d.Felder().begin(), d.Felder().end(),
                       [](const QLineEdit* f) { return f->isReadOnly(); });
}

// The text a user types into the field.
void eintippen(QLineEdit* feld, const char* text) {
    // Select all and Delete, then type, so an empty `text` leaves the field empty, all through key
    // events the dialog reacts to.
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
}

// The value of a key in an INI text.
std::string Wert(const std::string& ini, const std::string& schluessel) {
    // Looks for the key at a line start ("\n" before it), so a key on the very first line is
    // reported as "fehlt". The first match in any section is taken.
    const auto stelle = ini.find("\n" + schluessel + "=");
    if (stelle == std::string::npos)
        return "fehlt";
    // The +2 skips the "\n" and the "="; the value runs to the next CR or LF.
    const auto anfang = stelle + schluessel.size() + 2;
    return ini.substr(anfang, ini.find_first_of("\r\n", anfang) - anfang);
}

} // namespace

class IndizesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Demoserver> server;

    // A catalogue parameter other than `ausser`.
    static int anderer_Index(const Katalog& k, int ausser) {
        // The first displayed index above 1 that differs from `ausser`, or 0 if none, so the new
        // value surely exists in the catalogue.
        for (int index : k.Anzeigeliste())
            if (index != ausser && index > 1)
                return index;
        return 0;
    }

private slots:
    void initTestCase() { server = std::make_unique<test::Demoserver>(); }

    // The "Messungen" dialog shows the loaded roles in a fixed field order: field 0 is MesZul1 and
    // field 25 is MesAbl2.
    void aufbauUndSperre() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), Ladestatus::Erfolg);
        TFo_Indizes mess(Indexdialog::Messungen, a.anlage.katalog, a.anlage.rollen, a.dialoge);
        QCOMPARE(mess.windowTitle(), QStringLiteral("Indizes der Messungen"));
        QCOMPARE(mess.Felder().size(), std::size_t(36));
        QCOMPARE(mess.Felder()[0]->text().toInt(),
                 a.anlage.rollen.konfiguriert(Rollengruppe::MesZul, 1));
        QCOMPARE(mess.Felder()[25]->text().toInt(),
                 a.anlage.rollen.konfiguriert(Rollengruppe::MesAbl, 2));
        QCOMPARE(mess.Felder()[7]->toolTip(), QStringLiteral("Index für absetzbare Stoffe"));
        QCOMPARE(mess.Felder()[32]->toolTip(), QStringLiteral("Index für abfiltrierbare Stoffe"));
        QCOMPARE(Boxtitel(mess), (QStringList{" Folgende Werte sind nicht konfiguriert : ",
                                              " Zulauf ", " Ablauf Vorklärung ", " Ablauf "}));
        QCOMPARE(mess.Bt_Aendern()->text(), QStringLiteral("  Ändern"));
        QCOMPARE(mess.Bt_Speichern()->text(), QStringLiteral("Speichern && zurück"));
        QCOMPARE(mess.CB_Null()->toolTip(), QStringLiteral("0 = nicht vorhanden"));
        // The demo's roles all name catalogue parameters.
        QCOMPARE(mess.LB_Fehlend()->count(), 0);

        // The fields stay locked without the right.
        QVERIFY(gesperrt(mess));
        // Before darf_aendern is set, the click leaves the fields locked. Once it is set, each
        // click asks it once and unlocks on true.
        mess.Bt_Aendern()->click();
        QVERIFY(gesperrt(mess));
        int gefragt = 0;
        mess.darf_aendern = [&] { return ++gefragt > 0; };
        mess.Bt_Aendern()->click();
        QCOMPARE(gefragt, 1);
        QVERIFY(!gesperrt(mess));

        // In the freight dialog field 14 is Zulauf3. mid(1) skips the first group box, whose title
        // is not checked here.
        TFo_Indizes fracht(Indexdialog::Fracht_Zulauf_Wirkgrad, a.anlage.katalog, a.anlage.rollen,
                           a.dialoge);
        QCOMPARE(fracht.windowTitle(), QStringLiteral("Indizes für Fracht, Zulauf & Wirkgrad"));
        QCOMPARE(fracht.Felder().size(), std::size_t(23));
        QCOMPARE(fracht.Felder()[14]->text().toInt(),
                 a.anlage.rollen.konfiguriert(Rollengruppe::Zulauf, 3));
        QCOMPARE(fracht.Bt_Aendern()->text(), QStringLiteral("Ändern"));
        QCOMPARE(Boxtitel(fracht).mid(1),
                 (QStringList{" Fracht Zulauf ", " Fra. Zul. Biologie ", " Fracht Ablauf ",
                              " Zulauf ", " Abbauleistung", " Stromverbrauch "}));
        QVERIFY(a.dialoge.texte.empty());
    }

    void nurIndizesVonNullBis249() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), Ladestatus::Erfolg);
        auto& rollen = a.anlage.rollen;
        const int vorher = rollen.konfiguriert(Rollengruppe::MesZul, 1);
        TFo_Indizes d(Indexdialog::Messungen, a.anlage.katalog, rollen, a.dialoge);
        d.darf_aendern = [] { return true; };
        d.show();
        d.Bt_Aendern()->click();

        // The list of unknown indices follows the typing.
        eintippen(d.Felder()[0], "300");
        QCOMPARE(Zeilen(d.LB_Fehlend()), QStringList{"Mess. Zulauf BSB : 300"});
        // An index above 249 blocks saving with a message, and the dialog stays open.
        d.Bt_Speichern()->click();
        QVERIFY(d.isVisible());
        QCOMPARE(a.dialoge.texte,
                 std::vector<std::string>{"Index > 300 < für Mess. Zulauf BSB ist ungültig !\r\n"
                                          "Erlaubt sind 0 (nicht vorhanden) bis 249."});
        // An empty field is refused too, and the dialog stays open.
        eintippen(d.Felder()[0], "");
        d.Bt_Speichern()->click();
        QVERIFY(d.isVisible());
        // 185 lies in the reserved block 181..189 and is refused. The role keeps its former value
        // and nothing counts as saved.
        eintippen(d.Felder()[0], "185");
        d.Bt_Speichern()->click();
        QVERIFY(d.isVisible());
        QCOMPARE(a.dialoge.texte.back(), std::string("Indizes 181..189 sind reserviert !"));
        QCOMPARE(rollen.konfiguriert(Rollengruppe::MesZul, 1), vorher);
        QVERIFY(!d.gespeichert());

        // "Einträge auf >0< setzen" turns an index the catalogue lacks into 0.
        eintippen(d.Felder()[0], "300");
        d.CB_Null()->setChecked(true);
        d.Bt_Speichern()->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.gespeichert());
        // The field itself shows the replacement 0, and the shared roles object holds 0.
        QCOMPARE(d.Felder()[0]->text(), QStringLiteral("0"));
        QCOMPARE(rollen.konfiguriert(Rollengruppe::MesZul, 1), 0);
    }

    void schliessenMitAenderungenFragt() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), Ladestatus::Erfolg);
        auto& rollen = a.anlage.rollen;
        const int vorher = rollen.konfiguriert(Rollengruppe::MesAbl, 2);
        QVERIFY(vorher > 0);
        struct Fall {
            const char* text;
            bool ja;
            bool offen;
            int danach;
        };
        // Entering 0 and answering No closes without storing. Entering 400 and answering Yes fails
        // validation, so the dialog stays open and nothing changes. Entering 0 and answering Yes
        // stores it and closes.
        for (const Fall& f : {Fall{"0", false, false, vorher}, Fall{"400", true, true, vorher},
                              Fall{"0", true, false, 0}}) {
            a.dialoge.texte.clear();
            // One scripted answer per case, for the question "Änderungen speichern ?".
            a.dialoge.antworten = {f.ja};
            TFo_Indizes d(Indexdialog::Messungen, a.anlage.katalog, rollen, a.dialoge);
            d.darf_aendern = [] { return true; };
            d.show();
            d.Bt_Aendern()->click();
            eintippen(d.Felder()[25], f.text);
            d.reject();
            QCOMPARE(a.dialoge.texte.front(), std::string("Änderungen speichern ?"));
            QCOMPARE(d.isVisible(), f.offen);
            QCOMPARE(rollen.konfiguriert(Rollengruppe::MesAbl, 2), f.danach);
        }
        // Without "Ändern" nothing is asked.
        a.dialoge.texte.clear();
        TFo_Indizes d(Indexdialog::Messungen, a.anlage.katalog, rollen, a.dialoge);
        d.show();
        d.reject();
        QVERIFY(a.dialoge.texte.empty());
    }

    // From the menu: the local changes of LIMITS.INI go to the server before
    // it is fetched again; the stored roles are written and sent.
    void ausDemMenueSpeichernUndSenden() {
        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(a.laden(), Ladestatus::Erfolg);
        // "Marke" is written only locally; the server copy checked below holds it only if the
        // local file was sent.
        a.limits_ini.schreibe("Test", "Marke", "lokal");
        // A catalogue index other than the current MesZul2 value, so storing it is a real change.
        const int csb =
            anderer_Index(a.anlage.katalog, a.anlage.rollen.konfiguriert(Rollengruppe::MesZul, 2));
        int gesendet = 0;
        // The environment, a rights check that always allows, a send action that counts its calls,
        // and nullptr for the last member.
        const Indexbearbeitung b{a.umgebung(), [] { return true; },
                                 [&] {
                                     QVERIFY(a.Limits_senden());
                                     ++gesendet;
                                 },
                                 nullptr};
        bool offen = false;
        test::wenn_offen<TFo_Indizes>([&](TFo_Indizes& d) {
            offen = true;
            // The dialog opens only after the first send.
            QCOMPARE(gesendet, 1);
            d.Bt_Aendern()->click();
            eintippen(d.Felder()[1], std::to_string(csb).c_str());
            d.Bt_Speichern()->click();
        });
        Indizes_aus_Menue(Indexdialog::Messungen, a.anlage, b);
        QVERIFY(offen);
        // Storing the roles sends a second time.
        QCOMPARE(gesendet, 2);
        QVERIFY(test::protokolliert(a.protokoll, "LIMITS.INI für @_ANL1 neu eingelesen."));
        const std::string limits = server->datei(1, "LIMITS.INI");
        QCOMPARE(Wert(limits, "Marke"), std::string("lokal"));
        QCOMPARE(Wert(limits, "MesZul2"), std::to_string(csb));
        QCOMPARE(a.anlage.rollen.konfiguriert(Rollengruppe::MesZul, 2), csb);
        // Base index 2 is inflow CSB unless the plant has CSB after pre-clarification.
        if (a.anlage.rollen.konfiguriert(Rollengruppe::MesZulBio, 2) <= 0)
            QCOMPARE(a.anlage.Messbasis[1], csb);

        // Nothing stored, nothing written beyond the first send.
        test::wenn_offen<TFo_Indizes>([](TFo_Indizes& d) { d.reject(); });
        Indizes_aus_Menue(Indexdialog::Fracht_Zulauf_Wirkgrad, a.anlage, b);
        // Rejecting the dialog still costs the send made before it opens, so the count goes from 2
        // to 3.
        QCOMPARE(gesendet, 3);
    }

    // A plant whose "Messungen" keys are missing: the load reports the
    // configuration and both dialogs open in turn, the first with the
    // proposed indices. Runs last: it changes the plant's LIMITS.INI.
    void fehlendeRollenMitVorschlaegen() {
        std::string limits = server->datei(1, "LIMITS.INI");
        const auto anfang = limits.find("[Messungen]");
        QVERIFY(anfang != std::string::npos);
        // Removes the whole [Messungen] section up to the next section header. If it is the last
        // section, everything from it to the end goes.
        const auto ende = limits.find("\n[", anfang + 1);
        limits.erase(anfang, ende == std::string::npos ? std::string::npos : ende + 1 - anfang);
        server->ablegen(1, "LIMITS.INI", limits);

        test::Demoarbeitsplatz a(server->port());
        QVERIFY(a.anmelden("BETRIEBSLEITER", "LEITUNG"));
        int gesendet = 0;
        const Indexbearbeitung b{a.umgebung(), [] { return true; },
                                 [&] {
                                     QVERIFY(a.Limits_senden());
                                     ++gesendet;
                                 },
                                 nullptr};
        QStringList titel;
        std::vector<std::string> erwartet;
        // The first dialog checks that each field shows its proposal, and records what saving with
        // CB_Null should store: the proposal if it is 0 or in the catalogue, else 0. The nested
        // handler rejects the second dialog, which opens after the first one saves.
        test::wenn_offen<TFo_Indizes>([&](TFo_Indizes& d) {
            titel << d.windowTitle();
            const auto felder = Indexfelder(Indexdialog::Messungen);
            for (std::size_t i = 0; i < felder.size(); ++i) {
                QCOMPARE(d.Felder()[i]->text().toInt(), felder[i].Vorschlag);
                const bool bekannt =
                    felder[i].Vorschlag == 0 || a.anlage.katalog.enthaelt(felder[i].Vorschlag);
                erwartet.push_back(bekannt ? std::to_string(felder[i].Vorschlag) : "0");
            }
            test::wenn_offen<TFo_Indizes>([&](TFo_Indizes& zweiter) {
                titel << zweiter.windowTitle();
                zweiter.reject();
            });
            d.Bt_Aendern()->click();
            d.CB_Null()->setChecked(true);
            d.Bt_Speichern()->click();
        });
        // laden gets the hook that opens both dialogs one after the other.
        QCOMPARE(a.laden([&](Anlagenkatalog& z) { Indexdialoge_nacheinander(z, b); }),
                 Ladestatus::Erfolg);
        QCOMPARE(titel,
                 (QStringList{"Indizes der Messungen", "Indizes für Fracht, Zulauf & Wirkgrad"}));
        // The first message box is the load's configuration notice.
        QCOMPARE(a.dialoge.texte.front(),
                 std::string("Sie haben Ihre Konfiguration geändert [7].\r\n"
                             "Bitte überprüfen Sie Ihre Parameter-Indizes !"));
        // Exactly one send for the two dialogs.
        QCOMPARE(gesendet, 1);
        const std::string gesichert = server->datei(1, "LIMITS.INI");
        // Spot checks of fields 0, 18 and 35 against the keys they belong to: MesZul1, MesZulBio7
        // and MesAbl12.
        QCOMPARE(Wert(gesichert, "MesZul1"), erwartet[0]);
        QCOMPARE(Wert(gesichert, "MesZulBio7"), erwartet[18]);
        QCOMPARE(Wert(gesichert, "MesAbl12"), erwartet[35]);

        // The next load finds every role.
        test::Demoarbeitsplatz danach(server->port());
        QVERIFY(danach.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(danach.laden(), Ladestatus::Erfolg);
        // No configuration bits are set on the next load.
        QCOMPARE(danach.anlage.Konfigurationsbits, 0);
    }
};

QTEST_MAIN(IndizesTest)
#include "indizes_test.moc"
