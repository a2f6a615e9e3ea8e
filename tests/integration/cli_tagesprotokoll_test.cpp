// tavona-cli tagesprotokoll against the real data server with its demo
// plants: the PDF holds the day's values as the server has them, and
// failures end with a German message and a non-zero exit status, leaving no
// file.

#include "arbeitsplatz.h"
#include "cli_lauf.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QtTest>

#include <memory>

using namespace tavona;
using namespace tavona::test;

// Like the statistics test, one "--demo" server serves every slot; each case runs the
// tagesprotokoll subcommand and checks the exit status, stderr and the PDF file.
class CliTagesprotokollTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_;
    // initTestCase creates its "programm" subfolder; the PDF targets and the text extracted from
    // them also live here.
    TempVerzeichnis ordner_;
    // Declared last, so the server stops before either temporary folder is removed.
    std::unique_ptr<Serverprozess> server_;

    // Every call is prefixed with the subcommand, so args carries only its options.
    Lauf cli(const std::string& args) {
        return cli_ausfuehren(server_->port(), ordner_, "tagesprotokoll " + args);
    }

    // The text of the PDF; pages are separated by form feeds.
    std::string Text(const std::filesystem::path& pdf) {
        // A single text.txt is overwritten on each call.
        const auto text = ordner_ / "text.txt";
        // If pdftotext fails, the empty string makes every later find() fail and the empty text is
        // shown as the reason.
        if (ausfuehren("pdftotext " + pdf.string() + " " + text.string()) != 0)
            return {};
        return datei_lesen(text);
    }

private slots:
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ =
            std::make_unique<Serverprozess>(daten_.pfad(), std::vector<std::string>{"--demo"});
    }

    void PdfEnthaeltDieWerteDesTages() {
        const auto ziel = ordner_ / "protokoll.pdf";
        const Lauf lauf = cli("--anlage 1 --datum 15.03.2025 --pdf " + ziel.string());
        QCOMPARE(lauf.code, 0);
        // The expected message contains two spaces after "Datei" and names the full target path.
        QVERIFY2(lauf.fehler.find("Datei  > " + ziel.string() + " < wurde geschrieben.") !=
                     std::string::npos,
                 lauf.fehler.c_str());

        const std::string text = Text(ziel);
        // The date must appear written out with the month name, not as 15.03.2025.
        QVERIFY2(text.find("15. März 2025") != std::string::npos, text.c_str());
        // At least one form feed means the extracted text holds at least one page.
        QVERIFY(std::count(text.begin(), text.end(), '\f') >= 1);

        Arbeitsplatz platz(server_->port());
        QVERIFY(platz.befehl("DI", "@_ANL1", "15.03.2025"));
        // The same day read straight from the server is the reference for the numbers in the PDF.
        QVERIFY(platz.verbindung.ServerBefehl("DR", "@_ANL1", Datum_kodieren(2025, 3, 15)));
        const Tagessatz& satz = platz.daten().Empfangssatz;
        for (int index : {37, 61}) {
            // Both slots must hold values, otherwise the search below would test nothing.
            QVERIFY(!ist_Fehlwert(satz.wert(index)));
            // One decimal with a comma, e.g. 12.34 is expected in the PDF as "12,3".
            const std::string wert = Zahl_formatieren(satz.wert(index), 1, ',');
            QVERIFY2(text.find(wert) != std::string::npos, wert.c_str());
        }
    }

    void FehlerEndenMitMeldungUndOhneDatei() {
        struct Fall {
            std::string args;
            int code;
            const char* meldung;
        };
        const auto ziel = ordner_ / "nichts.pdf";
        // Its parent folder "fehlt" does not exist, so writing there has to fail.
        const auto unerreichbar = ordner_ / "fehlt" / "nichts.pdf";
        // Exit 1 for an unknown plant, an unwritable target and a day outside the diary before or
        // after it; exit 2 for an impossible date and a missing --pdf.
        const Fall faelle[] = {
            {"--anlage 9 --datum 15.03.2025 --pdf " + ziel.string(), 1,
             "Die Anlage 9 ist nicht vorhanden."},
            {"--anlage 1 --datum 32.03.2025 --pdf " + ziel.string(), 2,
             "Kein Datum TT.MM.JJJJ bei --datum: 32.03.2025"},
            {"--anlage 1 --datum 15.03.2025", 2, "Die Angabe --pdf fehlt."},
            {"--anlage 1 --datum 15.03.2025 --pdf " + unerreichbar.string(), 1,
             "kann nicht geschrieben werden !"},
            {"--anlage 1 --datum 01.01.1990 --pdf " + ziel.string(), 1,
             "Der Tag 01.01.1990 liegt nicht im Tagebuch"},
            {"--anlage 1 --datum 01.01.2099 --pdf " + ziel.string(), 1,
             "Der Tag 01.01.2099 liegt nicht im Tagebuch"},
        };
        for (const auto& f : faelle) {
            const Lauf lauf = cli(f.args);
            QCOMPARE(lauf.code, f.code);
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
            // All cases share one target, so a file left by any case would also fail the cases
            // after it.
            QVERIFY(!std::filesystem::exists(ziel));
            // The CLI must not create the missing folder to make the write succeed.
            QVERIFY(!std::filesystem::exists(unerreichbar.parent_path()));
        }
    }

    void HilfeUndFehlendesVerzeichnis() {
        const auto aus = ordner_ / "stdout.txt", fehler = ordner_ / "stderr.txt";
        // Calls the binary directly, without the options cli_ausfuehren adds, and collects exit
        // status, stdout and stderr from two files overwritten on each call.
        const auto lauf = [&](const std::string& args) {
            const int code = ausfuehren(std::string(TAVONA_CLI_PFAD) + " " + args + " > " +
                                        aus.string() + " 2> " + fehler.string());
            return Lauf{code, datei_lesen(aus), datei_lesen(fehler)};
        };
        // All three spellings print the usage on stdout and exit 0.
        for (const char* hilfe : {"--help", "-h", "hilfe"}) {
            const Lauf l = lauf(hilfe);
            QCOMPARE(l.code, 0);
            QVERIFY2(l.ausgabe.find("tagesprotokoll --anlage N") != std::string::npos,
                     l.ausgabe.c_str());
        }
        const auto fehlt = ordner_ / "gibt-es-nicht";
        // Connection options are passed by hand here so that --verzeichnis can point to a folder
        // that does not exist.
        const Lauf l = lauf("--server 127.0.0.1 --port " + std::to_string(server_->port()) +
                            " --verzeichnis " + fehlt.string() +
                            " tagesprotokoll --anlage 1 --datum 15.03.2025 --pdf " +
                            (ordner_ / "x.pdf").string());
        // A missing folder is a usage error (exit 2), and the CLI does not create it.
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.find("Das Verzeichnis " + fehlt.string() + " gibt es nicht.") !=
                     std::string::npos,
                 l.fehler.c_str());
        QVERIFY(!std::filesystem::exists(fehlt));
    }
};

QTEST_MAIN(CliTagesprotokollTest)
#include "cli_tagesprotokoll_test.moc"
