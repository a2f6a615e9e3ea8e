// tavona-cli bemerkungen against the real data server with its demo plant:
// a month's remarks and the year overview as text and PDF, as another
// workstation stored them; failures end with a German reason and no file.

#include "arbeitsplatz.h"
#include "cli_lauf.h"
#include "core/kalender.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "remarks/bemerkungsdatei.h"

#include <QDate>
#include <QtTest>

#include <memory>

using namespace tavona;
using namespace tavona::test;

// initTestCase starts a demo server in daten_ and stores remarks for March and October of jahr_.
// The CLI runs in ordner_ and finds them there.
class CliBemerkungenTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_;
    // The working folder of every CLI run, and the place for extracted text and failure targets.
    TempVerzeichnis ordner_;
    std::unique_ptr<Serverprozess> server_;
    // A year the demo diary holds completely.
    const int jahr_ = QDate::currentDate().year() - 1;
    // jahr_ as text, for building command lines and expected output.
    const std::string j_ = std::to_string(jahr_);
    // Contains ü and €, so the exact comparisons also check that these characters survive storage,
    // text and PDF output.
    const std::string eigener_Satz_ = "Die Bemerkungen für das Amt: 120 € Gebühr.";

    // Every run is prefixed with "bemerkungen --anlage 1".
    Lauf cli(const std::string& args) {
        return cli_ausfuehren(server_->port(), ordner_, "bemerkungen --anlage 1 " + args);
    }

    // Extracts the PDF text with the external pdftotext. If that fails it returns an empty string,
    // so the following searches fail instead of crashing.
    std::string Text(const std::filesystem::path& pdf) {
        const auto text = ordner_ / "text.txt";
        if (ausfuehren("pdftotext " + pdf.string() + " " + text.string()) != 0)
            return {};
        return datei_lesen(text);
    }

    // Remarks of a month as a workstation stores them.
    void ablegen(Arbeitsplatz& platz, int monat) {
        // The heading comes from Monatsueberschrift. The sentence is added as a run in the
        // document's second paragraph.
        auto dok = bemerkung::Neues_Dokument(bemerkung::Monatsueberschrift(monat, jahr_));
        dok.Absaetze[1].Laeufe.push_back({eigener_Satz_, {}});
        const std::string name = bemerkung::Bemerkungsdatei_Name(monat, jahr_, "@_ANL1");
        // The file is written into the workstation's own folder first, then handed to the server
        // by name.
        QVERIFY(bemerkung::Dokument_schreiben(platz.ordner / name, dok, bemerkung::Dateiform::Rtf));
        platz.daten().Transferdatei = name;
        // Sent dated the 10th of the month, with Transferdatei naming the file to store.
        QVERIFY(platz.verbindung.ServerBefehl("WB", "@_ANL1", Datum_kodieren(jahr_, monat, 10)));
    }

private slots:
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ =
            std::make_unique<Serverprozess>(daten_.pfad(), std::vector<std::string>{"--demo"});
        // Loads the plant before logging on as MEISTER; the remarks are then stored over this
        // connection.
        Arbeitsplatz platz(server_->port());
        QVERIFY(platz.laden("@_ANL1"));
        QVERIFY(platz.anmelden("MEISTER", "MEISTER"));
        // Only March and October get remarks, so June stays empty for the "Keine Bemerkungen"
        // failure case.
        ablegen(platz, 3);
        ablegen(platz, 10);
    }

    void MonatUndJahrAlsText() {
        const Lauf monat = cli("--jahr " + j_ + " --monat 3 --text");
        QCOMPARE(monat.code, 0);
        QCOMPARE(monat.ausgabe, "Bemerkungen für März " + j_ + "\n" + eigener_Satz_ + "\n");

        const Lauf jahr = cli("--jahr " + j_ + " --text");
        QCOMPARE(jahr.code, 0);
        // The year overview lists only months that have remarks: the title, then a blank line and
        // a heading plus text for each month.
        QCOMPARE(jahr.ausgabe, "Bemerkungen des Jahres " + j_ + "\n\nMärz " + j_ + "\n" +
                                   eigener_Satz_ + "\n\nOktober " + j_ + "\n" + eigener_Satz_ +
                                   "\n");
    }

    void JahrAlsPdf() {
        const auto ziel = ordner_ / "jahr.pdf";
        const Lauf lauf = cli("--jahr " + j_ + " --pdf " + ziel.string());
        QCOMPARE(lauf.code, 0);
        // The success message goes to stderr (fehler), not to stdout.
        QVERIFY2(lauf.fehler.find("Datei  > " + ziel.string() + " < wurde geschrieben.") !=
                     std::string::npos,
                 lauf.fehler.c_str());
        const std::string text = Text(ziel);
        for (const std::string& zeile :
             {"Bemerkungen des Jahres " + j_, "März " + j_, "Oktober " + j_, eigener_Satz_})
            QVERIFY2(text.find(zeile) != std::string::npos, text.c_str());
    }

    void FehlerEndenMitMeldungUndOhneDatei() {
        struct Fall {
            std::string args;
            int code;
            std::string meldung;
        };
        const auto ziel = ordner_ / "nichts.pdf";
        const auto unerreichbar = ordner_ / "fehlt" / "nichts.pdf";
        // Code 1 marks data that is missing or a target that cannot be written. Code 2 marks a
        // faulty command line.
        const Fall faelle[] = {
            {"--jahr " + j_ + " --monat 6 --pdf " + ziel.string(), 1,
             "Keine Bemerkungen für Juni " + j_ + " gefunden."},
            {"--jahr 1990 --monat 3 --text", 1, "Der Monat 3/1990 liegt nicht im Tagebuch"},
            {"--jahr 1990 --pdf " + ziel.string(), 1, "Keine Bemerkungen im Jahr 1990 gefunden."},
            {"--jahr " + j_ + " --pdf " + unerreichbar.string(), 1,
             "kann nicht geschrieben werden !"},
            {"--jahr " + j_, 2, "Bitte entweder --text oder --pdf DATEI angeben."},
            {"--jahr " + j_ + " --text --pdf " + ziel.string(), 2,
             "Bitte entweder --text oder --pdf DATEI angeben."},
            {"--jahr " + j_ + " --monat 13 --text", 2, "--monat muss eine Zahl von 1 bis 12 sein"},
        };
        for (const auto& f : faelle) {
            const Lauf lauf = cli(f.args);
            QCOMPARE(lauf.code, f.code);
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
            // No case may create ziel, and the unwritable case must not create its missing folder
            // either.
            QVERIFY(!std::filesystem::exists(ziel));
            QVERIFY(!std::filesystem::exists(unerreichbar.parent_path()));
        }
    }
};

// Unlike the other tests, this creates a full Qt application object.
QTEST_MAIN(CliBemerkungenTest)
#include "cli_bemerkungen_test.moc"
