// tavona-cli leistungsvergleich against the real data server with its demo
// plant: the twelve months of its last full year are stored first as the
// monthly report stores them; the comparison's JSON then carries the sums
// and extremes of the twelve stored month results, and its PDF shows the
// same figures in every row. Bad periods and missing months end with the
// dialog's messages, a non-zero exit status and no file.

#include "arbeitsplatz.h"
#include "cli_lauf.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "month/monatsergebnis.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace tavona;
using namespace tavona::test;

namespace {

// The demo diary runs from 01.01.2023 to the server's today: 2024 is its last full year.
constexpr const char* kHeute = "15.06.2025";
// The year whose twelve months initTestCase stores and whose whole span the comparison runs over,
// from 01.2024 to 12.2024.
constexpr int kJahr = 2024;

// Unparsable stdout gives an empty object, so every later key lookup yields an undefined value
// that converts to 0 or false and fails the comparisons.
QJsonObject Objekt(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// As the template prints a numeric field: one decimal, no trailing zeros.
std::string Feldzahl(double wert) {
    // The value is rounded to one decimal before formatting, e.g. 12.34 → 123.4 → 123 → 12.3, so
    // it matches the cell's text whatever the raw double's tail.
    return Zahl_allgemein(std::round(wert * 10.0) / 10.0, ',');
}

} // namespace

// One demo server serves every slot, and the slots depend on their order. The months are stored
// once in initTestCase. The first test expects the limits to be unset. PdfZeigtDieZahlenDesJson
// appends the [Leistungsgrenzen] section that UmrechnungNurAufWunsch later edits, and its changes
// are never undone.
class CliLeistungsvergleichTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_;
    // This holds the CLI's program folder plus the scratch files: stdout.txt, stderr.txt, text.txt
    // and the PDFs.
    TempVerzeichnis ordner_;
    std::unique_ptr<Serverprozess> server_;
    // These are the stored results as read back from the server, in month order (index 0 is
    // January), so index 4 to 9 is May to October.
    std::vector<monat::Monatsergebnis> monate_;

    Lauf cli(const std::string& args) { return cli_ausfuehren(server_->port(), ordner_, args); }

    // von and bis go in as MM.JJJJ text unchecked. ausgabe is appended verbatim, so an empty
    // string runs the command without any output option.
    Lauf Vergleich(const std::string& von, const std::string& bis, const std::string& ausgabe) {
        return cli("leistungsvergleich --anlage 1 --von " + von + " --bis " + bis + " " + ausgabe);
    }

    // The reply is taken only when the plant loads, the RM command for the first of the month
    // succeeds and the server answers with R_Text "RM". Otherwise the result is empty, which the
    // tests read as nothing being stored for that month.
    std::optional<monat::Monatsergebnis> Gespeichert(int monat, int jahr) {
        test::Arbeitsplatz a(server_->port());
        if (!a.laden("@_ANL1") ||
            !a.befehl("RM", "@_ANL1", Datum_formatieren(Datum_kodieren(jahr, monat, 1))) ||
            a.daten().R_Text != "RM")
            return std::nullopt;
        const auto& satz = a.daten().Monatsergebnis;
        return monat::Monatsergebnis_lesen(std::string_view(satz.data(), satz.size()));
    }

    // The plant's LIMITS.INI changed as the settings dialogs send it.
    bool Limits_senden(const std::function<std::string(std::string)>& aendern) {
        // This logs in as plant manager, fetches LIMITS.INI with CX into the workstation's folder,
        // rewrites it there through aendern and sends it back with WX. It returns false if the
        // login or either command fails, and the change stays on the server for every later slot.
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

    // If pdftotext fails, the text is empty. Every Zeile lookup then returns an empty line, and
    // enthalten reports each missing part.
    std::string Text(const std::filesystem::path& pdf) {
        const auto text = ordner_ / "text.txt";
        if (ausfuehren("pdftotext -layout " + pdf.string() + " " + text.string()) != 0)
            return {};
        return datei_lesen(text);
    }

    // The line of the PDF's text that begins with `text` (blanks before it aside).
    static std::string Zeile(const std::string& pdf, const std::string& text) {
        // Only lines ended by '\n' are examined, and the first line whose first non-blank text
        // starts with the given prefix wins.
        for (std::size_t a = 0, e; (e = pdf.find('\n', a)) != std::string::npos; a = e + 1) {
            const std::string z = pdf.substr(a, e - a);
            // An all-blank line gives npos and is skipped rather than compared.
            const auto b = z.find_first_not_of(' ');
            if (b != std::string::npos && z.compare(b, text.size(), text) == 0)
                return z;
        }
        return {};
    }

    // Each part may sit anywhere in the line, and an empty part is always found, so rows without a
    // limit pass "". A failing QVERIFY2 returns from this helper only; the calling slot is already
    // marked failed but goes on.
    static void enthalten(const std::string& zeile, const std::vector<std::string>& teile) {
        for (const auto& teil : teile)
            QVERIFY2(zeile.find(teil) != std::string::npos, (teil + " in: " + zeile).c_str());
    }

private slots:
    // A failing check here aborts the whole test case, so no slot runs against a partly stored
    // year.
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ = std::make_unique<Serverprozess>(
            daten_.pfad(), std::vector<std::string>{"--demo", "--heute", kHeute});
        // Each month is stored the way the monthly report stores it, then read back from the
        // server, so the expectations use the server's own figures.
        for (int m = 1; m <= 12; ++m) {
            const Lauf lauf = cli("monat-auswerten --anlage 1 --monat " + std::to_string(m) +
                                  " --jahr " + std::to_string(kJahr) +
                                  " --speichern --benutzer BETRIEBSLEITER --passwort LEITUNG");
            QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
            const auto e = Gespeichert(m, kJahr);
            QVERIFY(e.has_value());
            monate_.push_back(*e);
        }
    }
    void cleanupTestCase() { server_.reset(); }

    // The period's totals are the sums and extremes of the stored months; the
    // N compounds count only from May to October.
    void JsonSummiertDieZwoelfMonate() {
        const Lauf lauf = Vergleich("01.2024", "12.2024", "--json");
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const QJsonObject j = Objekt(lauf.ausgabe);
        QCOMPARE(j["monate"].toInt(), 12);
        double zulauf = 0, max_ls = 0;
        int tw_tage = 0, bsb_anzahl = 0, bsb_ueber = 0, nh4_anzahl = 0;
        // The sums are rebuilt from the stored months. NH4 counts (Ablauf_Anzahl[2]) only take
        // months 5 to 10, and the largest flow starts from 0, so it assumes non-negative values.
        for (std::size_t i = 0; i < monate_.size(); ++i) {
            const auto& m = monate_[i];
            zulauf += m.Gesamtzulauf;
            tw_tage += m.TW_Tage;
            max_ls = std::max(max_ls, m.TW_Max_Zulauf2);
            bsb_anzahl += m.Ablauf_Anzahl[0];
            bsb_ueber += m.Ablauf_Ueberschreitungen[0];
            if (i >= 4 && i <= 9)
                nh4_anzahl += m.Ablauf_Anzahl[2];
        }
        QVERIFY(zulauf > 0 && tw_tage > 0);
        QCOMPARE(j["gesamtzulauf"].toDouble(), zulauf);
        QCOMPARE(j["tw_tage"].toInt(), tw_tage);
        QCOMPARE(j["max_tw_zulauf_ls"].toDouble(), max_ls);
        const QJsonArray ablauf = j["ablauf"].toArray();
        QCOMPARE(ablauf.size(), 7);
        QCOMPARE(ablauf[0].toObject()["name"].toString(), QString("BSB"));
        QCOMPARE(ablauf[0].toObject()["anzahl"].toInt(), bsb_anzahl);
        QCOMPARE(ablauf[0].toObject()["ueberschreitungen"].toInt(), bsb_ueber);
        QCOMPARE(ablauf[2].toObject()["anzahl"].toInt(), nh4_anzahl);
        // The fourth effluent entry has no limit, so its grenzwert must be JSON null rather than
        // 0.
        QVERIFY(ablauf[3].toObject()["grenzwert"].isNull());
        for (const char* k :
             {"tages_tw_mittel", "max_tw_zulauf_m3", "jahresschmutzwasser", "fremdwasser_prozent",
              "einwohnerwerte", "bsb_fracht", "bsb_fracht_bio", "strom_gesamt", "strom_bio"})
            QVERIFY2(j[k].toDouble() > 0, k);
        for (const char* k : {"name", "probenart", "anzahl", "max", "mittel", "grenzwert",
                              "ueberschreitungen", "stufe", "fracht", "wirkgrad"})
            QVERIFY2(ablauf[0].toObject().contains(k), k);
        const QJsonArray zulaeufe = j["zulauf"].toArray();
        QCOMPARE(zulaeufe.size(), 7);
        for (const char* k : {"mittel_zulauf", "mittel_vorklaerung", "fracht"})
            QVERIFY2(zulaeufe[0].toObject()[k].toDouble() > 0, k);
        // The limits of the plant are not set yet: the reminder, on stderr.
        QVERIFY2(lauf.fehler.find("Bitte stellen Sie noch Ihre Grenzwerte ein !") !=
                     std::string::npos,
                 lauf.fehler.c_str());
    }

    // Every row of the PDF carries text, unit, limit and the value of the JSON.
    void PdfZeigtDieZahlenDesJson() {
        // The performance limits as the dialog's page "Grenzwerte" leaves them.
        QVERIFY(Limits_senden([](std::string ini) {
            // CRLF line endings as in the file. LeiGr1 to LeiGr4 are the values 200, 10000, 30 and
            // 1500 that the rows below expect as their limit column.
            return ini + "\r\n[Leistungsgrenzen]\r\nLeiGr1=200\r\nLeiGr2=10000\r\nLeiGr3=30\r\n"
                         "LeiGr4=1500\r\n";
        }));
        const Lauf json = Vergleich("01.2024", "12.2024", "--json");
        // Once the limits are set, the reminder must no longer appear.
        QVERIFY2(json.fehler.find("Grenzwerte") == std::string::npos, json.fehler.c_str());
        const QJsonObject j = Objekt(json.ausgabe);
        const auto pdf = ordner_ / "leistung.pdf";
        const Lauf lauf = Vergleich("01.2024", "12.2024", "--pdf " + pdf.string());
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const std::string text = Text(pdf);
        enthalten(Zeile(text, "Leistungsvergleich"), {"Zeitraum : Januar", "bis Dezember"});
        // Each entry gives the row's label, its unit, its expected limit text ("" when none) and
        // the JSON key whose value must be printed in that row.
        const struct {
            const char* zeile;
            const char* einheit;
            const char* grenze;
            const char* schluessel;
        } zulauf[] = {
            {"Größter Trockenwetterzufluss", "l/s", "200", "max_tw_zulauf_ls"},
            {"Größter Trockenwetter-Tageszufluss", "m³/d", "10000", "max_tw_zulauf_m3"},
            {"Mittlerer Trockenwetter-Tageszufluss", "m³/d", "", "tages_tw_mittel"},
            {"Jahresabwassermenge", "m³/a", "", "gesamtzulauf"},
            {"Jahresschmutzwassermenge", "m³/a", "", "jahresschmutzwasser"},
            {"Fremdwasseranteil", "%", "30", "fremdwasser_prozent"},
            {"BSB5-Fracht im Zulauf", "kg/d", "1500", "bsb_fracht"},
            {"Einwohnerwerte aus der BSB5-Fracht", "EW", "", "einwohnerwerte"},
        };
        for (const auto& z : zulauf)
            enthalten(Zeile(text, z.zeile),
                      {z.einheit, z.grenze, Feldzahl(j[z.schluessel].toDouble())});
        // The inflow measurements with their counts.
        const QJsonArray messungen = j["messungen"].toArray();
        const struct {
            const char* zeile;
            int basis;
        } messung[] = {{"BSB5 im Zulauf, Mittelwert", 0},
                       {"CSB im Zulauf zur Biologie", 1},
                       {"Pges im Zulauf, Mittelwert", 3},
                       {"NH4-N im Zulauf, Mittelwert", 5}};
        // basis is the entry's index in the JSON array "messungen"; its count and its one-decimal
        // mean must both stand in the row.
        for (const auto& m : messung) {
            const QJsonObject o = messungen[m.basis].toObject();
            QVERIFY(o["anzahl"].toInt() > 0);
            enthalten(Zeile(text, m.zeile), {"mg/l", std::to_string(o["anzahl"].toInt()),
                                             Feldzahl(o["mittel"].toDouble())});
        }
        const QJsonArray ablauf = j["ablauf"].toArray();
        // The effluent rows are checked only for entries 0, 1, 5 and 6, each with two decimals.
        const auto zahlen = [&](const char* k) {
            std::vector<std::string> z;
            for (int i : {0, 1, 5, 6})
                z.push_back(Zahl_formatieren(ablauf[i].toObject()[k].toDouble(), 2, ','));
            return z;
        };
        // The trailing blanks keep this prefix from matching longer labels that begin with
        // "Mittelwert".
        enthalten(Zeile(text, "Mittelwert   "), zahlen("mittel"));
        enthalten(Zeile(text, "Höchstwert"), zahlen("max"));
        enthalten(Zeile(text, "Rest-Fracht"), zahlen("fracht"));
        enthalten(Zeile(text, "Wirkgrad"), zahlen("wirkgrad"));
        enthalten(Zeile(text, "Anzahl der Messungen"),
                  {std::to_string(ablauf[0].toObject()["anzahl"].toInt())});
        enthalten(
            Zeile(text, "Zulauffracht bei TW-Tageszufluss"),
            {Zahl_formatieren(j["zulauf"].toArray()[0].toObject()["fracht"].toDouble(), 2, ',')});
        // Both stage tables.
        enthalten(Zeile(text, "5 "), {"> 30", "> 120", "> 20"});
        // These two are searched in the whole text, not in a single line.
        enthalten(text, {"> 5,0", "> 35"});
        QVERIFY(text.find("Seite 2 von 2") != std::string::npos);
    }

    // With the pre-clarified BSB chosen, its mean is taken to raw inflow
    // (× 1,5) only when asked for.
    void UmrechnungNurAufWunsch() {
        // RG7=1 is inserted directly after the section header, which exists only because
        // PdfZeigtDieZahlenDesJson appended it earlier.
        QVERIFY(Limits_senden([](std::string ini) {
            const std::string sektion = "[Leistungsgrenzen]\r\n";
            return ini.replace(ini.find(sektion), sektion.size(), sektion + "RG7=1\r\n");
        }));
        const auto bsb_bio = [](const QJsonObject& j) {
            return j["messungen"].toArray()[4].toObject()["mittel"].toDouble();
        };
        const QJsonObject ohne = Objekt(Vergleich("01.2024", "12.2024", "--json").ausgabe);
        const Lauf lauf = Vergleich("01.2024", "12.2024", "--json --bsb-umrechnen");
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const QJsonObject mit = Objekt(lauf.ausgabe);
        QCOMPARE(ohne["bsb_umrechnung"].toBool(), false);
        QCOMPARE(mit["bsb_umrechnung"].toBool(), true);
        QVERIFY(bsb_bio(ohne) > 0);
        // With --bsb-umrechnen the mean is exactly 1.5 times the plain one, e.g. 100 becomes 150.
        QCOMPARE(bsb_bio(mit), bsb_bio(ohne) * 1.5);
        QVERIFY(lauf.fehler.find("(x 1.5) ?") != std::string::npos);
        // The conversion must leave the inflow volume unchanged.
        QCOMPARE(mit["gesamtzulauf"].toDouble(), ohne["gesamtzulauf"].toDouble());
    }

    // Periods that parse but are rejected end with exit 1 and the dialog's message. A malformed
    // MM.JJJJ ends with exit 2. In every case no PDF may exist afterwards.
    void FalscheEingabenSchreibenNichts() {
        const auto pdf = ordner_ / "falsch.pdf";
        const struct {
            const char* von;
            const char* bis;
            int code;
            const char* meldung;
        } faelle[] = {
            {"03.2024", "03.2025", 1, "Der Zeitraum (Monat o. Jahr) sind falsch gewählt !"},
            {"05.2024", "04.2024", 1, "Der Zeitraum (Monat) ist falsch gewählt !"},
            {"01.2024", "01.2026", 1, "Der Zeitraum (Jahr) ist falsch gewählt !"},
            {"11.2022", "02.2023", 1, "Der Monatsbericht für November ist nicht vorhanden !"},
            {"13.2024", "12.2024", 2, "--von muss Monat und Jahr als MM.JJJJ sein"},
        };
        for (const auto& f : faelle) {
            const Lauf lauf = Vergleich(f.von, f.bis, "--pdf " + pdf.string());
            QCOMPARE(lauf.code, f.code);
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
            QVERIFY(!std::filesystem::exists(pdf));
        }
        // Two outputs at once, or none at all, are usage errors with exit code 2.
        QCOMPARE(Vergleich("01.2024", "12.2024", "--json --pdf " + pdf.string()).code, 2);
        QCOMPARE(Vergleich("01.2024", "12.2024", "").code, 2);
    }
};

// The test runs headless under a QCoreApplication, and the slots execute in their declaration
// order, which the shared server state above relies on.
QTEST_GUILESS_MAIN(CliLeistungsvergleichTest)
#include "cli_leistungsvergleich_test.moc"
