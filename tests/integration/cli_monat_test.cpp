// tavona-cli monat-auswerten against the real data server with a small plant
// written through the protocol: February 2024 of plant 1 "Nord", its figures
// worked out by hand below. Failures end with a German message and a
// non-zero exit status; --speichern stores the month result and "MOTXT_".

#include "arbeitsplatz.h"
#include "catalogue/katalog.h"
#include "catalogue/katalogsatz.h"
#include "catalogue/satzfolge.h"
#include "cli_lauf.h"
#include "core/limits_ini.h"
#include "core/tagessatz.h"
#include "month/monatsergebnis.h"
#include "testserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cstdlib>
#include <memory>

using namespace tavona;
using namespace tavona::test;

namespace {

// The plant's parameters: weather key, inflow minimum (l/s), maximum (l/s)
// and total (m³/d), effluent BSB, influent BSB load, a temperature.
constexpr int kWetter = 1, kZulauf1 = 10, kZulauf2 = 11, kZulauf3 = 12;
constexpr int kBSB_Ablauf = 20, kBSB_Fracht = 30, kTemperatur = 40;

katalog::Katalogsatz Satz(int index, const std::string& name, const std::string& einheit,
                          double oben, int dezimalen) {
    katalog::Katalogsatz s;
    s.Index = std::uint16_t(index);
    s.Gruppe = katalog::ist_reserviert(index) ? 2 : 1;
    s.Name = name;
    s.Einheit = einheit;
    s.Eingabe_oben = 1e9;
    s.Warnung_oben = oben;
    s.Stellen = 8;
    s.Dezimalen = std::uint8_t(dezimalen);
    return s;
}

std::string XNAM32() {
    std::vector<katalog::Katalogsatz> saetze = {
        Satz(kWetter, "Wetter", "-", 7, 0),
        // Quotes and a backslash travel escaped in the JSON.
        Satz(kZulauf1, "Zulauf \"min.\" \\", "l/s", 1e9, 1),
        Satz(kZulauf2, "Zulauf max.", "l/s", 1e9, 1),
        Satz(kZulauf3, "Zulaufmenge", "m³/d", 1e9, 0),
        // The catalogue's upper limit 15; the permit limit 25 decides.
        Satz(kBSB_Ablauf, "BSB Ablauf", "mg/l", 15, 1),
        Satz(kBSB_Fracht, "BSB-Fracht Zulauf", "kg/d", 1e9, 1),
        Satz(kTemperatur, "Temperatur", "°C", 40, 1),
    };
    for (int i = 181; i <= 189; ++i)
        saetze.push_back(Satz(i, "Jahreswert", "-", 1e9, 0));
    return katalog::Saetze_schreiben(saetze);
}

std::string LIMITS() {
    const std::map<std::string, int> rollen = {{"Zulauf1", kZulauf1},
                                               {"Zulauf2", kZulauf2},
                                               {"Zulauf3", kZulauf3},
                                               {"MesAbl1", kBSB_Ablauf},
                                               {"FraZul1", kBSB_Fracht}};
    std::string ini = "[Anlage]\r\nAusbaugroesse=20000\r\n"
                      "[Jahresbericht]\r\nBSB-Limit=25\r\n";
    std::string sektion;
    for (int g = 0; g < limits_ini::kRollengruppen; ++g) {
        const auto art = limits_ini::Rollenart_von(limits_ini::Rollengruppe(g));
        if (sektion != art.sektion)
            ini += "[" + (sektion = art.sektion) + "]\r\n";
        for (int zeile = 1; zeile <= art.zeilen; ++zeile) {
            const std::string name = art.praefix + std::to_string(zeile);
            const auto r = rollen.find(name);
            ini += name + "=" + std::to_string(r == rollen.end() ? 0 : r->second) + "\r\n";
        }
    }
    return ini;
}

// February 2024 (1.2. is a Thursday). Dry weather on Monday 5. to Thursday
// 8. and Saturday 10., no weather key on the 29th, rain on the other days.
struct Trockentag {
    int tag;
    double min, menge;
};
constexpr Trockentag kTrocken[] = {
    {5, 22, 3000}, {6, 20, 3100}, {7, 20, 3456}, {8, 25, 3200}, {10, 18, 2800}};

Tagessatz Februartag(int tag) {
    Tagessatz satz = Tagessatz::leer({2024, 2, tag});
    satz.setze(kZulauf1, 30);
    satz.setze(kZulauf3, 5000);
    if (tag < 29)
        satz.setze(kWetter, 3);
    for (const auto& t : kTrocken)
        if (t.tag == tag) {
            satz.setze(kWetter, 1);
            satz.setze(kZulauf1, t.min);
            satz.setze(kZulauf3, t.menge);
        }
    const double bsb[] = {10, 20, 26, 14};
    if (tag <= 4)
        satz.setze(kBSB_Ablauf, bsb[tag - 1]);
    if (tag <= 20)
        satz.setze(kBSB_Fracht, tag <= 10 ? 600 : 660);
    satz.setze(kTemperatur, 1.5 * tag);
    return satz;
}

QJsonObject Parameter(const QJsonObject& j, int index) {
    for (const auto p : j["parameter"].toArray())
        if (p.toObject()["index"].toInt() == index)
            return p.toObject();
    return {};
}

} // namespace

class CliMonatTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Testserver> server_;
    TempVerzeichnis ordner_;

    Lauf cli(const std::string& args, std::optional<int> port = std::nullopt) {
        return cli_ausfuehren(std::uint16_t(port.value_or(server_->port())), ordner_, args);
    }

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
        std::filesystem::create_directories(ordner_ / "programm");
        server_ = std::make_unique<Testserver>();
        server_->datei_ablegen(1, "XNAM32.TVW", XNAM32());
        server_->datei_ablegen(1, "XGRUP.TVW", "1,Betrieb\r\n2,JAHRESBERICHT\r\n");
        server_->datei_ablegen(1, "LIMITS.INI", LIMITS());
        server_->verwaltung({"benutzer-anlegen", "Meier", "--stufe", "1", "--passwort", "M1"});
        server_->verwaltung({"benutzer-anlegen", "Schulz", "--stufe", "3", "--passwort", "S1"});
        Arbeitsplatz a(server_->port());
        QVERIFY(a.laden(kNord));
        for (int tag = 1; tag <= 29; ++tag) {
            a.daten().Empfangssatz = Februartag(tag);
            QVERIFY(a.verbindung.DatenSpeichern(kNord, Datum_kodieren(2024, 2, tag)));
        }
    }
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
        QCOMPARE(temperatur["Summe"].toDouble(), 1.5 * (29 * 30 / 2));
        QCOMPARE(temperatur["Mittel"].toDouble(), 1.5 * (29 * 30 / 2) / 29);
        QCOMPARE(temperatur["Anzahl"].toInt(), 29);
        // 40.5, 42 and 43.5 lie above 40; a value equal to the limit would not.
        QCOMPARE(temperatur["Ueberschreitungen"].toInt(), 3);

        // Effluent BSB 10, 20, 26, 14: only 26 exceeds the permit limit 25.
        const auto bsb = Parameter(j, kBSB_Ablauf);
        QCOMPARE(bsb["Mittel"].toDouble(), 17.5);
        QCOMPARE(bsb["Max"].toDouble(), 26.0);
        QCOMPARE(bsb["MaxTag"].toInt(), 3);
        QCOMPARE(bsb["Ueberschreitungen"].toInt(), 1);

        const double menge = 3000 + 3100 + 3456 + 3200 + 2800 + 24 * 5000;
        QCOMPARE(Parameter(j, kZulauf3)["Summe"].toDouble(), menge);
        QCOMPARE(Parameter(j, kZulauf3)["Mittel"].toDouble(), menge / 29);
        // The weather key has no mean, and a parameter without values is not listed.
        QVERIFY(Parameter(j, kWetter)["Mittel"].isNull());
        QVERIFY(Parameter(j, kZulauf2).isEmpty());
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
        QCOMPARE(f["volumen"].toDouble(), (20.0 - 16.0) * 86.4);
        const double tw_mittel = (3000.0 + 3100 + 3456 + 3200 + 2800) / 5;
        QCOMPARE(f["tages_tw_mittel"].toDouble(), tw_mittel);
        QCOMPARE(f["monatsschmutzwasser"].toDouble(), 29 * tw_mittel);

        // BSB load 600 kg/d on ten days and 660 on ten: 630 kg/d = 10500 EW,
        // 52.5 % of 20000.
        const auto frachten = j["frachten"].toObject();
        QCOMPARE(frachten["BSB_Fracht"].toDouble(), 630.0);
        QCOMPARE(frachten["FraZul1"].toDouble(), 630.0);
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
        QVERIFY(lauf.ausgabe.find("10,0 %") != std::string::npos);
    }

    void FehlerEndenMitMeldung() {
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
             "Zu --speichern gehören --benutzer und --passwort."},
            {"--anlage 1 --monat 2 --jahr 2024 --speichern --benutzer Schulz --passwort S1", 1,
             "Sie haben keine ausreichenden Rechte !"},
            {"--anlage 1 --monat 2 --jahr 2024 --speichern --benutzer Meier --passwort XX", 1,
             "Falsches Kennwort !"},
        };
        for (const auto& f : faelle) {
            const Lauf lauf = cli(std::string("monat-auswerten --json ") + f.args);
            QCOMPARE(lauf.code, f.code);
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
            QVERIFY(lauf.ausgabe.empty());
        }
        Arbeitsplatz a(server_->port());
        QVERIFY(a.laden(kNord));
        QVERIFY(a.befehl("RM", kNord, "01.02.2024"));
        QCOMPARE(a.daten().R_Text, std::string("KEINE"));
    }

    void ServerNichtErreichbar() {
        const std::uint16_t frei = server_->port();
        const Lauf lauf = cli("monat-auswerten --anlage 1 --monat 2 --jahr 2024", 1);
        QVERIFY(frei != 1);
        QCOMPARE(lauf.code, 1);
        QVERIFY2(lauf.fehler.find("Keine Verbindung zum Datenserver.") != std::string::npos,
                 lauf.fehler.c_str());
    }

    void SpeichernLegtMonatsergebnisUndMotxtAb() {
        const Lauf lauf = cli("monat-auswerten --anlage 1 --monat 2 --jahr 2024 --speichern "
                              "--benutzer meier --passwort m1");
        QCOMPARE(lauf.code, 0);
        QVERIFY2(lauf.fehler.find("Monatsbericht 2/2024 wurde gespeichert.") != std::string::npos,
                 lauf.fehler.c_str());

        Arbeitsplatz a(server_->port());
        QVERIFY(a.laden(kNord));
        QVERIFY(a.befehl("RM", kNord, "01.02.2024"));
        QCOMPARE(a.daten().R_Text, std::string("RM"));
        const auto& satz = a.daten().Monatsergebnis;
        const auto e = monat::Monatsergebnis_lesen(std::string_view(satz.data(), satz.size()));
        QVERIFY(e.has_value());
        QCOMPARE(e->TW_Tage, 5);
        QCOMPARE(e->Fremdwasseranteil, 10.0);
        QCOMPARE(e->Tag_entscheidend, 7);
        QCOMPARE(e->Statistik[kTemperatur].Ueberschreitungen, 3);

        const auto motxt = ordner_ / "MOTXT.txt";
        server_->verwaltung({"datei-holen", "--anlage", "1", "MOTXT_2_2024.txt", motxt.string()});
        QVERIFY(datei_lesen(motxt).starts_with("Zulauf-Mittel_[mg/l]"));
    }
};

QTEST_GUILESS_MAIN(CliMonatTest)
#include "cli_monat_test.moc"
