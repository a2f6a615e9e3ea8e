// The daily protocol of the demo plant: the day read from the real data
// server, drawn as PDF, shown in `TFo_TaPrt`, leafed and printed.

#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "demo_arbeitsplatz.h"
#include "report/aufzeichnung.h"
#include "report/protokolltag.h"
#include "report/qt/tagesprotokoll_pdf.h"
#include "report/seitenansicht.h"
#include "report/tagesformulare.h"
#include "report/ui/druckoptionen_dialog.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/startdatum_dialog.h"
#include "report/ui/tagesformulare_lauf.h"
#include "report/ui/tagesprotokoll_fenster.h"
#include "report/ui/tagesvordrucke_drucken.h"
#include "report/ui/vorschau_fenster.h"

#include "gemeinsam/modal.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>

using namespace tavona;
using namespace tavona::bericht;

namespace {

// Counts the pages of a PDF by counting "/Type /Page" followed by a line feed or a carriage
// return. The line break after the name keeps the "/Type /Pages" tree node out of the count. Only
// page objects written with a line break right after the type name are counted.
int Seitenzahl(const QString& datei) {
    QFile f(datei);
    // A file that cannot be opened yields -1, so it never equals an expected page count.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray inhalt = f.readAll();
    return int(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r"));
}

} // namespace

// The slots share one demo workstation and one day record, both loaded once in initTestCase.
// QtTest runs the slots in the order they are declared. Tests that change TAVONA.INI values or the
// catalog selection set them back at their end, because later tests read the same workstation.
class TagesprotokollDemoTest : public QObject {
    Q_OBJECT

    test::Demoserver server;
    // A pointer because the workstation needs the server's port, so it can only be built in
    // initTestCase. It is declared after `server` and is therefore destroyed before it.
    std::unique_ptr<test::Demoarbeitsplatz> platz;
    // The day of the session's current date, read once and used as the expected values of the
    // drawn sheets.
    Tagessatz tag;

    // Builds a fresh bundle on each call, so every run sees the INI and catalog as they are at
    // that moment.
    Formularumgebung Umgebung() {
        return {platz->sitzung, platz->verbindung, platz->dialoge, platz->tavona_ini,
                platz->anlage};
    }

    // The day, the session date, the plant line from SERVER.INI and LIMITS.INI, and ',' as the
    // decimal sign, as the protocol window takes them.
    Protokolltag Protokolltag_() const {
        return {tag, platz->sitzung.aktuelles_Datum,
                Anlagenzeile_lesen(platz->server_ini, platz->limits_ini), ',', true};
    }

private slots:
    void initTestCase() {
        platz = std::make_unique<test::Demoarbeitsplatz>(server.port());
        platz->laden();
        // Reads through the real connection, so the record comes over the wire from the demo
        // server.
        auto gelesen = Tag_lesen(platz->verbindung, platz->sitzung.Anlagenkennung,
                                 platz->sitzung.aktuelles_Datum);
        QVERIFY(gelesen);
        tag = *gelesen;
        // The record must carry the asked date, not that of some other day.
        QCOMPARE(tag.datum(), Datum_dekodieren(platz->sitzung.aktuelles_Datum));
    }

    // A date far before the data window still yields a record, not a failure. Value 2 of that
    // record is the missing-value marker, and its date is the one asked for.
    void ein_Tag_ausserhalb_des_Fensters_ist_leer() {
        const auto vorher =
            Tag_lesen(platz->verbindung, platz->sitzung.Anlagenkennung, Datum_kodieren(1990, 1, 1));
        QVERIFY(vorher);
        QCOMPARE(vorher->wert(2), kFehlwert);
        QCOMPARE(vorher->datum(), (tavona::Datum{1990, 1, 1}));
    }

    void Demoanlage_als_PDF_mit_den_Werten_des_Tages() {
        const auto& katalog = platz->anlage.katalog;
        const Eintragsliste liste = Eintragsliste_bauen(katalog);
        // More than 20 entries, so the listing is long enough to need more than one sheet.
        QVERIFY(liste.Eintraege.size() > 20);
        const Protokollinhalt inhalt{katalog,
                                     liste,
                                     tag,
                                     platz->sitzung.aktuelles_Datum,
                                     Anlagenzeile_lesen(platz->server_ini, platz->limits_ini),
                                     ','};
        // The same sheet recorded: every value of the day appears as drawn.
        Aufzeichnung aufzeichnung(297, 210);
        aufzeichnung.setze_Schriftgroesse(4);
        // The 50 and 3 in the options are the same pair that Blattzahl gets below, so the recorded
        // sheet and the PDF are laid out alike.
        Tagesprotokoll_Blatt(aufzeichnung, inhalt, {true, 50, 3, 1.0, false}, 0, 1, 1);
        int werte = 0;
        // Every entry with a value on this day must appear on the sheet, formatted with one
        // decimal and a comma. Missing values are skipped and are not counted.
        for (const auto& e : liste.Eintraege) {
            const double w = tag.wert(e.Index);
            if (ist_Fehlwert(w))
                continue;
            ++werte;
            // The failure message names the entry index, so a missing value can be traced back to
            // its entry.
            QVERIFY2(aufzeichnung.finde(Zahl_formatieren(w, 1, ',')),
                     qPrintable(QString::number(e.Index)));
        }
        // Guards against a day with nearly no data, in which case the loop above would prove
        // little.
        QVERIFY(werte > 10);
        QVERIFY(aufzeichnung.finde(inhalt.Anlagenzeile));

        // The environment variable lets a run keep the PDF somewhere it can be looked at.
        // Otherwise the PDF goes into the workstation's temporary folder.
        const QString ziel = qEnvironmentVariableIsSet("TAVONA_PDF_AUSGABE")
                                 ? qEnvironmentVariable("TAVONA_PDF_AUSGABE")
                                 : QDir(QString::fromStdString(platz->ordner.pfad().string()))
                                       .filePath(QStringLiteral("Tagesprotokoll.pdf"));
        // Default options on A4 landscape: 297 by 210 mm.
        QVERIFY(Tagesprotokoll_pdf(ziel, inhalt, {}, 297, 210));
        // Each sheet must become exactly one PDF page.
        QCOMPARE(Seitenzahl(ziel), Blattzahl(liste, 50, 3));
    }

    void Fenster_passt_ein_blaettert_und_druckt() {
        test::SkriptDialoge& dialoge = platz->dialoge;
        // Cleared so that the leafing loop below can stop at the first message.
        dialoge.texte.clear();
        TFo_TaPrt fenster({platz->tavona_ini, dialoge, platz->protokoll, platz->anlage.katalog},
                          Protokolltag_());
        // The size is set before showing, because the view is fitted to the window's size.
        fenster.resize(1200, 700);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto* ansicht = fenster.Ansicht();
        // The expected rectangle comes from the same fitting function, fed with the window size,
        // the view's top minus 10 and the paper size in mm. The view's geometry must match it
        // exactly.
        const Rechteck erwartet =
            Seitenansicht_einpassen(fenster.width(), fenster.height(), ansicht->y() - 10,
                                    ansicht->Papierbreite_mm(), ansicht->Papierhoehe_mm());
        QCOMPARE(ansicht->geometry(),
                 QRect(erwartet.links, erwartet.oben, erwartet.breite, erwartet.hoehe));

        const QPixmap erstes = ansicht->grab(); // paints the first sheet
        if (qEnvironmentVariableIsSet("TAVONA_ANSICHT_AUSGABE"))
            erstes.save(qEnvironmentVariable("TAVONA_ANSICHT_AUSGABE"));
        QCOMPARE(fenster.erster_Eintrag(), 0);
        fenster.Bt_Naechstes()->click();
        const int zweites = fenster.erster_Eintrag();
        QVERIFY(zweites > 0);
        // Painting twice must not move to another sheet; only the buttons may change the first
        // entry.
        ansicht->grab();
        ansicht->grab(); // repainting keeps the sheet
        QCOMPARE(fenster.erster_Eintrag(), zweites);
        fenster.Bt_Vorheriges()->click();
        QCOMPARE(fenster.erster_Eintrag(), 0);
        // Leafs forward, painting each sheet on the way, until the window shows a message. The
        // loop ends only once a message has appeared.
        while (dialoge.texte.empty()) {
            ansicht->grab();
            fenster.Bt_Naechstes()->click();
        }
        QCOMPARE(dialoge.texte.back(),
                 std::string("Tagesprotokoll : Keine weiteren Werte vorhanden !"));

        // With 20 print lines and the window shown anew, printing writes one file per sheet. Each
        // file must hold one page, and printing must leave the view on the first entry.
        platz->tavona_ini.schreibe("Tagesprotokoll", "Druckzeilen", "20");
        fenster.hide();
        fenster.show();
        // "%1" is replaced by the sheet number, counted from 1 up to Blaetter().
        const QString muster = QDir(QString::fromStdString(platz->ordner.pfad().string()))
                                   .filePath(QStringLiteral("Blatt%1.pdf"));
        fenster.Drucken(muster);
        for (int blatt = 1; blatt <= fenster.Blaetter(); ++blatt)
            QCOMPARE(Seitenzahl(muster.arg(blatt)), 1);
        QCOMPARE(fenster.erster_Eintrag(), 0);
        // Restores 50, the value the other tests lay their sheets out with.
        platz->tavona_ini.schreibe("Tagesprotokoll", "Druckzeilen", "50");
    }

    void durch_die_Berichtsmaschine_als_PDF() {
        const QString ziel = qEnvironmentVariableIsSet("TAVONA_LL_AUSGABE")
                                 ? qEnvironmentVariable("TAVONA_LL_AUSGABE")
                                 : QDir(QString::fromStdString(platz->ordner.pfad().string()))
                                       .filePath(QStringLiteral("LL.pdf"));
        const Formularumgebung u{platz->sitzung, platz->verbindung, platz->dialoge,
                                 platz->tavona_ini, platz->anlage};
        platz->dialoge.texte.clear();
        // Answers yes in case the run asks whether to print with not all parameters selected.
        platz->dialoge.antworten.push_back(true); // print even when not all are selected
        QVERIFY(Tagesprotokoll_LL(u, Formularart::Tagesprotokoll, nullptr, ziel));
        QVERIFY(Seitenzahl(ziel) >= 1);

        // A template with a fault is named with its line, and nothing is printed.
        QFile kaputt(QString::fromStdString((platz->ordner / "Kaputt.lst").string()));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("{\n  \"seite\": 12,\n}");
        kaputt.close();
        // The INI names the file in another case, yet the message must carry the name as it is
        // written on disk.
        platz->tavona_ini.schreibe(tavona_ini::Vorlage_Vordruck, "kaputt.LST");
        platz->dialoge.texte.clear();
        QVERIFY(!Tagesprotokoll_LL(u, Formularart::Vordruck, nullptr, ziel));
        // Exactly one message, and the run reports failure.
        QCOMPARE(platz->dialoge.texte.size(), std::size_t(1));
        QVERIFY2(platz->dialoge.texte[0].find("Kaputt.lst, Zeile 3: ") != std::string::npos,
                 platz->dialoge.texte[0].c_str());
    }

    void Vordruck_direkt_auf_den_Drucker() {
        const QString muster = qEnvironmentVariableIsSet("TAVONA_VORDRUCK_AUSGABE")
                                   ? qEnvironmentVariable("TAVONA_VORDRUCK_AUSGABE")
                                   : QDir(QString::fromStdString(platz->ordner.pfad().string()))
                                         .filePath(QStringLiteral("Vordruck%1.pdf"));
        platz->dialoge.texte.clear();
        // Returns 1 here, and 0 when nothing was printed (see the next test).
        QCOMPARE(Tagesvordrucke_drucken(Umgebung(), "Klärwerk X", nullptr, muster), 1);
        QVERIFY(Seitenzahl(muster.arg(1)) >= 1);
        // The run leaves "5" as Druckgroesse in the Tagesvordruck section.
        QCOMPARE(platz->tavona_ini.lese("Tagesvordruck", "Druckgroesse"),
                 std::optional<std::string>("5"));
        // All parameters are selected, so no question is asked.
        QVERIFY(platz->dialoge.texte.empty());
    }

    // The drawn forms check the selection like the report engine's: one
    // parameter left out asks first, "Nein" prints nothing; nothing selected
    // is refused.
    void Vordruck_direkt_prueft_die_Auswahl() {
        auto& katalog = platz->anlage.katalog;
        const Eintragsliste alle = Eintragsliste_bauen(katalog);
        const QString muster = QDir(QString::fromStdString(platz->ordner.pfad().string()))
                                   .filePath(QStringLiteral("Auswahl%1.pdf"));
        // Leaving out one parameter makes the selection incomplete without making it empty.
        katalog.Berichtsauswahl_setzen(alle.Eintraege.front().Index, false);
        platz->dialoge.texte.clear();
        // With no answers queued, the question is answered "Nein".
        platz->dialoge.antworten.clear(); // "Nein"
        QCOMPARE(Tagesvordrucke_drucken(Umgebung(), "Klärwerk X", nullptr, muster), 0);
        QVERIFY(!QFile::exists(muster.arg(1)));
        platz->dialoge.antworten.push_back(true);
        QCOMPARE(Tagesvordrucke_drucken(Umgebung(), "Klärwerk X", nullptr, muster), 1);
        // The question appears twice, once from each run, because the texts are not cleared in
        // between.
        QCOMPARE(platz->dialoge.texte,
                 std::vector<std::string>(
                     2, "Sie haben nicht alle Parameter ausgewählt. Trotzdem drucken ?"));

        // With nothing selected, the run refuses with a single message and asks nothing.
        for (const auto& e : alle.Eintraege)
            katalog.Berichtsauswahl_setzen(e.Index, false);
        platz->dialoge.texte.clear();
        QCOMPARE(Tagesvordrucke_drucken(Umgebung(), "Klärwerk X", nullptr, muster), 0);
        QCOMPARE(platz->dialoge.texte,
                 std::vector<std::string>{"Sie haben keine Parameter ausgewählt !"});
        // Restores the full selection for the tests that follow.
        for (const auto& e : alle.Eintraege)
            katalog.Berichtsauswahl_setzen(e.Index, true);
    }

    // With the ask flag the run asks for the template file (the one
    // TAVONA.INI names is proposed) and opens "Drucker einstellen" before it
    // lays out the pages; cancelling either ends the run without a preview.
    void mit_Abfrage_Vorlage_waehlen_und_Drucker_einstellen() {
        platz->tavona_ini.schreibe(tavona_ini::LL_Abfrage, true);
        // This is the name the file dialog must propose. The test leaves it set afterwards.
        platz->tavona_ini.schreibe(tavona_ini::Vorlage_Vordruck, "Vordruck_2016.lst");
        // A copy of the blank form with its own title, somewhere else.
        const auto eigene = platz->ordner / "Eigene" / "Mein_Vordruck.lst";
        std::filesystem::create_directories(eigene.parent_path());
        auto text = test::datei_lesen(Vorlagendatei(platz->sitzung, "Vordruck_2016.lst"));
        const auto zeile = text.find("{Zeile_1}");
        QVERIFY(zeile != std::string::npos);
        // Nine is the length of "{Zeile_1}". The copy's header then begins with "Eigener Vordruck
        // ".
        text.replace(zeile, 9, "Eigener Vordruck {Zeile_1}");
        test::datei_schreiben(eigene, text);

        enum class Schritt { Datei_abbrechen, Optionen_abbrechen, durchlaufen };
        for (Schritt schritt :
             {Schritt::Datei_abbrechen, Schritt::Optionen_abbrechen, Schritt::durchlaufen}) {
            platz->dialoge.texte.clear();
            // A yes is queued for the selection question, which may come only in the full pass.
            platz->dialoge.antworten = {true};
            QString vorgeschlagen;
            bool optionen = false;
            bool vorschau = false;
            // The handlers are nested in the order the run opens its dialogs: date, file, printer
            // options, preview. Each handler is registered before the click that opens the next
            // dialog, so no dialog appears without a handler waiting for it.
            test::wenn_offen<TFo_SDat>([&](TFo_SDat& datum) {
                test::wenn_offen<QFileDialog>([&](QFileDialog& d) {
                    vorgeschlagen = QFileInfo(d.selectedFiles().value(0)).fileName();
                    if (schritt == Schritt::Datei_abbrechen) {
                        d.reject();
                        return;
                    }
                    test::wenn_offen<TFo_Druckoptionen>([&](TFo_Druckoptionen& o) {
                        optionen = true;
                        if (schritt == Schritt::Optionen_abbrechen) {
                            o.Bt_Abbrechen()->click();
                            return;
                        }
                        test::wenn_offen<TFo_Vorschau>([&](TFo_Vorschau& v) {
                            vorschau = true;
                            Aufzeichnung seite;
                            v.Job().Seite_ausgeben(seite, 1);
                            // The header must carry the copy's own title, which proves the run
                            // used the chosen file and not the one TAVONA.INI names.
                            QVERIFY(seite.finde("Eigener Vordruck " +
                                                Zeile_1(platz->sitzung.aktuelles_Datum)));
                        });
                        o.Bt_OK()->click();
                    });
                    // The folder first, then the name in it: a name from another folder
                    // is looked up by the dialog's file model, which on a loaded machine
                    // may not have read that folder yet ("file not found" box).
                    d.setDirectory(QString::fromStdString(eigene.parent_path().string()));
                    d.selectFile(QString::fromStdString(eigene.filename().string()));
                    static_cast<QDialog&>(d).accept(); // takes the typed name as a user does
                });
                // Confirming the date is what opens the file dialog.
                datum.Bt_Ok()->click();
            });
            // No target is given, so a completed run ends in the preview window.
            const bool gelaufen = Tagesprotokoll_LL(Umgebung(), Formularart::Vordruck, nullptr);
            QCOMPARE(vorgeschlagen, QStringLiteral("Vordruck_2016.lst"));
            QCOMPARE(gelaufen, schritt == Schritt::durchlaufen);
            QCOMPARE(optionen, schritt != Schritt::Datei_abbrechen);
            QCOMPARE(vorschau, schritt == Schritt::durchlaufen);
            // The selection is checked only once the printer is set.
            const bool gefragt =
                std::find(platz->dialoge.texte.begin(), platz->dialoge.texte.end(),
                          "Sie haben nicht alle Parameter ausgewählt. Trotzdem drucken ?") !=
                platz->dialoge.texte.end();
            // Cancelling at the file dialog or the printer options must end the run before the
            // selection question.
            QVERIFY(!gefragt || schritt == Schritt::durchlaufen);
        }
        platz->tavona_ini.schreibe(tavona_ini::LL_Abfrage, false);
    }

    void falsche_Skalierung_wird_gemeldet_und_durch_1_ersetzt() {
        // "abc" is not a number and "0" is a zero scale; each must be reported once when the
        // window is shown.
        for (const char* falsch : {"abc", "0"}) {
            platz->dialoge.texte.clear();
            platz->tavona_ini.schreibe("Tagesprotokoll", "Skalierung", falsch);
            TFo_TaPrt fenster(
                {platz->tavona_ini, platz->dialoge, platz->protokoll, platz->anlage.katalog},
                Protokolltag_());
            fenster.show();
            QCOMPARE(platz->dialoge.texte, std::vector<std::string>{"Skalierung falsch !"});
            // Painting must still work with the scale replaced by 1.
            fenster.Ansicht()->grab();
        }
        // Restores "1,0", written with the comma as decimal sign.
        platz->tavona_ini.schreibe("Tagesprotokoll", "Skalierung", "1,0");
    }
};

QTEST_MAIN(TagesprotokollDemoTest)
#include "tagesprotokoll_demo_test.moc"
