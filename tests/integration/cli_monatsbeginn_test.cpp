// A plant whose diary begins in the middle of a month, against the real data
// server and tavona-cli: "Mitte", created with --beginn 15.03.2025 on a
// server whose today is 10.05.2025, its days written with "DW". Its first
// month runs from the 15th: the month grid opens on it, it is evaluated and
// stored as a complete month of 17 days, and April is an ordinary month.

#include "catalogue/katalog.h"
#include "cli_lauf.h"
#include "diary/schnelleingabe.h"
#include "month/monatsergebnis.h"
#include "nord_februar.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace tavona;
using namespace tavona::test;

namespace {

// Passed as --heute both to the admin tool and to the server process, so both work with the same
// today.
constexpr const char* kHeuteMitte = "10.05.2025";
constexpr const char* kMitte = "@_ANL1";

// Dry weather on Mondays, rain on the other days; inflow every day.
Tagessatz Tag_der_Mitte(double datum) {
    // Wochentag value 2 is taken as Monday: that day gets weather key 1, 20 l/s and 3456 m³, and
    // every other day gets key 3, 30 l/s and 5000 m³. 17.03.2025 is a Monday.
    Tagessatz satz = Tagessatz::leer(Datum_dekodieren(datum));
    const bool montag = Wochentag(datum) == 2;
    satz.setze(nord::kWetter, montag ? 1 : 3);
    satz.setze(nord::kZulauf1, montag ? 20 : 30);
    satz.setze(nord::kZulauf3, montag ? 3456 : 5000);
    satz.setze(nord::kBSB_Fracht, 600);
    return satz;
}

} // namespace

class CliMonatsbeginnTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_, ablage_, ordner_;
    std::unique_ptr<Serverprozess> server_;

    // Prepends the data directory and today to every admin-tool call. On a non-zero exit status,
    // the failure is recorded with the tool's stderr.
    void verwaltung(const std::vector<std::string>& args) {
        std::vector<std::string> alle = {"--daten", daten_.pfad().string(), "--heute", kHeuteMitte};
        alle.insert(alle.end(), args.begin(), args.end());
        const Ergebnis e = tavona_server(alle);
        QVERIFY2(e.code == 0, e.fehler.c_str());
    }
    // Writes the file to the staging directory and then stores it on plant 1 through the admin
    // tool.
    void ablegen(const std::string& name, const std::string& inhalt) {
        datei_schreiben(ablage_ / name, inhalt);
        verwaltung({"datei-ablegen", "--anlage", "1", (ablage_ / name).string()});
    }
    Lauf cli(const std::string& args) { return cli_ausfuehren(server_->port(), ordner_, args); }

    // This does not check the parse result. An empty output gives an empty object, and
    // klassifiziert then returns 0.
    QJsonObject auswerten(int monat) {
        const Lauf lauf =
            cli("monat-auswerten --anlage 1 --jahr 2025 --json --monat " + std::to_string(monat));
        if (lauf.code != 0)
            qWarning("%s", lauf.fehler.c_str());
        return QJsonDocument::fromJson(QByteArray::fromStdString(lauf.ausgabe)).object();
    }

    // Adds up dry, rain and unkeyed days, which is the number of days the evaluation covered. For
    // March from the 15th that is 31 − 15 + 1 = 17, and for April it is 30.
    static int klassifiziert(const QJsonObject& j) {
        const auto t = j["tage"].toObject();
        return t["trockenwetter"].toInt() + t["regen"].toInt() + t["ohne_schluessel"].toInt();
    }

private slots:
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        // The plant, its files and the user are all created on the data directory before the
        // server process starts on it.
        verwaltung({"anlage-anlegen", "Mitte", "--beginn", "15.03.2025"});
        ablegen("XNAM32.TVW", nord::XNAM32());
        ablegen("XGRUP.TVW", "1,Betrieb\r\n2,JAHRESBERICHT\r\n");
        ablegen("LIMITS.INI", nord::LIMITS());
        verwaltung({"benutzer-anlegen", "Meier", "--stufe", "1", "--passwort", "M1"});
        server_ = std::make_unique<Serverprozess>(daten_.pfad(),
                                                  std::vector<std::string>{"--heute", kHeuteMitte});

        Arbeitsplatz a(server_->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kMitte));
        QCOMPARE(a.daten().DataInfo.MinDatum, Tag("15.03.2025"));
        // Tag yields a day number, so ++tag moves on one day. The loop sends 17 March days and 30
        // April days, 47 in all.
        for (double tag = Tag("15.03.2025"); tag <= Tag("30.04.2025"); ++tag) {
            // DatenSpeichern sends the record placed in Empfangssatz for the given day, so the
            // record must be set first.
            a.daten().Empfangssatz = Tag_der_Mitte(tag);
            QVERIFY(a.verbindung.DatenSpeichern(kMitte, tag));
        }
    }
    void cleanupTestCase() { server_.reset(); }

    // The grid of March shows the days from the 15th; there is no month before it.
    void MonatsrasterOeffnetDenErstenMonat() {
        Arbeitsplatz a(server_->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kMitte));
        // The grid takes the plant and the current date (20 March) from the session, so these are
        // set before it is built.
        a.sitzung.Anlagenkennung = kMitte;
        a.sitzung.aktuelles_Datum = Tag("20.03.2025");
        katalog::Katalog katalog;
        tagebuch::Schnelleingabe raster({a.sitzung, a.verbindung, a.dialoge, a.protokoll, katalog});
        QVERIFY(!raster.Monat_Lesen());
        QCOMPARE(raster.Tage(), 17);
        QCOMPARE(raster.Tagnummer(1), 15);
        QCOMPARE(raster.Tagnummer(17), 31);
        // March is the plant's first month, so stepping back leaves the grid unchanged. Stepping
        // forward opens April from day 1.
        QCOMPARE(raster.Vorheriger_Monat(), tagebuch::Schnelleingabe::Wechsel::bleibt);
        QCOMPARE(raster.Naechster_Monat(), tagebuch::Schnelleingabe::Wechsel::gewechselt);
        QCOMPARE(raster.Tage(), 30);
        QCOMPARE(raster.Tagnummer(1), 1);
        // An empty list means no dialog text was shown at any point.
        QCOMPARE(a.dialoge.texte, std::vector<std::string>{});
    }

    void ErsterMonatIstVollstaendigAbDemFuenfzehnten() {
        const QJsonObject maerz = auswerten(3);
        QCOMPARE(klassifiziert(maerz), 17);
        // Mondays 17., 24. and 31. March.
        QCOMPARE(maerz["tage"].toObject()["trockenwetter"].toInt(), 3);

        const Lauf text = cli("monat-auswerten --anlage 1 --monat 3 --jahr 2025");
        QCOMPARE(text.code, 0);
        // Unlike March 2024 of "Nord" in the monat-auswerten test, a month that begins at the
        // diary start is not reported as incomplete.
        QVERIFY2(text.fehler.find("nicht vollständig") == std::string::npos, text.fehler.c_str());

        QCOMPARE(klassifiziert(auswerten(4)), 30);
    }

    void ErsterMonatWirdGespeichert() {
        // This logs in with lower-case "meier" and "m1" against the account created as Meier with
        // M1, and the run is expected to succeed.
        const Lauf lauf = cli("monat-auswerten --anlage 1 --monat 3 --jahr 2025 --speichern "
                              "--benutzer meier --passwort m1");
        QCOMPARE(lauf.code, 0);
        QVERIFY2(lauf.fehler.find("Monatsbericht 3/2025 wurde gespeichert.") != std::string::npos,
                 lauf.fehler.c_str());

        Arbeitsplatz a(server_->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kMitte));
        // The stored month is read back at 15.03.2025, the plant's first diary day.
        QVERIFY(a.befehl("RM", kMitte, "15.03.2025"));
        QCOMPARE(a.daten().R_Text, std::string("RM"));
        const auto satz = monat::Monatsergebnis_lesen(
            std::string_view(a.daten().Monatsergebnis.data(), a.daten().Monatsergebnis.size()));
        QVERIFY(satz);
        QCOMPARE(satz->klassifizierte_Tage, 17);
        QCOMPARE(satz->TW_Tage, 3);
    }
};

QTEST_MAIN(CliMonatsbeginnTest)
#include "cli_monatsbeginn_test.moc"
