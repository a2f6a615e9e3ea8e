// The page "Auswahl" and the window "Grafikeinstellungen" against the real
// data server with its demo plant "Musterstadt" and its stored templates.

#include "catalogue/auswahldateien.h"
#include "catalogue/ui/auswahl_seite.h"
#include "catalogue/ui/grafikeinstellungen_fenster.h"
#include "demo_arbeitsplatz.h"
#include "gemeinsam/modal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

using namespace tavona;
using namespace tavona::katalog;

namespace {

// Catalogue indices of the selected rows, taken from each item's Qt::UserRole data. They are
// sorted so they compare with sorted expectations whatever the list order.
std::vector<int> gewaehlt(const QListWidget* liste) {
    std::vector<int> indizes;
    for (int zeile = 0; zeile < liste->count(); ++zeile)
        if (liste->item(zeile)->isSelected())
            indizes.push_back(liste->item(zeile)->data(Qt::UserRole).toInt());
    std::sort(indizes.begin(), indizes.end());
    return indizes;
}

// Every listed index in display order, unsorted, so tests can address parameters by row.
std::vector<int> gelistet(const QListWidget* liste) {
    std::vector<int> indizes;
    for (int zeile = 0; zeile < liste->count(); ++zeile)
        indizes.push_back(liste->item(zeile)->data(Qt::UserRole).toInt());
    return indizes;
}

// What the user's clicks leave selected: exactly these parameters.
void klicken(QListWidget* liste, const std::vector<int>& indizes) {
    // Only items whose state differs are changed, so each change fires a selection signal and
    // items that are already right stay untouched.
    for (int zeile = 0; zeile < liste->count(); ++zeile) {
        auto* element = liste->item(zeile);
        const bool an =
            std::count(indizes.begin(), indizes.end(), element->data(Qt::UserRole).toInt()) > 0;
        if (element->isSelected() != an)
            element->setSelected(an);
    }
}

// setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the helper
// emits it itself to run the page's template handler.
void waehlen(QComboBox* box, const char* name) {
    const int zeile = box->findText(QString::fromUtf8(name));
    // If the entry is missing, QVERIFY2 records the failure and returns from this helper only.
    QVERIFY2(zeile >= 0, name);
    box->setCurrentIndex(zeile);
    emit box->activated(zeile);
}

QStringList eintraege(const QComboBox* box) {
    QStringList texte;
    for (int i = 0; i < box->count(); ++i)
        texte << box->itemText(i);
    return texte;
}

bool enthaelt(const std::vector<std::string>& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

// The parameters of the list a stored template selects.
std::vector<int> Berichtsindizes(const std::string& bytes, const std::vector<int>& liste) {
    // A template that cannot be read yields no indices. Index n reads slot n-1, only indices in
    // `liste` count, and the result is sorted.
    const auto auswahl = Berichtsauswahl::lesen(bytes);
    std::vector<int> indizes;
    for (int index : liste)
        if (auswahl && auswahl->gewaehlt[std::size_t(index - 1)])
            indizes.push_back(index);
    std::sort(indizes.begin(), indizes.end());
    return indizes;
}

std::vector<int> Grafikindizes(const std::string& bytes) {
    const auto auswahl = Grafikauswahl::lesen(bytes);
    std::vector<int> indizes;
    // Scans all kIndexzahl slots, giving the marked indices in ascending order; an unreadable
    // template gives none.
    for (int index = 1; auswahl && index <= kIndexzahl; ++index)
        if (auswahl->einstellungen[std::size_t(index - 1)].ausgewaehlt())
            indizes.push_back(index);
    return indizes;
}

// A workstation with plant 1 loaded, a user logged on, and its selection page.
struct Seite {
    // Logs on and loads plant 1 before building the page, then calls Anlage_geladen so the lists
    // get filled. Any failure throws, so no test runs against a plant that did not load.
    explicit Seite(std::uint16_t port) : a(port) {
        if (!a.anmelden("MEISTER", "MEISTER") || a.laden() != Ladestatus::Erfolg)
            throw std::runtime_error("Musterstadt nicht geladen");
        seite = std::make_unique<Auswahl_Seite>(a.umgebung(), a.anlage);
        seite->Anlage_geladen();
        seite->show();
    }
    const Katalog& katalog() const { return a.anlage.katalog; }

    // `a` is declared before `seite`, so the page is destroyed first while the workstation it was
    // built from still exists.
    test::Demoarbeitsplatz a;
    std::unique_ptr<Auswahl_Seite> seite;
};

} // namespace

class AuswahlSeiteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Demoserver> server;

private slots:
    // One server process serves all test functions. Files one function stores there, such as
    // "Wochenbericht", remain for later ones.
    void initTestCase() { server = std::make_unique<test::Demoserver>(); }

    void berichteGrafikUndExport() {
        Seite s(server->port());
        auto& seite = *s.seite;
        // Reports are the starting mode, with template "Keine" shown. Bt_Bearbeiten is hidden in
        // this mode.
        QVERIFY(seite.RB_Berichte()->isChecked());
        QCOMPARE(eintraege(seite.CB_Vorlagen()),
                 (QStringList{"Alle", "Keine", "Ablaufwerte", "Frachten"}));
        QCOMPARE(seite.CB_Vorlagen()->currentText(), QStringLiteral("Keine"));
        QVERIFY(seite.LB_Berichte()->isVisible());
        QVERIFY(!seite.Bt_Bearbeiten()->isVisible());
        // The parameters in display order; after a load every one is chosen for reports.
        QCOMPARE(gelistet(seite.LB_Berichte()), s.katalog().Anzeigeliste());
        QCOMPARE(gewaehlt(seite.LB_Berichte()).size(), s.katalog().Anzeigeliste().size());
        QCOMPARE(seite.LB_Berichte()->selectionMode(), QAbstractItemView::ExtendedSelection);

        // Another choice fetches the template lists again: a template stored
        // on the server meanwhile is offered.
        server->ablegen(1, "Nachts.CxG", Grafikauswahl{}.schreiben());
        seite.RB_Grafik()->click();
        QCOMPARE(seite.Art(), Auswahlart::Grafik);
        QCOMPARE(eintraege(seite.CB_Vorlagen()),
                 (QStringList{"Keine", "Variabel", "Zulauf", "Ablauf", "Nachts"}));
        QCOMPARE(seite.CB_Vorlagen()->currentText(), QStringLiteral("Variabel"));
        QVERIFY(seite.LB_Grafik()->isVisible());
        QVERIFY(!seite.LB_Berichte()->isVisible());
        QVERIFY(gewaehlt(seite.LB_Grafik()).empty());
        QVERIFY(seite.Bt_Bearbeiten()->isVisible());
        QVERIFY(!seite.Bt_Bearbeiten()->isEnabled()); // nothing marked for graphs

        // Export uses the graph template list (five entries) and the graph list box.
        seite.RB_Export()->click();
        QCOMPARE(seite.CB_Vorlagen()->count(), 5);
        QVERIFY(seite.LB_Grafik()->isVisible());
        // No message or input box appeared during the whole sequence.
        QVERIFY(s.a.dialoge.texte.empty());
    }

    // A report template selects exactly its parameters in the list and writes that choice into the
    // catalogue; "Keine" clears it.
    void berichtsvorlagenUndKlicks() {
        Seite s(server->port());
        auto& seite = *s.seite;
        const auto liste = gelistet(seite.LB_Berichte());
        waehlen(seite.CB_Vorlagen(), "Ablaufwerte");
        // The expectation comes from the template file on the server, limited to listed
        // parameters, so the check follows the demo data rather than fixed indices.
        const auto ablauf = Berichtsindizes(server->datei(1, "Ablaufwerte.CxP"), liste);
        QVERIFY(ablauf.size() >= 5);
        QCOMPARE(gewaehlt(seite.LB_Berichte()), ablauf);
        QVERIFY(s.katalog().parameter(ablauf.front()).Berichtsauswahl);

        waehlen(seite.CB_Vorlagen(), "Keine");
        QVERIFY(gewaehlt(seite.LB_Berichte()).empty());
        QVERIFY(!s.katalog().parameter(ablauf.front()).Berichtsauswahl);

        // A click in the list chooses exactly what is selected there.
        klicken(seite.LB_Berichte(), {liste[1], liste[4]});
        QVERIFY(s.katalog().parameter(liste[1]).Berichtsauswahl);
        QVERIFY(s.katalog().parameter(liste[4]).Berichtsauswahl);
        QVERIFY(!s.katalog().parameter(liste[2]).Berichtsauswahl);

        // The graph list leaves the report choice alone.
        seite.RB_Grafik()->click();
        klicken(seite.LB_Grafik(), {liste[2]});
        // Choosing liste[2] for graphs leaves its report flag off, as the earlier click set it.
        QVERIFY(!s.katalog().parameter(liste[2]).Berichtsauswahl);
        QVERIFY(s.katalog().parameter(liste[2]).Grafik.ausgewaehlt());
        QVERIFY(s.a.dialoge.texte.empty());
    }

    // Template "Ablauf" marks four parameters and enables editing. Its first parameter has its own
    // bounds (Anzeige 2).
    void grafikvorlagenUndKlicks() {
        Seite s(server->port());
        auto& seite = *s.seite;
        seite.RB_Grafik()->click();
        waehlen(seite.CB_Vorlagen(), "Ablauf");
        const auto ablauf = Grafikindizes(server->datei(1, "Ablauf.CxG"));
        QCOMPARE(ablauf.size(), std::size_t(4));
        QCOMPARE(gewaehlt(seite.LB_Grafik()), ablauf);
        QVERIFY(seite.Bt_Bearbeiten()->isEnabled());
        const int fest = ablauf.front();
        const Grafikeinstellung vorher = s.katalog().parameter(fest).Grafik;
        QCOMPARE(vorher.Anzeige, 2);

        // Deselecting a parameter unmarks it, whatever its scale; its bounds stay.
        klicken(seite.LB_Grafik(), {ablauf.begin() + 1, ablauf.end()});
        // After a manual change the template box falls back to "Variabel".
        QCOMPARE(seite.CB_Vorlagen()->currentText(), QStringLiteral("Variabel"));
        Grafikeinstellung erwartet = vorher;
        // Anzeige -1 is the unmarked state; every other field keeps its former value.
        erwartet.Anzeige = -1;
        QCOMPARE(s.katalog().parameter(fest).Grafik, erwartet);
        // Selecting one that was not marked scales it from zero.
        const int neu = gelistet(seite.LB_Grafik()).front();
        // klicken leaves exactly `neu` selected, so the rest of the Ablauf set, its last member
        // included, ends up unmarked.
        klicken(seite.LB_Grafik(), {neu});
        QCOMPARE(s.katalog().parameter(neu).Grafik.Anzeige, 0);
        QVERIFY(!s.katalog().parameter(ablauf.back()).Grafik.ausgewaehlt());

        waehlen(seite.CB_Vorlagen(), "Keine");
        QVERIFY(gewaehlt(seite.LB_Grafik()).empty());
        QVERIFY(!seite.Bt_Bearbeiten()->isEnabled());
        QVERIFY(s.a.dialoge.texte.empty());
    }

    // Saving asks for a name. The first input contains '.', so it is refused and nothing is added
    // to the template box. The second input is saved with ".CxP" appended.
    void berichtsvorlageSpeichern() {
        Seite s(server->port());
        auto& seite = *s.seite;
        const auto liste = gelistet(seite.LB_Berichte());
        const std::vector<int> woche = {liste[0], liste[3], liste[7]};
        klicken(seite.LB_Berichte(), woche);

        // Scripted answers are used one per input box, in order: the first click gets
        // "Wochen.bericht", the second "Wochenbericht".
        s.a.dialoge.eingaben = {std::string("Wochen.bericht"), std::string("Wochenbericht")};
        seite.Bt_Speichern()->click();
        QCOMPARE(s.a.dialoge.texte,
                 (std::vector<std::string>{"Berichtsauswahl speichern: Auswahl speichern als ?",
                                           "Name mit . nicht erlaubt !"}));
        QCOMPARE(seite.CB_Vorlagen()->count(), 4);
        seite.Bt_Speichern()->click();
        QVERIFY(enthaelt(s.a.dialoge.texte, "Auswahl als Datei Wochenbericht.CxP gespeichert."));
        QCOMPARE(seite.CB_Vorlagen()->currentText(), QStringLiteral("Wochenbericht"));

        // The server has the template and lists it for every workstation.
        QCOMPARE(Berichtsindizes(server->datei(1, "Wochenbericht.CxP"), liste), woche);
        // The server's CxP.TXT now holds the new name. A second workstation offers the template
        // and applies the same three parameters.
        QVERIFY(server->datei(1, "CxP.TXT").find("Wochenbericht") != std::string::npos);
        Seite andere(server->port());
        QVERIFY(eintraege(andere.seite->CB_Vorlagen()).contains(QStringLiteral("Wochenbericht")));
        waehlen(andere.seite->CB_Vorlagen(), "Wochenbericht");
        QCOMPARE(gewaehlt(andere.seite->LB_Berichte()), woche);
    }

    void exportUndGrafikvorlageSpeichern() {
        Seite s(server->port());
        auto& seite = *s.seite;
        const auto liste = gelistet(seite.LB_Grafik());

        // Export: nothing selected, nothing happens; else the name comes from the input box.
        seite.RB_Export()->click();
        // In export mode with nothing selected, the save click shows no box at all.
        seite.Bt_Speichern()->click();
        QVERIFY(s.a.dialoge.texte.empty());
        klicken(seite.LB_Grafik(), {liste[2], liste[5]});
        s.a.dialoge.eingaben = {std::string("Labor")};
        seite.Bt_Speichern()->click();
        QVERIFY(enthaelt(s.a.dialoge.texte, "Auswahl als Datei Labor.CxG gespeichert."));
        // Grafikindizes gives ascending indices, hence the min and max of the two rows.
        QCOMPARE(Grafikindizes(server->datei(1, "Labor.CxG")),
                 (std::vector<int>{std::min(liste[2], liste[5]), std::max(liste[2], liste[5])}));

        // Graphs take at most seven parameters.
        seite.RB_Grafik()->click();
        s.a.dialoge.texte.clear();
        // Eight parameters exceed the limit of seven. Saving stops with that one message and no
        // input box.
        klicken(seite.LB_Grafik(), {liste.begin(), liste.begin() + 8});
        seite.Bt_Speichern()->click();
        QCOMPARE(s.a.dialoge.texte,
                 std::vector<std::string>{"Mehr als 7 Werte für Grafik ausgewählt !"});

        // The name of a graph template comes from "Grafikeinstellungen", its field emptied.
        klicken(seite.LB_Grafik(), {liste[1], liste[6]});
        bool offen = false;
        // The handler works inside the window opened by the save click below; `offen` confirms it
        // ran.
        test::wenn_offen<TFo_Grafikeinstellungen>([&](TFo_Grafikeinstellungen& f) {
            offen = true;
            QCOMPARE(f.E_Gruppe()->text(), QString());
            QCOMPARE(f.LB_Parameter()->count(), 2);
            // Leading and trailing spaces are trimmed, so the file becomes "Regen neu.CxG".
            f.E_Gruppe()->setText(QStringLiteral("  Regen neu "));
            f.Bt_Gruppe_speichern()->click();
        });
        seite.Bt_Speichern()->click();
        QVERIFY(offen);
        QVERIFY(enthaelt(s.a.dialoge.texte, "Auswahl als Datei Regen neu.CxG gespeichert."));
        QCOMPARE(seite.CB_Vorlagen()->currentText(), QStringLiteral("Regen neu"));
        QCOMPARE(Grafikindizes(server->datei(1, "Regen neu.CxG")),
                 (std::vector<int>{std::min(liste[1], liste[6]), std::max(liste[1], liste[6])}));
    }

    // Editing the "Ablauf" template opens the window with the template's name and its four
    // parameters. A bound is changed and stored, another change is undone, and the template is
    // saved again under its name.
    void vorlageBearbeiten() {
        Seite s(server->port());
        auto& seite = *s.seite;
        seite.RB_Grafik()->click();
        waehlen(seite.CB_Vorlagen(), "Ablauf");
        const auto ablauf = Grafikindizes(server->datei(1, "Ablauf.CxG"));
        bool offen = false;
        test::wenn_offen<TFo_Grafikeinstellungen>([&](TFo_Grafikeinstellungen& f) {
            offen = true;
            QCOMPARE(f.windowTitle(), QStringLiteral("Grafikeinstellungen"));
            QCOMPARE(f.E_Gruppe()->text(), QStringLiteral("Ablauf"));
            QCOMPARE(f.LB_Parameter()->count(), 4);
            // The first parameter has bounds of its own.
            QVERIFY(f.RB_Anzeige(2)->isChecked());
            QVERIFY(f.GB_Grenzen()->isVisible());
            // Bounds show with a decimal comma and two places.
            QCOMPARE(f.E_Oben()->text(), QStringLiteral("100,00"));
            QCOMPARE(f.E_Unten()->text(), QStringLiteral("0,00"));
            QCOMPARE(f.E_Schritt()->text(), QStringLiteral("10,00"));
            QVERIFY(!f.Bt_Speichern()->isVisible());

            // A change locks the list and the group until it is stored or undone.
            f.E_Oben()->setFocus();
            f.E_Oben()->selectAll();
            // Key events rather than setText, so the window's edit handlers see the change.
            QTest::keyClicks(f.E_Oben(), "120");
            QVERIFY(f.Bt_Speichern()->isVisible());
            QVERIFY(!f.LB_Parameter()->isEnabled());
            QVERIFY(!f.Bt_Gruppe_speichern()->isEnabled());
            f.Bt_Speichern()->click();
            QCOMPARE(s.katalog().parameter(ablauf.front()).Grafik.Oben, 120.0);
            QVERIFY(f.LB_Parameter()->isEnabled());

            // A parameter scaled from minimum to maximum shows no bounds; "Abbrechen" undoes.
            f.LB_Parameter()->setCurrentRow(3);
            QVERIFY(f.RB_Anzeige(1)->isChecked());
            QVERIFY(!f.GB_Grenzen()->isVisible());
            f.RB_Anzeige(2)->click();
            QVERIFY(f.GB_Grenzen()->isVisible());
            QCOMPARE(f.E_Oben()->text(), QStringLiteral("1000"));
            f.Bt_Abbrechen()->click();
            QVERIFY(f.RB_Anzeige(1)->isChecked());
            QVERIFY(!f.GB_Grenzen()->isVisible());

            // "A" is one character, too short: a message appears and the window stays open.
            // "Ablauf" then saves and closes it, overwriting the template.
            f.E_Gruppe()->setText(QStringLiteral("A"));
            f.Bt_Gruppe_speichern()->click();
            QVERIFY(f.isVisible());
            f.E_Gruppe()->setText(QStringLiteral("Ablauf"));
            f.Bt_Gruppe_speichern()->click();
        });
        seite.Bt_Bearbeiten()->click();
        QVERIFY(offen);
        QCOMPARE(s.a.dialoge.texte,
                 (std::vector<std::string>{"Name soll mind. 2 Zeichen haben !",
                                           "Auswahl als Datei Ablauf.CxG gespeichert."}));
        // The stored template carries the new upper bound 120 for the first parameter.
        const auto gespeichert = Grafikauswahl::lesen(server->datei(1, "Ablauf.CxG"));
        QVERIFY(gespeichert);
        QCOMPARE(gespeichert->einstellungen[std::size_t(ablauf.front() - 1)].Oben, 120.0);
    }

    // Closing saves under the name shown; without a name, or while a change
    // is pending, it only closes.
    void grafikeinstellungenSchliessen() {
        Seite s(server->port());
        auto& k = s.a.anlage.katalog;
        // Marks one parameter (Anzeige 0) before each window is built from this catalogue.
        k.Grafik_setzen(gelistet(s.seite->LB_Grafik()).front(), Grafikeinstellung{0});
        auto u = s.a.umgebung();
        struct Fall {
            const char* name;
            bool aendern;
            bool gespeichert;
        };
        // With no name, closing does not save. With a pending change from the radio click, closing
        // does not save despite a name. " Winter " with no change is saved under the trimmed name,
        // and the window ends as Accepted even though reject() closed it.
        for (const Fall& fall :
             {Fall{"", false, false}, Fall{"Winter", true, false}, Fall{" Winter ", false, true}}) {
            TFo_Grafikeinstellungen f(u, k, fall.name);
            f.show();
            if (fall.aendern)
                f.RB_Anzeige(1)->click();
            f.reject();
            QCOMPARE(f.result(), int(fall.gespeichert ? QDialog::Accepted : QDialog::Rejected));
            QCOMPARE(f.Gruppenname(), std::string(fall.gespeichert ? "Winter" : ""));
        }
        // Saving on close puts up no message box.
        QVERIFY(s.a.dialoge.texte.empty());
    }
};

QTEST_MAIN(AuswahlSeiteTest)
#include "auswahl_seite_test.moc"
