// tavona-cli monat-auswerten --alle and jahresbericht against the real data
// server with its demo plants: "Alle Monate" stores every complete month of
// a year, after which the year's annual report finds the month results
// (its extraneous-water share is no longer 0); its JSON shows the figures of
// the drawn page, every form is written, "WJ" stores what "RJ" finds again;
// failures end with a German message, a non-zero exit status and no file.

#include "arbeitsplatz.h"
#include "cli_lauf.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "month/monatsergebnis.h"
#include "year/jahresbericht.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>
#include <sstream>

using namespace tavona;
using namespace tavona::test;

namespace {

constexpr const char* kLeiter = "--benutzer BETRIEBSLEITER --passwort LEITUNG";

// The server's today: the demo diary runs from 01.01.2023 to it, so 2024 is
// its last full year and June 2025 the month in progress.
constexpr const char* kHeute = "15.06.2025";
constexpr int kJahr = 2024;
constexpr int kLaufendesJahr = 2025, kLaufenderMonat = 6;

QJsonObject Objekt(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

QStringList Schluessel(const QJsonObject& o) {
    QStringList s = o.keys();
    s.sort();
    return s;
}

QJsonObject Parameter(const QJsonObject& j, int index) {
    for (const auto p : j["parameter"].toArray())
        if (p.toObject()["index"].toInt() == index)
            return p.toObject();
    return {};
}

std::string Zahl(const QJsonValue& wert, int dezimalen) {
    return Zahl_formatieren(wert.toDouble(), dezimalen, ',');
}

// The words of a line after its label, blanks of any length between them.
std::vector<std::string> Woerter(const std::string& zeile, const std::string& label) {
    std::vector<std::string> woerter;
    std::istringstream ein(zeile.substr(zeile.find(label) + label.size()));
    for (std::string wort; ein >> wort;)
        woerter.push_back(wort);
    return woerter;
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    for (std::size_t a = 0, e; (e = text.find('\n', a)) != std::string::npos; a = e + 1)
        zeilen.push_back(text.substr(a, e - a));
    return zeilen;
}

} // namespace

class CliJahresberichtTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_;
    TempVerzeichnis ordner_;
    std::unique_ptr<Serverprozess> server_;

    Lauf cli(const std::string& args) { return cli_ausfuehren(server_->port(), ordner_, args); }

    std::string Alle(int jahr, const std::string& zusatz = kLeiter) {
        return "monat-auswerten --anlage 1 --jahr " + std::to_string(jahr) +
               " --alle --speichern " + zusatz;
    }

    // The month result the server keeps for month/jahr of the treatment plant.
    std::optional<monat::Monatsergebnis> Gespeichert(int monat, int jahr) {
        test::Arbeitsplatz a(server_->port());
        if (!a.laden("@_ANL1") ||
            !a.befehl("RM", "@_ANL1", Datum_formatieren(Datum_kodieren(jahr, monat, 1))) ||
            a.daten().R_Text != "RM")
            return std::nullopt;
        const auto& satz = a.daten().Monatsergebnis;
        return monat::Monatsergebnis_lesen(std::string_view(satz.data(), satz.size()));
    }

    Lauf Jahresbericht(const std::string& args) {
        return cli("jahresbericht --anlage 1 --jahr " + std::to_string(kJahr) + " " + args);
    }

    // The PDF as text, its lines laid out as on the page.
    std::string Text(const std::filesystem::path& pdf) {
        const auto text = ordner_ / "text.txt";
        if (ausfuehren("pdftotext -layout " + pdf.string() + " " + text.string()) != 0)
            return {};
        return datei_lesen(text);
    }

    // The year's statistics the server keeps for the treatment plant.
    std::optional<monat::PtStatRec> Jahresstatistik(int jahr) {
        test::Arbeitsplatz a(server_->port());
        if (!a.laden("@_ANL1") ||
            !a.befehl("RJ", "@_ANL1", Datum_formatieren(Datum_kodieren(jahr, 1, 1))) ||
            a.daten().R_Text != "RJ")
            return std::nullopt;
        const auto& satz = a.daten().Jahresstatistik;
        return jahr::Jahresstatistik_lesen(std::string_view(satz.data(), satz.size()));
    }

    // LIMITS.INI of the treatment plant replaced as the settings dialog sends it.
    bool Limits_senden(const std::function<std::string(std::string)>& aendern) {
        test::Arbeitsplatz a(server_->port());
        if (!a.anmelden("BETRIEBSLEITER", "LEITUNG"))
            return false;
        a.daten().Transferdatei = "LIMITS.INI";
        if (!a.befehl("CX", "@_ANL1", kHeute))
            return false;
        const auto datei = a.ordner / "LIMITS.INI";
        datei_schreiben(datei, aendern(datei_lesen(datei)));
        return a.befehl("WX", "@_ANL1", kHeute);
    }

private slots:
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ = std::make_unique<Serverprozess>(
            daten_.pfad(), std::vector<std::string>{"--demo", "--heute", kHeute});
    }

    // Without month results the extraneous water of the year cannot be
    // computed: the report says so and shows 0, yet it is drawn.
    void OhneMonatsergebnisseKeinFremdwasser() {
        const Lauf lauf = Jahresbericht("--json");
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const QJsonObject j = Objekt(lauf.ausgabe);
        QCOMPARE(j["fremdwasser_prozent"].toDouble(), 0.0);
        QCOMPARE(j["monate"].toArray().size(), 12);
        for (const auto m : j["monate"].toArray())
            QCOMPARE(m.toObject()["fremdwasser_prozent"].toDouble(), 0.0);
        QVERIFY2(lauf.fehler.find("Das Jahresfremdwasser aus der Summe der") != std::string::npos,
                 lauf.fehler.c_str());
    }

    // Before the run the server keeps no month result of the year; afterwards
    // every month's, each with its extraneous-water share on the line.
    void AlleMonateSpeichertJedenMonatDesJahres() {
        QVERIFY(!Gespeichert(3, kJahr));
        const Lauf lauf = cli(Alle(kJahr));
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const auto zeilen = Zeilen(lauf.ausgabe);
        QCOMPARE(int(zeilen.size()), 12);
        for (int m = 1; m <= 12; ++m) {
            const std::string kopf =
                std::to_string(m) + "/" + std::to_string(kJahr) + ": gespeichert, ";
            QVERIFY2(zeilen[std::size_t(m - 1)].starts_with(kopf),
                     zeilen[std::size_t(m - 1)].c_str());
            const auto e = Gespeichert(m, kJahr);
            QVERIFY2(e.has_value(), kopf.c_str());
            QVERIFY(e->Fremdwasseranteil > 0.0);
            const std::string anteil =
                "Fremdwasseranteil " + Zahl_formatieren(e->Fremdwasseranteil, 1, ',') + " %";
            QVERIFY2(zeilen[std::size_t(m - 1)].find(anteil) != std::string::npos,
                     zeilen[std::size_t(m - 1)].c_str());
        }
        // The run's log, not its result, goes to stderr.
        QVERIFY(lauf.fehler.find("********* Monat 12/" + std::to_string(kJahr)) !=
                std::string::npos);
    }

    // In the running year only the months before today's are complete: the
    // month of today is skipped, and so is every month after it.
    void LaufendesJahrOhneDenAngefangenenMonat() {
        const Lauf lauf = cli(Alle(kLaufendesJahr));
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const auto zeilen = Zeilen(lauf.ausgabe);
        QCOMPARE(int(zeilen.size()), 12);
        for (int m = 1; m <= 12; ++m) {
            const std::string& zeile = zeilen[std::size_t(m - 1)];
            QVERIFY2(zeile.find(m < kLaufenderMonat ? ": gespeichert, " : ": übersprungen, ") !=
                         std::string::npos,
                     zeile.c_str());
        }
        QVERIFY(Gespeichert(kLaufenderMonat - 1, kLaufendesJahr));
        QVERIFY(!Gespeichert(kLaufenderMonat, kLaufendesJahr));
    }

    // After "Alle Monate" the months carry the figures of their stored
    // results, and the year's share is their flows over their inflows.
    void JsonNachAllenMonaten() {
        const Lauf lauf = Jahresbericht("--json");
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const QJsonObject j = Objekt(lauf.ausgabe);
        QCOMPARE(Schluessel(j), QStringList({"ablaufwerte", "anlage", "fremdwasser_prozent", "jahr",
                                             "jsw", "jsw_methode", "letzter_monat", "monate",
                                             "parameter", "pumpstation", "stufen"}));
        QCOMPARE(j["anlage"].toInt(), 1);
        QCOMPARE(j["jahr"].toInt(), kJahr);
        QCOMPARE(j["letzter_monat"].toInt(), 12);
        QCOMPARE(j["pumpstation"].toBool(), false);
        QCOMPARE(j["jsw_methode"].toString(), QString("trockenwetter"));

        double fw = 0, gz = 0;
        const auto monate = j["monate"].toArray();
        QCOMPARE(monate.size(), 12);
        for (int m = 1; m <= 12; ++m) {
            const QJsonObject o = monate[m - 1].toObject();
            QCOMPARE(Schluessel(o),
                     QStringList({"fremdwasser_prozent", "fw_menge", "geschaetzt", "gezu_bei_min",
                                  "monat", "nachtzufluss", "qmin_tw", "schmutzwasser", "tag"}));
            const auto e = Gespeichert(m, kJahr);
            QVERIFY(e);
            QCOMPARE(o["monat"].toInt(), m);
            QCOMPARE(o["fremdwasser_prozent"].toDouble(), e->Fremdwasseranteil);
            QCOMPARE(o["tag"].toInt(), int(e->Tag_entscheidend));
            QVERIFY(o["schmutzwasser"].toDouble() > 0.0);
            fw += o["fw_menge"].toDouble();
            gz += o["gezu_bei_min"].toDouble();
        }
        const double anteil = j["fremdwasser_prozent"].toDouble();
        QVERIFY(anteil > 0.0 && anteil < 100.0);
        QVERIFY(qFuzzyCompare(anteil, fw / gz * 100.0));

        // The evaluation's own figures: 183 is the JSW, 185 the share.
        for (int index = 181; index <= 188; ++index)
            QVERIFY2(!Parameter(j, index).isEmpty(), std::to_string(index).c_str());
        QVERIFY(Parameter(j, 189).isEmpty());
        QCOMPARE(Parameter(j, 183)["Summe"].toDouble(), j["jsw"].toDouble());
        QCOMPARE(Parameter(j, 185)["Mittel"].toDouble(), anteil);
        QCOMPARE(Schluessel(Parameter(j, 61)),
                 QStringList({"Anzahl", "Max", "Min", "Mittel", "Summe", "Ueberschreitungen",
                              "index", "name"}));
        QCOMPARE(Parameter(j, 61)["Anzahl"].toInt(), 366); // inflow every day of the leap year

        // The effluent block: limits only for the five limited substances.
        const auto ablauf = j["ablaufwerte"].toArray();
        QStringList namen;
        for (const auto a : ablauf)
            namen << a.toObject()["name"].toString();
        QCOMPARE(namen, QStringList({"BSB", "CSB", "NH4-N", "NO3-N", "NO2-N", "N-ges", "P-ges"}));
        QCOMPARE(ablauf[0].toObject()["bescheid"].toDouble(), 15.0);
        QCOMPARE(ablauf[0].toObject()["erklaert"].toDouble(), 12.0);
        QVERIFY(ablauf[3].toObject()["bescheid"].isNull());
        QVERIFY(ablauf[3].toObject()["stufe"].isNull());
        QCOMPARE(Schluessel(ablauf[0].toObject()),
                 QStringList({"bescheid", "erklaert", "index", "mittel", "name", "stufe",
                              "ueb_bescheid", "ueb_erklaert", "wirkgrad"}));
        QCOMPARE(Schluessel(j["stufen"].toObject()), QStringList({"NB_gesamt", "SB_gesamt"}));
    }

    // Both methods give a JSW; the moving minimum accepts only the lowest days.
    void BeideMethodenDesJahresschmutzwassers() {
        const QJsonObject trocken = Objekt(Jahresbericht("--json").ausgabe);
        const Lauf lauf = Jahresbericht("--gleitendes-minimum --json");
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const QJsonObject gleitend = Objekt(lauf.ausgabe);
        QCOMPARE(gleitend["jsw_methode"].toString(), QString("gleitendes_minimum"));
        QVERIFY(gleitend["jsw"].toDouble() > 0.0);
        QVERIFY(gleitend["jsw"].toDouble() < trocken["jsw"].toDouble());
    }

    // The drawn report shows the figures of the JSON: the month cells of the
    // wastewater and the extraneous water, the year's row, the effluent block.
    void JsonGleichDerGezeichnetenSeite() {
        const QJsonObject j = Objekt(Jahresbericht("--json").ausgabe);
        const auto pdf = ordner_ / "monatswerte.pdf";
        const Lauf lauf = Jahresbericht("--pdf " + pdf.string());
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const std::string text = Text(pdf);
        const auto zeile = [&](const std::string& label) {
            const auto a = text.find("\n" + label);
            return a == std::string::npos ? std::string()
                                          : text.substr(a + 1, text.find('\n', a + 1) - a - 1);
        };
        const auto steht = [&](const std::string& z, const std::string& teil) {
            QVERIFY2(z.find(" " + teil) != std::string::npos, (teil + " in:\n" + z).c_str());
        };
        const auto monate = j["monate"].toArray();
        for (int m = 1; m <= 12; ++m) {
            const QJsonObject o = monate[m - 1].toObject();
            const std::string z = zeile(Monatsname(m) + " :");
            steht(z, Zahl(o["schmutzwasser"], 0) + (o["geschaetzt"].toBool() ? " *" : " ¹"));
            steht(z, Zahl(o["fremdwasser_prozent"], 1));
        }
        const std::string jahr = zeile("Werte " + std::to_string(kJahr) + " :");
        steht(jahr, Zahl(j["jsw"], 0) + " ²");
        steht(jahr, Zahl(j["fremdwasser_prozent"], 1));
        steht(jahr, Zahl(Parameter(j, 186)["Mittel"], 0) + " ³");
        steht(jahr, Zahl(Parameter(j, 182)["Summe"], 0));
        steht(jahr, Zahl(Parameter(j, 181)["Anzahl"], 0));

        const auto ablauf = j["ablaufwerte"].toArray();
        const auto werte = [&](const char* feld, int dezimalen) {
            std::vector<std::string> w;
            for (const auto a : ablauf)
                if (!a.toObject()[feld].isNull())
                    w.push_back(Zahl(a.toObject()[feld], dezimalen));
            return w;
        };
        QCOMPARE(Woerter(zeile("Mittelwerte <mg/l>"), "Mittelwerte <mg/l>"), werte("mittel", 2));
        QCOMPARE(Woerter(zeile("NB/SB-Stufe"), "NB/SB-Stufe"), werte("stufe", 0));
        QCOMPARE(Woerter(zeile("Gesamt NB/SB"), "Gesamt NB/SB"),
                 (std::vector<std::string>{Zahl(j["stufen"]["SB_gesamt"], 0),
                                           Zahl(j["stufen"]["NB_gesamt"], 0)}));
        const auto ueb = text.find("\nÜberschreitungen");
        QVERIFY(ueb != std::string::npos);
        QCOMPARE(
            Woerter(text.substr(ueb + 1, text.find('\n', ueb + 1) - ueb - 1), "Überschreitungen"),
            werte("ueb_bescheid", 0));
    }

    // Every form is a PDF of its own; the grid also as a workbook.
    void FormenUndArbeitsmappe() {
        struct Fall {
            const char* form;
            std::vector<std::string> texte;
        };
        const Fall faelle[] = {
            {"monatswerte",
             {"für 2024", "Werte 2023 :", "Differenz :", "Wichtige Ablaufwerte :",
              "Jahresschmutzwasser (berechnet aus dem Jahres-TW-Zulauf)",
              "Die Unterzeichner bestätigen die Kenntnisnahme", "Fortsetzung Seite 2 >>>"}},
            {"tabellarisch", {"Jahresbericht für 2024", "Werte 2023 :", "Differenz :"}},
            {"kurz", {"Jahresbericht 2024", "Niederschlag", "Gesamtstufe"}},
        };
        for (const auto& f : faelle) {
            const auto pdf = ordner_ / (std::string(f.form) + ".pdf");
            const Lauf lauf =
                Jahresbericht(std::string("--form ") + f.form + " --pdf " + pdf.string());
            QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
            const std::string text = Text(pdf);
            for (const auto& t : f.texte)
                QVERIFY2(text.find(t) != std::string::npos,
                         (std::string(f.form) + ": " + t).c_str());
        }
        const auto xlsx = ordner_ / "jahr.xlsx";
        const Lauf lauf = Jahresbericht("--xlsx " + xlsx.string());
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const auto texte = ordner_ / "strings.xml";
        QCOMPARE(
            ausfuehren("unzip -p " + xlsx.string() + " xl/sharedStrings.xml > " + texte.string()),
            0);
        QVERIFY(datei_lesen(texte).find("Jahresbericht für 2024") != std::string::npos);
        QVERIFY(lauf.fehler.find(".XLS") == std::string::npos); // the run's own files go unnamed
    }

    // A pump station has statistics only: no wastewater or extraneous-water
    // pass, no effluent block. Its diary starts on 1 June 2024, so the year's
    // first five months are missing and its pumped volume counts 214 days.
    void PumpstationNurStatistik() {
        const Lauf lauf = cli("jahresbericht --anlage 2 --jahr 2024 --json");
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const QJsonObject j = Objekt(lauf.ausgabe);
        QCOMPARE(j["pumpstation"].toBool(), true);
        for (const char* k : {"jsw", "jsw_methode", "fremdwasser_prozent", "stufen"})
            QVERIFY2(j[k].isNull(), k);
        QVERIFY(j["ablaufwerte"].toArray().isEmpty());
        QCOMPARE(j["monate"].toArray().size(), 12);
        QVERIFY(j["monate"][6]["schmutzwasser"].isNull());
        QVERIFY(Parameter(j, 181).isEmpty());
        QCOMPARE(Parameter(j, 61)["Anzahl"].toInt(), 214);
        QVERIFY(lauf.fehler.find("Einfache_Statistik : Monatsdatei") != std::string::npos);
    }

    // Failures stop with their reason and leave no file, and nothing is stored.
    void JahresberichtFehlerOhneDatei() {
        const auto pdf = ordner_ / "fehler.pdf";
        const std::string ziel = " --pdf " + pdf.string();
        struct Fall {
            std::string args;
            int code;
            std::string meldung;
        };
        const Fall faelle[] = {
            {"--anlage 1 --jahr 2020" + ziel, 1,
             "Das Jahr 2020 liegt außerhalb des Tagebuchs der Anlage 1 (01.01.2023 bis "
             "15.06.2025)."},
            {"--anlage 1 --jahr 2026 --speichern " + std::string(kLeiter) + ziel, 1,
             "Das Jahr 2026 liegt außerhalb des Tagebuchs der Anlage 1"},
            {"--anlage 2 --jahr 2024 --gleitendes-minimum" + ziel, 1,
             "Eine Pumpstation hat kein Jahresschmutzwasser"},
            {"--anlage 1 --jahr 2024 --speichern --benutzer MEISTER --passwort MEISTER" + ziel, 1,
             "MEISTER hat das Recht \"Jahresbericht speichern\" nicht."},
            {"--anlage 1 --jahr 2024 --json" + ziel, 2,
             "Genau eine Ausgabe: --json, --pdf DATEI oder --xlsx DATEI."},
            {"--anlage 1 --jahr 2024 --json --form kurz", 2, "--form gilt nur mit --pdf."},
            {"--anlage 1 --jahr 2024 --form quer" + ziel, 2, "--form muss monatswerte"},
        };
        for (const auto& f : faelle) {
            const Lauf lauf = cli("jahresbericht " + f.args);
            QVERIFY2(lauf.code == f.code, (f.args + "\n" + lauf.fehler).c_str());
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
            QVERIFY(lauf.ausgabe.empty());
            QVERIFY(!std::filesystem::exists(pdf));
        }
        QVERIFY(!Jahresstatistik(2026));
    }

    // Without an estimated annual wastewater volume the moving minimum is
    // refused with the dialog's message instead of falling back unasked.
    void GleitendesMinimumOhneSchmutzwassermenge() {
        const auto pdf = ordner_ / "ohne_qs.pdf";
        const std::string vorher = "Schmutzwassermenge=1258000";
        QVERIFY(Limits_senden([&](std::string ini) {
            return ini.replace(ini.find(vorher), vorher.size(), "Schmutzwassermenge=0");
        }));
        const Lauf lauf = Jahresbericht("--gleitendes-minimum --pdf " + pdf.string());
        QVERIFY(Limits_senden([&](std::string ini) {
            return ini.replace(ini.find("Schmutzwassermenge=0"), 20, vorher);
        }));
        QCOMPARE(lauf.code, 1);
        QVERIFY2(lauf.fehler.find("Geschätzte Jahresschmutzwassermenge Qs muss noch eingestellt "
                                  "werden !\nMethode nach gleit. Minimum kann nicht "
                                  "durchgeführt werden.") != std::string::npos,
                 lauf.fehler.c_str());
        QVERIFY(!std::filesystem::exists(pdf));
    }

    // "WJ" stores the figures the report shows; "RJ" finds them.
    void SpeichernUndWiederfinden() {
        QVERIFY(!Jahresstatistik(kJahr));
        const Lauf lauf = Jahresbericht("--json --speichern " + std::string(kLeiter));
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        QVERIFY(lauf.fehler.find("Jahresbericht 2024 wurde gespeichert.") != std::string::npos);
        const QJsonObject j = Objekt(lauf.ausgabe);
        const auto s = Jahresstatistik(kJahr);
        QVERIFY(s);
        QCOMPARE((*s)[183].Summe, j["jsw"].toDouble());
        QCOMPARE((*s)[185].Mittel, j["fremdwasser_prozent"].toDouble());
        QCOMPARE((*s)[61].Anzahl, Parameter(j, 61)["Anzahl"].toInt());
        QCOMPARE((*s)[36].Mittel, j["ablaufwerte"][0]["mittel"].toDouble());
    }

    void AlleMonateFehlerStoppenMitGrund() {
        struct Fall {
            std::string args;
            int code;
            const char* meldung;
        };
        const Fall faelle[] = {
            {Alle(1990), 1, "Das Jahr 1990 liegt außerhalb des Tagebuchs der Anlage 1"},
            {"monat-auswerten --anlage 2 --jahr " + std::to_string(kJahr) + " --alle --speichern " +
                 kLeiter,
             1, "Eine Pumpstation hat kein Monatsergebnis zum Speichern."},
            {Alle(kJahr, "--benutzer MEISTER --passwort MEISTER"), 1,
             "MEISTER hat das Recht \"Monatsprotokoll speichern\" nicht."},
            {Alle(kJahr, "--benutzer BETRIEBSLEITER --passwort FALSCH"), 1,
             "Die Anmeldung als BETRIEBSLEITER ist fehlgeschlagen."},
            {"monat-auswerten --anlage 1 --jahr 2024 --alle", 2,
             "Zu --alle gehören --speichern und --benutzer."},
            {Alle(kJahr) + " --monat 3", 2, "--alle gilt für das ganze Jahr"},
        };
        for (const auto& f : faelle) {
            const Lauf lauf = cli(f.args);
            QVERIFY2(lauf.code == f.code, (f.args + "\n" + lauf.fehler).c_str());
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
            QVERIFY(lauf.ausgabe.empty());
        }
    }

    void cleanupTestCase() { server_.reset(); }
};

QTEST_GUILESS_MAIN(CliJahresberichtTest)
#include "cli_jahresbericht_test.moc"
