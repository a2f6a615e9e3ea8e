// tavona-cli monat-auswerten against the real data server with a small plant
// written through the protocol: February 2024 of plant 1 "Nord", its figures
// worked out by hand below. Failures end with a German message and a
// non-zero exit status; --speichern stores the month result and "MOTXT_".

#include "cli_lauf.h"
#include "month/monatsergebnis.h"
#include "nord_februar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cstdlib>
#include <memory>

using namespace tavona;
using namespace tavona::test;

namespace {

using namespace tavona::test::nord;

// Scans the "parameter" array and returns the first entry whose "index" equals the given index. If
// none matches, it returns an empty object, so a test can check isEmpty() or find its fields null
// without the lookup failing.
QJsonObject Parameter(const QJsonObject& j, int index) {
    for (const auto p : j["parameter"].toArray())
        if (p.toObject()["index"].toInt() == index)
            return p.toObject();
    return {};
}

} // namespace

// One data server, started in initTestCase and filled with the plant "Nord", serves every test
// slot. Qt Test runs the private slots in declaration order, so FehlerEndenMitMeldung can check
// that nothing is stored yet before SpeichernLegtMonatsergebnisUndMotxtAb stores the month result.
class CliMonatTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Testserver> server_;
    // The working directory of every CLI run; initTestCase creates its "programm" subdirectory
    // before the server starts.
    TempVerzeichnis ordner_;

    // Without a port, the run goes to the shared test server. ServerNichtErreichbar passes port 1
    // instead, so the CLI finds no server there.
    Lauf cli(const std::string& args, std::optional<int> port = std::nullopt) {
        return cli_ausfuehren(std::uint16_t(port.value_or(server_->port())), ordner_, args);
    }

    // On a non-zero exit status or output that does not parse, this only prints the error text or
    // the raw output as a warning. The empty object it then returns turns the QCOMPARE failures
    // that follow into null and zero mismatches that the warning explains.
    QJsonObject Februar_als_Json() {
        const Lauf lauf = cli("monat-auswerten --anlage 1 --monat 2 --jahr 2024 --json");
        if (lauf.code != 0)
            qWarning("%s", lauf.fehler.c_str());
        QJsonParseError fehler;
        const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(lauf.ausgabe), &fehler);
        if (fehler.error != QJsonParseError::NoError)
            qWarning("%s", lauf.ausgabe.c_str());
        return doc.object();
    }

private slots:
    void initTestCase() {
        // The "programm" subdirectory must exist before any CLI run uses the working directory.
        std::filesystem::create_directories(ordner_ / "programm");
        server_ = std::make_unique<Testserver>();
        Nord_anlegen(*server_);
    }
    // Releases the shared server before the test process ends.
    void cleanupTestCase() { server_.reset(); }

    void StatistikDerParameter() {
        const QJsonObject j = Februar_als_Json();
        QCOMPARE(j["anlage"].toInt(), 1);
        QCOMPARE(j["monat"].toInt(), 2);
        QCOMPARE(j["jahr"].toInt(), 2024);

        const auto temperatur = Parameter(j, kTemperatur);
        QCOMPARE(temperatur["name"].toString(), QString("Temperatur"));
        QCOMPARE(temperatur["einheit"].toString(), QString("°C"));
        QCOMPARE(temperatur["Min"].toDouble(), 1.5);
        QCOMPARE(temperatur["MinTag"].toInt(), 1);
        QCOMPARE(temperatur["MinMonat"].toInt(), 2);
        QCOMPARE(temperatur["Max"].toDouble(), 43.5);
        QCOMPARE(temperatur["MaxTag"].toInt(), 29);
        // The expected figures treat day d as holding 1.5·d: 1.5 on the 1st and 43.5 on the 29th.
        // That gives a sum of 1.5·435 = 652.5 and a mean of 652.5 / 29 = 22.5.
        QCOMPARE(temperatur["Summe"].toDouble(), 1.5 * (29 * 30 / 2));
        QCOMPARE(temperatur["Mittel"].toDouble(), 1.5 * (29 * 30 / 2) / 29);
        QCOMPARE(temperatur["Anzahl"].toInt(), 29);
        // 40.5, 42 and 43.5 lie above 40; a value equal to the limit would not.
        QCOMPARE(temperatur["Ueberschreitungen"].toInt(), 3);

        // Effluent BSB 10, 20, 26, 14: only 26 exceeds the permit limit 25.
        const auto bsb = Parameter(j, kBSB_Ablauf);
        // (10 + 20 + 26 + 14) / 4 = 70 / 4 = 17.5.
        QCOMPARE(bsb["Mittel"].toDouble(), 17.5);
        QCOMPARE(bsb["Max"].toDouble(), 26.0);
        QCOMPARE(bsb["MaxTag"].toInt(), 3);
        QCOMPARE(bsb["Ueberschreitungen"].toInt(), 1);

        // Five dry days with their own inflows plus 24 days of 5000 each: 15556 + 120000 = 135556.
        // The mean is 135556 / 29 ≈ 4674.3.
        const double menge = 3000 + 3100 + 3456 + 3200 + 2800 + 24 * 5000;
        QCOMPARE(Parameter(j, kZulauf3)["Summe"].toDouble(), menge);
        QCOMPARE(Parameter(j, kZulauf3)["Mittel"].toDouble(), menge / 29);
        // The weather key has no mean, and a parameter without values is not listed.
        QVERIFY(Parameter(j, kWetter)["Mittel"].isNull());
        // Parameter returns an empty object for kZulauf2 because the evaluation lists no entry for
        // it.
        QVERIFY(Parameter(j, kZulauf2).isEmpty());
        // The name holds quotes and a backslash, which must survive the JSON escaping unchanged.
        QCOMPARE(Parameter(j, kZulauf1)["name"].toString(), QString("Zulauf \"min.\" \\"));
        // The evaluation's own figures: wet and dry days, the total inflow.
        QCOMPARE(Parameter(j, 181)["Summe"].toDouble(), 23.0);
        QCOMPARE(Parameter(j, 181)["Anzahl"].toInt(), 5);
        QCOMPARE(Parameter(j, 182)["Summe"].toDouble(), menge);
        QCOMPARE(Parameter(j, 184)["Min"].toDouble(), 18.0);
        QVERIFY(Parameter(j, 187)["Min"].isNull());
    }

    void TrockenwetterFremdwasserFrachtenStufen() {
        const QJsonObject j = Februar_als_Json();
        const auto tage = j["tage"].toObject();
        // 5 + 23 + 1 = 29, which is every day of February 2024.
        QCOMPARE(tage["trockenwetter"].toInt(), 5);
        QCOMPARE(tage["regen"].toInt(), 23);
        QCOMPARE(tage["ohne_schluessel"].toInt(), 1);

        // Working-week minimum 20 l/s on the 6th and 7th: the 7th with the
        // larger inflow decides. (20 - 16) * 8640 / 3456 = 10 %.
        const auto f = j["fremdwasser"].toObject();
        QCOMPARE(f["min_tw_zulauf"].toDouble(), 20.0);
        QCOMPARE(f["gezu_bei_min"].toDouble(), 3456.0);
        QCOMPARE(f["tag"].toInt(), 7);
        QCOMPARE(f["nachtzufluss"].toDouble(), 16.0);
        QCOMPARE(f["anteil"].toDouble(), (20.0 - 16.0) * 8640.0 / 3456.0);
        // 86.4 converts l/s into m³/d (86400 s / 1000), so 4 l/s gives 345.6 m³.
        QCOMPARE(f["volumen"].toDouble(), (20.0 - 16.0) * 86.4);
        // 15556 / 5 = 3111.2 m³/d. Over 29 days that is 90224.8 m³.
        const double tw_mittel = (3000.0 + 3100 + 3456 + 3200 + 2800) / 5;
        QCOMPARE(f["tages_tw_mittel"].toDouble(), tw_mittel);
        QCOMPARE(f["monatsschmutzwasser"].toDouble(), 29 * tw_mittel);

        // BSB load 600 kg/d on ten days and 660 on ten: 630 kg/d = 10500 EW,
        // 52.5 % of 20000.
        const auto frachten = j["frachten"].toObject();
        QCOMPARE(frachten["BSB_Fracht"].toDouble(), 630.0);
        QCOMPARE(frachten["FraZul1"].toDouble(), 630.0);
        // The JSON has no load for a second inflow, so the field reads as null.
        QVERIFY(frachten["FraZul2"].isNull());
        QCOMPARE(j["einwohnerwerte"].toDouble(), 630.0 * 1000 / 60);
        QCOMPARE(j["auslastung"].toDouble(), 630.0 * 1000 / 60 / 20000 * 100);

        // Effluent BSB mean 17.5 lies above 10, not above 20: stage 3.
        const auto stufen = j["stufen"].toObject();
        QCOMPARE(stufen["SB_BSB"].toDouble(), 3.0);
        QVERIFY(stufen["SB_CSB"].isNull());
        QCOMPARE(stufen["SB_gesamt"].toDouble(), 2.0);
    }

    void TextausgabeMitDezimalkomma() {
        const Lauf lauf = cli("monat-auswerten --anlage 1 --monat 2 --jahr 2024");
        QCOMPARE(lauf.code, 0);
        QVERIFY2(lauf.ausgabe.starts_with("Monatsauswertung Anlage 1, Februar 2024\n"),
                 lauf.ausgabe.c_str());
        QVERIFY(lauf.ausgabe.find("Temperatur") != std::string::npos);
        QVERIFY(lauf.ausgabe.find("Fremdwasseranteil:") != std::string::npos);
        // "10,0 %" is the foreign-water share of 10.0 checked in the JSON test, written here with
        // a decimal comma.
        QVERIFY(lauf.ausgabe.find("10,0 %") != std::string::npos);
    }

    void FehlerEndenMitMeldung() {
        // Each case gives the arguments that follow "monat-auswerten --json", the expected exit
        // status and a part of the expected stderr text. The cases expect status 2 for wrong or
        // missing arguments and status 1 for failures found against the server.
        struct Fall {
            const char* args;
            int code;
            const char* meldung;
        };
        const Fall faelle[] = {
            {"--anlage 9 --monat 2 --jahr 2024", 1, "Die Anlage 9 ist nicht vorhanden."},
            {"--anlage 1 --monat 3 --jahr 2024", 1,
             "Der Monat 3/2024 ist im Tagebuch der Anlage 1 nicht vollständig vorhanden"},
            {"--anlage 1 --monat 13 --jahr 2024", 2, "--monat muss eine Zahl von 1 bis 12 sein"},
            {"--anlage 1 --monat 2 --jahr 2024 --speichern", 2,
             "Zu --speichern gehört --benutzer."},
            {"--anlage 1 --monat 2 --jahr 2024 --speichern --benutzer meier --passwort - "
             "< /dev/null",
             2, "Kein Kennwort gelesen."},
            {"--anlage 1 --monat 2 --jahr 2024 --speichern --benutzer Schulz --passwort S1", 1,
             "Sie haben keine ausreichenden Rechte !"},
            {"--anlage 1 --monat 2 --jahr 2024 --speichern --benutzer Meier --passwort XX", 1,
             "Falsches Kennwort !"},
        };
        for (const auto& f : faelle) {
            const Lauf lauf = cli(std::string("monat-auswerten --json ") + f.args);
            QCOMPARE(lauf.code, f.code);
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
            // Even with --json, a failed run writes nothing to standard output.
            QVERIFY(lauf.ausgabe.empty());
        }
        // Several of the cases used --speichern, yet RM still reports "KEINE" afterwards, which
        // shows that none of them stored a month result.
        Arbeitsplatz a(server_->port());
        QVERIFY(a.laden(kNord));
        QVERIFY(a.befehl("RM", kNord, "01.02.2024"));
        QCOMPARE(a.daten().R_Text, std::string("KEINE"));
    }

    void ServerNichtErreichbar() {
        const std::uint16_t frei = server_->port();
        const Lauf lauf = cli("monat-auswerten --anlage 1 --monat 2 --jahr 2024", 1);
        // The test only proves anything if the shared server is not itself listening on port 1.
        QVERIFY(frei != 1);
        QCOMPARE(lauf.code, 1);
        QVERIFY2(lauf.fehler.find("Keine Verbindung zum Datenserver.") != std::string::npos,
                 lauf.fehler.c_str());
    }

    void SpeichernLegtMonatsergebnisUndMotxtAb() {
        // The password comes from standard input, so it never shows in the process list.
        test::datei_schreiben(ordner_ / "kennwort.txt", "m1\n");
        // The password file ends in a newline, and the run is still expected to succeed with it.
        const Lauf lauf = cli("monat-auswerten --anlage 1 --monat 2 --jahr 2024 --speichern "
                              "--benutzer meier --passwort - < " +
                              (ordner_ / "kennwort.txt").string());
        QCOMPARE(lauf.code, 0);
        QVERIFY2(lauf.fehler.find("Monatsbericht 2/2024 wurde gespeichert.") != std::string::npos,
                 lauf.fehler.c_str());

        Arbeitsplatz a(server_->port());
        QVERIFY(a.laden(kNord));
        QVERIFY(a.befehl("RM", kNord, "01.02.2024"));
        QCOMPARE(a.daten().R_Text, std::string("RM"));
        const auto& satz = a.daten().Monatsergebnis;
        // Parses the stored record bytes. The expected values repeat the JSON results: 5
        // dry-weather days, a share of 10 % and day 7 as the deciding day.
        const auto e = monat::Monatsergebnis_lesen(std::string_view(satz.data(), satz.size()));
        QVERIFY(e.has_value());
        QCOMPARE(e->TW_Tage, 5);
        QCOMPARE(e->Fremdwasseranteil, 10.0);
        QCOMPARE(e->Tag_entscheidend, 7);
        QCOMPARE(e->Statistik[kTemperatur].Ueberschreitungen, 3);

        const auto motxt = ordner_ / "MOTXT.txt";
        // Fetches the text file stored for plant 1 through the admin tool. Its name carries the
        // month and year.
        server_->verwaltung({"datei-holen", "--anlage", "1", "MOTXT_2_2024.txt", motxt.string()});
        QVERIFY(datei_lesen(motxt).starts_with("Zulauf-Mittel_[mg/l]"));
    }
};

QTEST_GUILESS_MAIN(CliMonatTest)
#include "cli_monat_test.moc"
