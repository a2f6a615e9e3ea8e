// tavona-cli export against the real data server with its demo plants: the
// file holds what the server's day records hold, and failures end with a
// German message and a non-zero exit status, leaving no file.

#include "arbeitsplatz.h"
#include "cli_lauf.h"
#include "core/kalender.h"
#include "core/win1252.h"
#include "core/zahlen.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <sstream>

using namespace tavona;
using namespace tavona::test;

namespace {

// getline drops an empty last field, so one is added when the line ends with ';'. For example
// "a;;" gives "a", "" and then the appended "".
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> felder;
    std::stringstream ein(zeile);
    for (std::string feld; std::getline(ein, feld, ';');)
        felder.push_back(feld);
    if (!zeile.empty() && zeile.back() == ';')
        felder.emplace_back();
    return felder;
}

std::vector<std::string> Zeilen(const std::string& text) {
    // Splits at CRLF. Text after the last CRLF is dropped, so only lines that end in "\r\n" are
    // counted, and empty text gives none.
    std::vector<std::string> zeilen;
    for (std::size_t start = 0, ende; (ende = text.find("\r\n", start)) != std::string::npos;
         start = ende + 2)
        zeilen.push_back(text.substr(start, ende - start));
    return zeilen;
}

} // namespace

class CliExportTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_;
    TempVerzeichnis ordner_;
    std::unique_ptr<Serverprozess> server_;

    Lauf cli(const std::string& args) { return cli_ausfuehren(server_->port(), ordner_, args); }

private slots:
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ =
            std::make_unique<Serverprozess>(daten_.pfad(), std::vector<std::string>{"--demo"});
    }

    void CsvEnthaeltDieTageswerteDesServers() {
        const auto ziel = ordner_ / "maerz.csv";
        // Four parameters plus a leading date column, for the 31 days of March.
        const Lauf lauf = cli("export --anlage 1 --von 01.03.2025 --bis 31.03.2025 --format csv "
                              "--parameter 3,37,42,61 --datum --ziel " +
                              ziel.string());
        QCOMPARE(lauf.code, 0);
        QVERIFY(lauf.fehler.find("Datei  > " + ziel.string() + " < wurde geschrieben.") !=
                std::string::npos);

        const auto zeilen = Zeilen(datei_lesen(ziel));
        // One header line and one line for each of the 31 days.
        QCOMPARE(int(zeilen.size()), 32);
        QCOMPARE(zeilen[0], std::string("Datum;3;37;42;61"));

        Arbeitsplatz platz(server_->port());
        // Selects the plant with "DI" before reading day records with "DR"; no log-on is needed.
        QVERIFY(platz.befehl("DI", "@_ANL1", "01.03.2025"));
        for (int t = 1; t <= 31; ++t) {
            const auto felder = Felder(zeilen[t]);
            QCOMPARE(int(felder.size()), 5);
            // The date is written without leading zeros, for example "1.3.2025".
            QCOMPARE(felder[0], std::to_string(t) + ".3.2025");
            QVERIFY(platz.verbindung.ServerBefehl("DR", "@_ANL1", Datum_kodieren(2025, 3, t)));
            const Tagessatz& satz = platz.daten().Empfangssatz;
            const int indizes[] = {3, 37, 42, 61};
            for (int i = 0; i < 4; ++i) {
                const double wert = satz.wert(indizes[i]);
                const std::string& text = felder[i + 1];
                if (ist_Fehlwert(wert)) {
                    // A missing value must be an empty field.
                    QVERIFY2(text.empty(), text.c_str());
                    continue;
                }
                const auto komma = text.find(',');
                // The number of decimals is taken from the CSV text itself. "12,5" has its comma
                // at position 2 of 4 characters, giving 1 decimal. The check therefore compares
                // the value, not a fixed precision.
                const int dezimalen = komma == std::string::npos ? 0 : int(text.size() - komma - 1);
                QCOMPARE(text, Zahl_formatieren(wert, dezimalen, ','));
            }
        }
    }

    void NamenAusDerGespeichertenAuswahl() {
        const auto ziel = ordner_ / "zulauf.csv";
        const Lauf lauf = cli("export --anlage 1 --von 01.03.2025 --bis 02.03.2025 --format csv "
                              "--auswahl Zulauf --namen --ziel " +
                              ziel.string());
        QCOMPARE(lauf.code, 0);
        // The file is written in Windows-1252 and is converted before comparing with UTF-8
        // literals.
        const auto zeilen = Zeilen(win1252_nach_utf8(datei_lesen(ziel)));
        QCOMPARE(int(zeilen.size()), 3);
        QCOMPARE(zeilen[0], std::string("Niederschlag;CSB Zulauf;Zulauf max.;Zulaufmenge"));
    }

    void FehlerEndenMitMeldungUndOhneDatei() {
        struct Fall {
            const char* args;
            int code;
            const char* meldung;
        };
        const auto ziel = ordner_ / "nichts.xls";
        // Code 1 for an unknown plant, parameter or selection. Code 2 for a faulty command line.
        const Fall faelle[] = {
            {"--anlage 9 --parameter 3", 1, "Die Anlage 9 ist nicht vorhanden."},
            {"--anlage 1 --parameter 5", 1, "Der Parameter 5 ist nicht im Katalog der Anlage."},
            {"--anlage 1 --auswahl Fehlt", 1, "Die Auswahl Fehlt enthält keine Parameter."},
            {"--anlage 1", 2, "Die Parameter fehlen: --parameter oder --auswahl angeben."},
            {"--anlage 1 --parameter 3 --unbekannt", 2, "Unbekannte Angabe: --unbekannt"},
            {"--anlage 1 --parameter 3 --format csv --fehlend -999", 2,
             "--fehlend -999 gibt es nur bei xls und xlsx."},
            {"--anlage 1 --parameter 3 --von 03.03.2025", 2, "Datumsauswahl ist nicht korrekt !"},
        };
        for (const auto& f : faelle) {
            // The case's arguments are appended after the shared ones, so the last case gives a
            // second --von that lies after --bis.
            const Lauf lauf = cli(std::string("export --von 01.03.2025 --bis 02.03.2025 "
                                              "--format xls --ziel ") +
                                  ziel.string() + " " + f.args);
            QCOMPARE(lauf.code, f.code);
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
        }
        const Lauf ordnerfehlt = cli("export --anlage 1 --von 01.03.2025 --bis 02.03.2025 "
                                     "--format xls --parameter 3 --ziel " +
                                     (ordner_ / "fehlt" / "x.xls").string());
        // A target in a missing folder fails with code 1 and the Excel write message.
        QCOMPARE(ordnerfehlt.code, 1);
        QVERIFY2(ordnerfehlt.fehler.starts_with("Fehler beim Schreiben der MS-Excel Datei !"),
                 ordnerfehlt.fehler.c_str());
        QVERIFY(!std::filesystem::exists(ziel));
        // No run may leave anything behind in the programm folder.
        QVERIFY(std::filesystem::is_empty(ordner_ / "programm"));
    }
};

QTEST_GUILESS_MAIN(CliExportTest)
#include "cli_export_test.moc"
