// tavona-cli monatsbericht against the real data server with the small plant
// "Nord": the PDF of every form shows the figures that monat-auswerten
// computes for the same month; failures leave no file.

#include "cli_lauf.h"
#include "core/zahlen.h"
#include "month/monatsergebnis.h"
#include "nord_februar.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace tavona;
using namespace tavona::test;

// Shares one "Nord" server across all slots. They run in declaration order, so the failure checks
// come before the month result is stored.
class CliMonatsberichtTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Testserver> server_;
    TempVerzeichnis ordner_;

    Lauf cli(const std::string& args) { return cli_ausfuehren(server_->port(), ordner_, args); }

    // The PDF as text, its lines laid out as on the page.
    std::string Text(const std::filesystem::path& pdf) {
        const auto text = ordner_ / "text.txt";
        if (ausfuehren("pdftotext -layout " + pdf.string() + " " + text.string()) != 0)
            return {};
        return datei_lesen(text);
    }

    // Reads the "Pages:" line of pdfinfo; +6 skips that label, and stoi skips the spaces before
    // the number. Gives 0 when the tool fails or the line is missing.
    int Seiten(const std::filesystem::path& pdf) {
        const auto info = ordner_ / "info.txt";
        if (ausfuehren("pdfinfo " + pdf.string() + " > " + info.string()) != 0)
            return 0;
        const std::string text = datei_lesen(info);
        const auto stelle = text.find("Pages:");
        return stelle == std::string::npos ? 0 : std::stoi(text.substr(stelle + 6));
    }

    Lauf Bericht(const std::string& form, const std::filesystem::path& pdf) {
        return cli("monatsbericht --anlage 1 --monat 2 --jahr 2024 --form " + form + " --pdf " +
                   pdf.string());
    }

    // Formats the evaluation's number with a decimal comma as the report shows it, for example
    // 10.0 with one decimal as "10,0", so the test does not depend on how floats are printed.
    static std::string Zahl(const QJsonValue& wert, int dezimalen) {
        return Zahl_formatieren(wert.toDouble(), dezimalen, ',');
    }

    // Checks each part on its own. A failure names the missing part and then shows the whole text.
    static void enthalten(const std::string& text, const std::vector<std::string>& teile) {
        for (const auto& teil : teile)
            QVERIFY2(text.find(teil) != std::string::npos, (teil + "\n---\n" + text).c_str());
    }

private slots:
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ = std::make_unique<Testserver>();
        nord::Nord_anlegen(*server_);
    }
    void cleanupTestCase() { server_.reset(); }

    // The overview shows what the evaluation computed, in German notation.
    void EinzelwerteZeigenDieZahlenDerAuswertung() {
        // The expected figures come from this JSON run rather than from fixed values, so the PDF
        // is checked against what the evaluation computes.
        const Lauf json = cli("monat-auswerten --anlage 1 --monat 2 --jahr 2024 --json");
        QCOMPARE(json.code, 0);
        const QJsonObject j =
            QJsonDocument::fromJson(QByteArray::fromStdString(json.ausgabe)).object();
        const auto f = j["fremdwasser"].toObject();

        const auto pdf = ordner_ / "einzelwerte.pdf";
        const Lauf lauf = Bericht("einzelwerte", pdf);
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        QVERIFY2(lauf.fehler.find("wurde geschrieben.") != std::string::npos, lauf.fehler.c_str());
        QVERIFY(Seiten(pdf) >= 2);
        const std::string text = Text(pdf);
        enthalten(text, {"Monatsübersicht für Februar 2024",
                         "TW-Tage :", Zahl(f["tages_tw_mittel"], 1) + " m³/d",
                         Zahl(f["monatsschmutzwasser"], 0) + " m³",
                         Zahl(f["anteil"], 1) + " % bei " + Zahl(f["nachtzufluss"], 2) + " l/s",
                         Zahl(j["einwohnerwerte"], 0) + " EW", Zahl(j["auslastung"], 1) + " %",
                         "Tagesfrachten", "Messungen", "Die Unterzeichner bestätigen",
                         "Monatsbericht für Februar 2024", "Seite 1", "°C"});
    }

    void KurzformUndTabelle() {
        const auto kurz = ordner_ / "kurz.pdf";
        const Lauf k = Bericht("kurz", kurz);
        QVERIFY2(k.code == 0, k.fehler.c_str());
        // BSB load 630 kg/d in ":TT_Frachten" with two decimals.
        enthalten(Text(kurz), {"Monatsbericht Februar 2024", "630,00"});

        const auto tabelle = ordner_ / "tabelle.pdf";
        const Lauf t = Bericht("tabellarisch", tabelle);
        QVERIFY2(t.code == 0, t.fehler.c_str());
        // 630 · 1000 / 60 = 10500, which appears in the table without a thousands separator.
        enthalten(Text(tabelle), {"Monatsbericht tabellarisch Februar 2024", "Einwohnerwerte",
                                  "10500", "TW-Tage"});
    }

    void FehlerHinterlassenKeineDatei() {
        const auto pdf = ordner_ / "fehler.pdf";
        // Three failing runs follow: form "lang" with status 2, plant 9 with status 1, and a
        // target in a directory that does not exist with status 1.
        QCOMPARE(Bericht("lang", pdf).code, 2);
        const Lauf anlage =
            cli("monatsbericht --anlage 9 --monat 2 --jahr 2024 --pdf " + pdf.string());
        QCOMPARE(anlage.code, 1);
        const Lauf ordner = Bericht("einzelwerte", ordner_ / "fehlt" / "x.pdf");
        QCOMPARE(ordner.code, 1);
        QVERIFY2(ordner.fehler.find("kann nicht geschrieben werden !") != std::string::npos,
                 ordner.fehler.c_str());
        // Only fehler.pdf is checked here. The third run aimed at fehlt/x.pdf, whose directory was
        // never created.
        QVERIFY(!std::filesystem::exists(pdf));
    }

    void SpeichernLegtDasMonatsergebnisAb() {
        const Lauf lauf = cli("monatsbericht --anlage 1 --monat 2 --jahr 2024 --speichern "
                              "--benutzer Meier --passwort M1 --pdf " +
                              (ordner_ / "gespeichert.pdf").string());
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        Arbeitsplatz a(server_->port());
        QVERIFY(a.laden(kNord));
        // After the run, RM reports "RM" instead of "KEINE", which shows that a month result is
        // now stored.
        QVERIFY(a.befehl("RM", kNord, "01.02.2024"));
        QCOMPARE(a.daten().R_Text, std::string("RM"));
    }
};

QTEST_GUILESS_MAIN(CliMonatsberichtTest)
#include "cli_monatsbericht_test.moc"
