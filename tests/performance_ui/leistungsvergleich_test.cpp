// The performance comparison from the main window against a real demo
// server: the months of the last full year stored as "Alle Monate" stores
// them, both menu entries, the dialog's opening with its settings and choice
// rules, the period checks, the month text of a new start month, and
// " Ansicht" through the report engine to the preview and a PDF file.
// TAVONA_LEISTUNG_AUSGABE (a folder) keeps the PDF and a picture of each page
// of the dialog.

#include "app/hauptfenster_arbeitsplatz.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dateien.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "gemeinsam/serverprozess.h"
#include "integration/cli_lauf.h"
#include "month/monat_erstellen.h"
#include "month/monatstabelle.h"
#include "month/monatstext.h"
#include "month/variablenliste_holen.h"
#include "month_ui/monatsplatz.h"
#include "performance/gesamtleistungsbericht.h"
#include "performance/leistungstexte.h"
#include "performance/ui/leistung_fenster.h"
#include "report/aufzeichnung.h"
#include "report/qt/bericht_pdf.h"
#include "report/qt/vorlagendatei.h"
#include "report/ui/druckoptionen_dialog.h"
#include "report/ui/vorlagen_designer.h"
#include "report/ui/vorschau_fenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tavona;
using leistung::TFo_Leistung_2018;

namespace {

// "Alle Monate" of `jahr` from a second workstation, as the table report stores them.
void Monate_speichern(std::uint16_t port, int jahr) {
    // A second workstation on the same server loads plant 1 for the year. The months it stores are
    // what the dialog and the command-line run read in every later test. QVERIFY only leaves this
    // helper on failure, so initTestCase carries on after a failed load.
    test::Monatsplatz p(port);
    QVERIFY(p.laden(1, jahr));
    // Set before the run starts, so that the month creation runs unattended.
    p.au.unbeaufsichtigt = true;
    const auto variablen = monat::Variablenliste_holen(p.a.verbindung, p.a.sitzung, p.a.server_ini);
    austausch::Tabelle tabelle = monat::Monatstabelle_anlegen();
    std::vector<std::string> zeilen;
    // The first callback drops every progress text and the second answers true to every check, so
    // the run never waits on the test.
    monat::Monatserstellung e{
        p.au, variablen, tabelle, zeilen, [](const std::string&) {}, [] { return true; }};
    // The per-month callback ignores each evaluation. Only what the run stores on the server
    // matters to the tests below.
    monat::Alle_Monate_erstellen(e, p.lauf, jahr, [](int, const monat::Monatsauswertung&) {});
}

// Formats with ',' as the decimal separator, the form the laid-out report uses, so that values can
// be looked up in the recorded sheet as printed.
std::string Zahl(double wert, int dezimalen) {
    return Zahl_formatieren(wert, dezimalen, ',');
}

// Width and height of the first page of a PDF file, in points; nothing
// when it is no PDF.
std::optional<QSizeF> Seitenformat(const QString& datei) {
    // A file that cannot be opened gives no size, the same as a file that is not a PDF.
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Latin-1 maps each byte to one character, so the binary PDF stays whole and searchable
    // without any decoding step rejecting bytes.
    const QString inhalt = QString::fromLatin1(f.readAll());
    // Takes the first "/MediaBox [0 0 w h]" found. For example, "/MediaBox [0 0 841.89 595.28]"
    // yields a width of 841.89 and a height of 595.28. A box written another way gives no match.
    const auto treffer =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(inhalt);
    // Both the "%PDF" header and a media box are required; either one missing gives nothing.
    if (!inhalt.startsWith(QStringLiteral("%PDF")) || !treffer.hasMatch())
        return std::nullopt;
    return QSizeF(treffer.captured(1).toDouble(), treffer.captured(2).toDouble());
}

// The combo boxes count months from 0, so month 3 becomes index 2. The end month and year are set
// after the start ones, so that nothing the dialog derives from the start fields overwrites the
// requested end.
void Zeitraum_setzen(TFo_Leistung_2018& d, int von_monat, int von_jahr, int bis_monat,
                     int bis_jahr) {
    d.cb_Start()->setCurrentIndex(von_monat - 1);
    d.sp_Jahr1()->setValue(von_jahr);
    d.cb_Ende()->setCurrentIndex(bis_monat - 1);
    d.sp_Jahr2()->setValue(bis_jahr);
}

// setText alone does not emit editingFinished. The signal is emitted by hand so that the dialog's
// own handler runs, as it would after typing. That handler turns non-numbers into "0" and writes
// the value to LIMITS.INI.
void Grenze_eingeben(TFo_Leistung_2018& d, int n, const char* text) {
    d.LeiGr(n)->setText(QString::fromUtf8(text));
    emit d.LeiGr(n)->editingFinished();
}

} // namespace

class LeistungsvergleichTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    // The working folder of the command-line runs. initTestCase creates its "programm" subfolder.
    test::TempVerzeichnis cli_ordner;
    // Started once in initTestCase and shared by every test, together with the months stored for
    // `jahr`.
    std::unique_ptr<test::Serverprozess> server;
    // The workstation with the main window whose "Berichte" menus open the dialog. Its
    // `dialoge.texte` collects every message shown.
    std::unique_ptr<test::Arbeitsplatz> platz;
    // The last full year of the demo diary.
    int jahr = QDate::currentDate().year() - 1;

    app::TForm1& fenster() { return *platz->fenster; }
    std::vector<std::string>& texte() { return platz->dialoge.texte; }
    // Builds a new Einstellungsdatei on each call, so a test reads what the dialog has written to
    // the file by then.
    Einstellungsdatei limits() { return Einstellungsdatei(platz->ordner / "LIMITS.INI"); }
    std::filesystem::path Leistungsdatei() {
        return Datei_im_Verzeichnis(platz->ordner.pfad(), leistung::kLeistungsdatei);
    }
    // Only meaningful when TAVONA_LEISTUNG_AUSGABE is set; callers check that first. Unset, the
    // result would be just "/name".
    QString Ausgabe(const QString& name) const {
        return qEnvironmentVariable("TAVONA_LEISTUNG_AUSGABE") + QLatin1Char('/') + name;
    }

    // The dialog from a menu of the button "Berichte", `schritt` run once its
    // opening is through.
    void oeffnen(const std::function<void(TFo_Leistung_2018&)>& schritt,
                 const char* menue = "Berichtsauswahl") {
        // The handler only runs if the dialog really appears. The flag checked after trigger()
        // returns is what makes a menu entry that opens nothing fail.
        bool offen = false;
        test::wenn_offen<TFo_Leistung_2018>([&](TFo_Leistung_2018& d) {
            offen = true;
            // Waits until the dialog reports its opening as finished, since the checks in
            // `schritt` depend on what the opening has loaded.
            QTRY_VERIFY(d.geoeffnet());
            schritt(d);
        });
        // Looks up the named menu of the "Berichte" button and fires its "Leistungsvergleich"
        // entry.
        test::Eintrag(test::Menue(fenster().Bt_Berichte(), menue),
                      QStringLiteral("Leistungsvergleich"))
            ->trigger();
        QVERIFY(offen);
    }

    // `tavona-cli leistungsvergleich --json` of the period.
    QJsonObject Cli_Json(int von_monat, int von_jahr, int bis_monat, int bis_jahr) {
        // Pads the month to two digits: mm_jjjj(3, 2023) gives "03.2023", and mm_jjjj(11, 2023)
        // gives "11.2023".
        const auto mm_jjjj = [](int monat, int jahr) {
            return (monat < 10 ? "0" : "") + std::to_string(monat) + "." + std::to_string(jahr);
        };
        const auto lauf = test::cli_ausfuehren(server->port(), cli_ordner,
                                               "leistungsvergleich --anlage 1 --von " +
                                                   mm_jjjj(von_monat, von_jahr) + " --bis " +
                                                   mm_jjjj(bis_monat, bis_jahr) + " --json");
        // A failing run only logs its error output. Invalid JSON then parses to an empty object,
        // so the failure shows at the first compared key.
        if (lauf.code != 0)
            qWarning("%s", lauf.fehler.c_str());
        return QJsonDocument::fromJson(QByteArray::fromStdString(lauf.ausgabe)).object();
    }

    // The row texts as they ship.
    leistung::Leistungstexte Zeilentexte() {
        // The empty second argument passes no further texts to the reader, so only the shipped
        // template file supplies the rows.
        return leistung::Leistungstexte::lesen(
            bericht::Vorlagendatei(platz->anwendung->sitzung, leistung::kLeistungstextdatei), {});
    }

    // " Ansicht" with the printer options confirmed and `vorschau` run on
    // the preview; the run's result.
    std::optional<leistung::Erstellung>
    Ansicht(const std::function<void(TFo_Leistung_2018&)>& einstellen,
            const std::function<void(bericht::TFo_Vorschau&)>& vorschau) {
        // Stays empty when the run produces no result.
        std::optional<leistung::Erstellung> ergebnis;
        // Started just before the click. It is read when the preview opens, to log how long the
        // report took to appear.
        QElapsedTimer uhr;
        // Both handlers are registered before the dialog opens, because the printer options and
        // the preview appear during the click on bt_Erstellen.
        test::wenn_offen<bericht::TFo_Druckoptionen>(
            [](bericht::TFo_Druckoptionen& o) { o.Bt_OK()->click(); });
        // Checks the title, runs the caller's checks on the preview, then closes it with accept so
        // the run can finish.
        test::wenn_offen<bericht::TFo_Vorschau>([&](bericht::TFo_Vorschau& v) {
            qInfo("Von \" Ansicht\" bis zur Vorschau: %lld ms", uhr.elapsed());
            QCOMPARE(v.windowTitle(), QStringLiteral("Leistungsvergleich einrichten"));
            vorschau(v);
            v.accept();
        });
        oeffnen([&](TFo_Leistung_2018& d) {
            einstellen(d);
            uhr.start();
            d.bt_Erstellen()->click();
            // Read once the click has returned, that is after the preview handler has run.
            ergebnis = d.Ergebnis();
        });
        return ergebnis;
    }

private slots:
    void initTestCase() {
        // The demo server keeps its data in the temporary folder. The months are stored before the
        // main workstation opens, so every month of `jahr` has a stored result for the dialog and
        // the command-line run.
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
        Monate_speichern(server->port(), jahr);
        std::filesystem::create_directories(cli_ordner / "programm");
        platz = std::make_unique<test::Arbeitsplatz>(server->port());
        QVERIFY(platz->oeffnen());
    }

    // Clears the messages before each test, so a test compares only what it caused itself.
    void init() { texte().clear(); }

    // Both entries open the dialog on the shown day's month, with the
    // plant's stage texts, its measurement choices and the reminder of the
    // limits the demo plant has not set yet.
    void beide_Eintraege_oeffnen_den_Dialog() {
        // The session's current day decides the month and year the dialog opens on.
        const Datum tag = Datum_dekodieren(platz->anwendung->sitzung.aktuelles_Datum);
        for (const char* menue : {"Berichtsauswahl", "Berichte_kurz"}) {
            // Cleared on each pass, so each menu entry must show the reminder exactly once by
            // itself.
            texte().clear();
            oeffnen(
                [&](TFo_Leistung_2018& d) {
                    QCOMPARE(d.windowTitle(), QStringLiteral("Leistungsvergleich vorbereiten"));
                    // The month is shown as an index from 0, hence the minus one. Both the start
                    // and the end show the current month.
                    QCOMPARE(d.cb_Start()->currentIndex(), tag.monat - 1);
                    QCOMPARE(d.cb_Ende()->currentIndex(), tag.monat - 1);
                    QCOMPARE(d.sp_Jahr1()->value(), tag.jahr);
                    QCOMPARE(d.sp_Jahr2()->value(), tag.jahr);
                    QStringList seiten;
                    for (int i = 0; i < d.Seiten()->count(); ++i)
                        seiten << d.Seiten()->tabText(i);
                    QCOMPARE(seiten, (QStringList{"Proben", "Grenzwerte", "SB-Stufen", "NB-Stufen",
                                                  "Messungen"}));
                    // Disabled while tavona.ini does not allow LL_Designer; the designer test
                    // enables that setting.
                    QVERIFY(!d.cbDesign()->isEnabled());
                    QVERIFY(d.bt_Erstellen()->isEnabled());
                    QVERIFY(d.cbN()->isChecked());
                    // The demo plant has no performance limits yet, so all four fields show "0".
                    // This is also what triggers the reminder checked below.
                    for (int n = 1; n <= 4; ++n)
                        QCOMPARE(d.LeiGr(n)->text(), QStringLiteral("0"));
                    // The plant's stage texts split at "|", one substance a column.
                    Einstellungsdatei l = limits();
                    // Row 0 of each grid is its header, so stage s sits in row s and takes the
                    // text at position s - 1 of the split list.
                    const auto bsb = QString::fromStdString(l.lies(limits_ini::BSBStufen))
                                         .split(QLatin1Char('|'));
                    const auto pges = QString::fromStdString(l.lies(limits_ini::PgesStufen))
                                          .split(QLatin1Char('|'));
                    for (int s = 1; s <= 4; ++s) {
                        QCOMPARE(d.Gr_Sauer()->item(s, 1)->text(), bsb[s - 1]);
                        QCOMPARE(d.Gr_Naehr()->item(s, 1)->text(), pges[s - 1]);
                    }
                    QCOMPARE(d.Gr_Sauer()->item(0, 3)->text(), QStringLiteral("NH4-N [mg/l]"));
                    QCOMPARE(d.Gr_Naehr()->item(3, 0)->text(), QStringLiteral("       3"));
                    // Influent and pre-clarification roles differ in the demo plant.
                    QVERIFY(d.rg9()->button(1)->isEnabled());
                    QVERIFY(d.lb_NoBio()->isHidden());
                    QCOMPARE(d.grZulauf()->item(0, 2)->text(), QStringLiteral("BSB"));
                    QCOMPARE(d.grZulauf()->item(0, 14)->text(), QStringLiteral("Nges"));
                    // Closes without running the report, so nothing is written.
                    d.Bt_Zurueck()->click();
                },
                menue);
            // The reminder about missing limits comes from the opening alone, once per menu entry.
            QCOMPARE(texte(),
                     std::vector<std::string>{"Bitte stellen Sie noch Ihre Grenzwerte ein !"});
        }
    }

    // The choice of P-ges sets measurement base 4 for this report only: the
    // plant's base, which later monthly evaluations use, stays as loaded.
    void P_Wahl_gilt_nur_fuer_diesen_Bericht() {
        // `basis` is a copy taken before the dialog opens. It is compared again while the dialog
        // is open and after it has closed.
        const auto& anlage = fenster().katalog();
        const auto basis = anlage.Messbasis;
        // Role 6 of the influent group and of the biology-influent group must be set and must
        // differ. Otherwise switching rg9 would not change Messbasis4, and the test would prove
        // nothing.
        const int zulauf = anlage.rollen.konfiguriert(limits_ini::Rollengruppe::MesZul, 6);
        const int vorklaerung = anlage.rollen.konfiguriert(limits_ini::Rollengruppe::MesZulBio, 6);
        QVERIFY(zulauf > 0 && vorklaerung > 0 && zulauf != vorklaerung);
        oeffnen([&](TFo_Leistung_2018& d) {
            // The report's own option starts at the influent index. Button 1 moves it to the
            // pre-clarification index, and button 0 moves it back.
            QCOMPARE(d.Optionen().Messbasis4, zulauf);
            d.rg9()->button(1)->click();
            QCOMPARE(d.Optionen().Messbasis4, vorklaerung);
            QCOMPARE(d.Optionen().rg9.Element, 1);
            d.rg9()->button(0)->click();
            QCOMPARE(d.Optionen().Messbasis4, zulauf);
            QCOMPARE(fenster().katalog().Messbasis, basis);
            // Left on the pre-clarification choice when the dialog closes, to show that closing
            // does not write that choice into the catalogue either.
            d.rg9()->button(1)->click();
        });
        QCOMPARE(fenster().katalog().Messbasis, basis);
    }

    // The choice rules of the page "Messungen" from the plant's roles, on a
    // second workstation with a changed copy of the catalogue.
    void Messungen_folgen_den_Indizes() {
        using limits_ini::Rollengruppe;
        // The cases change only this workstation's limits and copies of its catalogue, so the main
        // window's state stays as the other tests expect.
        test::Monatsplatz p(server->port());
        QVERIFY(p.laden(1, jahr));
        // For each case: `meldungen` are the messages expected while opening, `ansicht` says
        // whether bt_Erstellen is enabled, `hinweis` says whether both notes are shown, and `rg7`
        // to `rg9` give each choice's preset element and whether it may be changed.
        const struct {
            const char* fall;
            std::function<void(katalog::Anlagenkatalog&)> aendern;
            std::vector<std::string> meldungen;
            bool ansicht, hinweis;
            leistung::Wahl rg7, rg8, rg9;
        } faelle[] = {
            {"wie geladen",
             [](katalog::Anlagenkatalog&) {},
             {},
             true,
             false,
             {0, true},
             {0, true},
             {0, true}},
            {"ohne BSB-Zulauf",
             [](katalog::Anlagenkatalog& a) { a.Messbasis[0] = a.Messbasis[4] = 0; },
             {"Index für BSB-Zulauf fehlt!"},
             false,
             false,
             {0, false},
             {0, true},
             {0, true}},
            {"NH4-N ist Nges",
             [](katalog::Anlagenkatalog& a) {
                 // Points NH4-N at the influent's role 7, the same index as Nges. rg8 is then
                 // preset to element 1 and locked.
                 a.Messbasis[5] = a.rollen.konfiguriert(Rollengruppe::MesZul, 7);
             },
             {},
             true,
             false,
             {0, true},
             {1, false},
             {0, true}},
            {"ohne Pges der Vorklärung, CSB ohne Vorklärung",
             [](katalog::Anlagenkatalog& a) {
                 // Clears Pges of the pre-clarification and gives its CSB the influent's index.
                 // rg9 is then locked, and the notes about the missing biology values appear.
                 a.rollen.setzen(Rollengruppe::MesZulBio, 6, 0);
                 a.rollen.setzen(Rollengruppe::MesZulBio, 2,
                                 a.rollen.konfiguriert(Rollengruppe::MesZul, 2));
             },
             {},
             true,
             true,
             {0, true},
             {0, true},
             {0, false}},
        };
        // All four limits are set to "1", so the reminder about missing limits does not appear.
        // `meldungen` then holds only the messages from the role checks.
        Einstellungsdatei& limits = p.a.limits_ini;
        for (int n = 1; n <= 4; ++n)
            limits.schreibe("Leistungsgrenzen", "LeiGr" + std::to_string(n), "1");
        for (const auto& f : faelle) {
            // A fresh copy for each case, so every change starts from the catalogue as loaded.
            katalog::Anlagenkatalog anlage = p.a.anlage;
            f.aendern(anlage);
            p.a.dialoge.texte.clear();
            // Built directly on the changed copy rather than through the menu, because the menu
            // would use the loaded catalogue.
            TFo_Leistung_2018 d({p.mu, limits, p.a.server_ini, anlage});
            d.show();
            QTRY_VERIFY(d.geoeffnet());
            QCOMPARE(p.a.dialoge.texte, f.meldungen);
            QVERIFY2(d.bt_Erstellen()->isEnabled() == f.ansicht, f.fall);
            QVERIFY2(!d.lb_NoBio()->isHidden() == f.hinweis, f.fall);
            QVERIFY2(!d.Hinweis()->isHidden() == f.hinweis, f.fall);
            const auto o = d.Optionen();
            for (const auto& [ist, soll] :
                 {std::pair{o.rg7, f.rg7}, {o.rg8, f.rg8}, {o.rg9, f.rg9}}) {
                QVERIFY2(ist.Element == soll.Element, f.fall);
                QVERIFY2(ist.frei == soll.frei, f.fall);
            }
            // No choice is clicked here, so in every case Messbasis4 stays at the influent's role
            // 6 of that case's catalogue.
            QCOMPARE(o.Messbasis4, anlage.rollen.konfiguriert(Rollengruppe::MesZul, 6));
        }
    }

    // Periods that are none, and a month without stored result: the message,
    // no report and no period file.
    void falscher_Zeitraum_und_fehlender_Monat() {
        const struct {
            int von_monat, von_jahr, bis_monat, bis_jahr;
            std::string meldung;
        } faelle[] = {
            {3, jahr - 1, 3, jahr, "Der Zeitraum (Monat o. Jahr) sind falsch gewählt !"},
            {1, jahr, 12, jahr - 1, "Der Zeitraum (Jahr) ist falsch gewählt !"},
            {1, jahr - 1, 1, jahr + 1, "Der Zeitraum (Jahr) ist falsch gewählt !"},
            {5, jahr, 4, jahr, "Der Zeitraum (Monat) ist falsch gewählt !"},
            {11, jahr - 1, 2, jahr,
             "Der Monatsbericht für November ist nicht vorhanden !\r\n"
             "Bitte erstellen Sie zuerst den Monatsbericht."},
        };
        // Removed first, so that the check after each case shows no case wrote it.
        std::filesystem::remove(Leistungsdatei());
        for (const auto& f : faelle) {
            texte().clear();
            oeffnen([&](TFo_Leistung_2018& d) {
                // Cleared again inside the dialog to drop the limits reminder from the opening.
                // Only the period message is left to compare.
                texte().clear();
                Zeitraum_setzen(d, f.von_monat, f.von_jahr, f.bis_monat, f.bis_jahr);
                d.bt_Erstellen()->click();
                // No result, and the dialog stays open so the period can be corrected.
                QVERIFY(!d.Ergebnis());
                QVERIFY(d.isVisible());
            });
            QCOMPARE(texte(), std::vector<std::string>{f.meldung});
            QVERIFY(!std::filesystem::exists(Leistungsdatei()));
        }
    }

    // A new start month shows its month text in the grid and becomes the end
    // month; a month without one says so.
    void Startmonat_zeigt_seinen_Monatstext() {
        oeffnen([&](TFo_Leistung_2018& d) {
            // Setting the start year also moves the end year to the same value.
            d.sp_Jahr1()->setValue(jahr);
            QCOMPARE(d.sp_Jahr2()->value(), jahr);
            // Index 2 is March. cb_StartChange is called by hand after the index is set, and it
            // moves the end month to March as well.
            d.cb_Start()->setCurrentIndex(2);
            d.cb_StartChange();
            QCOMPARE(d.cb_Ende()->currentIndex(), 2);
            // The month text file that initTestCase stored for March. Its non-empty CRLF lines
            // must appear cell by cell from row 1 of the grid on, since row 0 is the header.
            const std::string text = test::datei_lesen(
                Datei_im_Verzeichnis(platz->ordner.pfad(), monat::Monatstext_Dateiname(3, jahr)));
            const QStringList zeilen =
                QString::fromLatin1(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            QCOMPARE(zeilen.size(), 7);
            for (int n = 0; n < zeilen.size(); ++n) {
                const QStringList felder = zeilen[n].split(QLatin1Char('\t'));
                for (int s = 0; s < felder.size(); ++s)
                    QCOMPARE(d.grZulauf()->item(n + 1, s)->text(), felder[s]);
            }
            QCOMPARE(d.grZulauf()->item(1, 0)->text(), QStringLiteral("Zulauf-Mittel_[mg/l]"));
            // The picture is only kept when an output folder is given.
            if (qEnvironmentVariableIsSet("TAVONA_LEISTUNG_AUSGABE"))
                d.grab().save(Ausgabe(QStringLiteral("Monatstext.png")));

            // May of jahr - 1 was never stored, so choosing it shows the message about the missing
            // extended monthly report as the latest text.
            d.sp_Jahr1()->setValue(jahr - 1);
            d.cb_Start()->setCurrentIndex(4);
            d.cb_StartChange();
            QCOMPARE(texte().back(), std::string("Der ERWEITERTE Monatsbericht für Mai ist nicht "
                                                 "vorhanden !\r\nBitte erstellen Sie einen neuen "
                                                 "Monatsbericht."));
        });
    }

    // The limits typed are written to LIMITS.INI at once, text that is no
    // number as "0"; edited stage ranges are printed but not stored.
    // " Ansicht" gathers the twelve months, writes the period file and lays
    // the report out; the preview writes it as PDF.
    void Ansicht_bis_zur_PDF_Datei() {
        // Kept to show later that editing a stage range in the grid leaves LIMITS.INI unchanged.
        const std::string stufen_vorher = limits().lies(limits_ini::BSBStufen);
        // Removed so that the period file read below can only come from this run.
        std::filesystem::remove(Leistungsdatei());
        // Collects what the job lays out, so texts can be searched with finde. The preview handler
        // fills it.
        bericht::Aufzeichnung blatt(297, 210);
        int seiten = 0;
        // Writes into the output folder when one is given, and into the workstation folder
        // otherwise.
        const auto pdf_datei = [&](const char* name) {
            return qEnvironmentVariableIsSet("TAVONA_LEISTUNG_AUSGABE")
                       ? Ausgabe(QString::fromLatin1(name))
                       : QString::fromStdString((platz->ordner / name).string());
        };
        // "Als PDF speichern" and a print into a file.
        const QString pdf = pdf_datei("leistungsvergleich.pdf");
        const QString gedruckt = pdf_datei("leistungsvergleich_gedruckt.pdf");
        const auto ergebnis = Ansicht(
            [&](TFo_Leistung_2018& d) {
                Zeitraum_setzen(d, 1, jahr, 12, jahr);
                // "abc" is not a number, so the dialog turns it into "0" (checked next). "4500"
                // then replaces it, so the stored and printed values are 120, 4500, 25 and 1800.
                const char* grenzen[] = {"120", "abc", "25", "1800"};
                for (int n = 1; n <= 4; ++n)
                    Grenze_eingeben(d, n, grenzen[n - 1]);
                QCOMPARE(d.LeiGr(2)->text(), QStringLiteral("0"));
                Grenze_eingeben(d, 2, "4500");
                // Changes the sample type of Pges and of NO3. Their stored codes are checked in
                // the period file below.
                d.Probenart(leistung::Pges)->button(1)->click();
                d.Probenart(leistung::NO3)->button(2)->click();
                // Stage 1 of the BSB grid becomes 7. The report prints "0...7", while LIMITS.INI
                // keeps the old stage text.
                d.Gr_Sauer()->item(1, 1)->setText(QStringLiteral("7"));
                if (qEnvironmentVariableIsSet("TAVONA_LEISTUNG_AUSGABE"))
                    for (int i = 0; i < d.Seiten()->count(); ++i) {
                        d.Seiten()->setCurrentIndex(i);
                        // The short wait lets the newly chosen page paint before it is grabbed.
                        QTest::qWait(50);
                        d.grab().save(Ausgabe(d.Seiten()->tabText(i) + QStringLiteral(".png")));
                    }
            },
            [&](bericht::TFo_Vorschau& v) {
                // The page count, the recorded sheet and both PDF files all come from the same job
                // of the open preview.
                seiten = v.Job().Seitenzahl();
                v.Job().Ausgeben(blatt);
                QVERIFY(bericht::Bericht_pdf(v.Job(), pdf));
                QVERIFY(v.Drucken(gedruckt));
            });
        QVERIFY(ergebnis);
        QCOMPARE(ergebnis->vergleich.Monate, 12);
        // The demo plant had no limits yet; the run itself asks nothing.
        QCOMPARE(texte(), std::vector<std::string>{"Bitte stellen Sie noch Ihre Grenzwerte ein !"});

        // What was typed is stored; the stage texts stay as they were.
        Einstellungsdatei l = limits();
        // The last text typed for a field is what stays, so "abc" never reaches the file for
        // LeiGr2.
        QCOMPARE(l.lese_text("Leistungsgrenzen", "LeiGr1", ""), std::string("120"));
        QCOMPARE(l.lese_text("Leistungsgrenzen", "LeiGr2", ""), std::string("4500"));
        QCOMPARE(l.lies(limits_ini::BSBStufen), stufen_vorher);

        // The period file holds the gathered record.
        const auto datei =
            leistung::Gesamtleistungsbericht_lesen(test::datei_lesen(Leistungsdatei()));
        QVERIFY(datei);
        // The period file and the run's result must agree on the days counted.
        QCOMPARE(datei->Werte.TW_Tage, ergebnis->vergleich.Bericht.Werte.TW_Tage);
        QCOMPARE(int(datei->Probenart[leistung::Pges]), 24);
        QCOMPARE(int(datei->Probenart[leistung::NO3]), 0);

        // The PDF and the laid-out rows: texts, units, limits, values, counts.
        // Both files on landscape pages, as the template lays them out.
        for (const QString& datei : {pdf, gedruckt}) {
            const auto format = Seitenformat(datei);
            QVERIFY2(format, qPrintable(datei));
            // Wider than tall means landscape. For example, 841.89 by 595.28 points passes this
            // check.
            QVERIFY2(format->width() > format->height(), qPrintable(datei));
        }
        QVERIFY(seiten >= 1);
        const auto& p = ergebnis->vergleich.Bericht.Werte;
        // Each text must occur somewhere on the sheet: the period heading with two spaces after
        // each month name, the typed limits, the BSB count, the edited stage range "0...7" and the
        // CSB mean with two decimals.
        for (const std::string& text :
             {"Zeitraum : Januar  " + std::to_string(jahr) + " bis Dezember  " +
                  std::to_string(jahr),
              std::string("120"), std::string("4500"), std::string("1800"),
              std::to_string(p.Ablauf_Anzahl[leistung::BSB]), std::string("24h"), std::string("Sp"),
              std::string("0...7"), Zahl(p.Ablauf_Mittel[leistung::CSB], 2)})
            QVERIFY2(blatt.finde(text), text.c_str());
        // The unattended run of the same period prints the same figures.
        const QJsonObject j = Cli_Json(1, jahr, 12, jahr);
        // The command-line run of the same twelve months must give the same figures. Each key is
        // paired with the report value it is compared against.
        QCOMPARE(j["monate"].toInt(), 12);
        QCOMPARE(j["tw_tage"].toInt(), p.TW_Tage);
        for (const auto& [schluessel, wert] : {std::pair{"gesamtzulauf", p.Gesamtzulauf},
                                               {"einwohnerwerte", p.Einwohnerwerte},
                                               {"jahresschmutzwasser", p.Monatsschmutzwasser},
                                               {"strom_gesamt", ergebnis->vergleich.StromGes}})
            QVERIFY2(qFuzzyCompare(j[schluessel].toDouble(), wert), schluessel);
        // For each effluent parameter, the count must match the report, and the mean as printed
        // with two decimals must occur on the sheet.
        const QJsonArray ablauf = j["ablauf"].toArray();
        for (int i = 0; i < leistung::kAblaufparameter; ++i) {
            const QJsonObject a = ablauf[i].toObject();
            QCOMPARE(a["anzahl"].toInt(), p.Ablauf_Anzahl[std::size_t(i)]);
            QVERIFY(blatt.finde(Zahl(a["mittel"].toDouble(), 2)));
        }

        // Every row with its text; the twelve months take the whole-year texts.
        const auto zeilen = Zeilentexte();
        // Each row code is looked up in the shipped texts, and its text must occur on the sheet.
        for (const char* code : {"a",  "b1", "b2", "j1", "j2", "c", "d1", "e", "f", "i", "g2", "h",
                                 "zf", "zg", "zh", "zi", "k",  "l", "m",  "n", "o", "p", "q"})
            QVERIFY2(blatt.finde(zeilen.suchen(code).txt), code);
    }

    // Converted inflow values of a three-month period: both questions asked,
    // the converted values and their row texts printed, the period file
    // written before the conversion.
    void Umrechnungen_aendern_nur_den_Druck() {
        // Answers yes to both conversion questions, in the order they are asked.
        platz->dialoge.antworten = {true, true};
        bericht::Aufzeichnung blatt(297, 210);
        const auto ergebnis = Ansicht(
            [&](TFo_Leistung_2018& d) {
                Zeitraum_setzen(d, 10, jahr, 12, jahr);
                // Button 1 of rg7 and of rg9 chooses the biology-influent values, which causes the
                // BSB and Pges questions checked below.
                d.rg7()->button(1)->click();
                d.rg9()->button(1)->click();
            },
            [&](bericht::TFo_Vorschau& v) { v.Job().Ausgeben(blatt); });
        QVERIFY(ergebnis);
        QCOMPARE(ergebnis->vergleich.Monate, 3);
        QVERIFY(ergebnis->vergleich.BSB_Umrechnung);
        QVERIFY(ergebnis->vergleich.P_Umrechnung);
        QVERIFY(test::enthaelt(texte(), "Sie benutzen den BSB-Messwert für Zulauf-BIOLOGIE.\r\n"
                                        "Soll der Wert auf den Rohabwasser-Zulauf umgerechnet "
                                        "werden (x 1.5) ?"));
        QVERIFY(test::enthaelt(texte(), "Sie benutzen den Pges - Messwert für Zulauf-BIOLOGIE.\r\n"
                                        "Soll der Wert auf den Rohabwasser-Zulauf umgerechnet "
                                        "werden (x 1.125) ?"));
        // The period file keeps the unconverted means. Only the printed values are converted: a
        // stored BSB mean of 200 prints as 300 (times 1.5), and a stored Pges mean of 8 prints as
        // 9 (times 1.125).
        const auto datei =
            leistung::Gesamtleistungsbericht_lesen(test::datei_lesen(Leistungsdatei()));
        QVERIFY(datei);
        const auto& gedruckt = ergebnis->vergleich.Bericht.Werte.Messung_Mittel;
        QCOMPARE(gedruckt[4], datei->Werte.Messung_Mittel[4] * 1.5);
        QCOMPARE(gedruckt[3], datei->Werte.Messung_Mittel[3] * 1.125);
        const auto zeilen = Zeilentexte();
        // These row codes label the converted rows. They must occur on the sheet.
        for (const char* code : {"d2", "i2", "j1a", "j2a"})
            QVERIFY2(blatt.finde(zeilen.suchen(code).txt), code);
        QVERIFY(blatt.finde("Zeitraum : Oktober  " + std::to_string(jahr) + " bis Dezember  " +
                            std::to_string(jahr)));
    }

    // "Formular einrichten", allowed with "LL_Designer": the designer shows
    // the period's report; nothing is written and nothing asked.
    void Formular_einrichten_oeffnet_den_Designer() {
        auto& ini = platz->anwendung->tavona_ini;
        // Allows the design check box. It is switched off again once the dialog has closed.
        ini.schreibe(tavona_ini::LL_Designer, true);
        // Removed so that its absence afterwards shows that design mode writes no period file.
        std::filesystem::remove(Leistungsdatei());
        bool designer = false;
        test::wenn_offen<bericht::TFo_Vorlagendesigner>([&](bericht::TFo_Vorlagendesigner& d) {
            designer = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Leistungsvergleich einrichten"));
            QVERIFY(d.Job().Seitenzahl() >= 1);
            // A one-month period names only that month in the heading variable, with two spaces
            // before the year.
            QCOMPARE(d.Job().Variablen().at("Zeitraum"),
                     "Zeitraum : Juni  " + std::to_string(jahr));
        });
        oeffnen([&](TFo_Leistung_2018& d) {
            QVERIFY(d.cbDesign()->isEnabled());
            // With design checked, the click opens the designer instead of the printer options and
            // the preview.
            d.cbDesign()->setChecked(true);
            Zeitraum_setzen(d, 6, jahr, 6, jahr);
            // The biology-influent choice would ask a conversion question in a normal run. In
            // design mode no question is asked, so texte stays empty.
            d.rg7()->button(1)->click();
            // Drops the limits reminder from the opening, so the check after closing sees only
            // what the click caused.
            texte().clear();
            d.bt_Erstellen()->click();
        });
        ini.schreibe(tavona_ini::LL_Designer, false);
        QVERIFY(designer);
        QVERIFY(texte().empty());
        QVERIFY(!std::filesystem::exists(Leistungsdatei()));
    }
};

// The .moc include is needed because the test class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(LeistungsvergleichTest)
#include "leistungsvergleich_test.moc"
