// The road of a monthly report from the main window against a real demo
// server: the chooser entry, the run settings with "Monatsberichte speichern
// und " (log-on, right), the drawn report with the overview of the month, and
// the month result found on the server afterwards. The overview shows the
// figures that `tavona-cli monat-auswerten --json` computes for the month.

#include "hauptfenster_arbeitsplatz.h"

#include "core/kalender.h"
#include "core/zahlen.h"
#include "gemeinsam/serverprozess.h"
#include "integration/cli_lauf.h"
#include "month/monatsergebnis.h"
#include "month/ui/berichtslauf_fenster.h"
#include "month/ui/monatsbericht_fenster.h"
#include "report/aufzeichnung.h"
#include "report/ui/seitenansicht.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tavona;

namespace {

std::string Zahl(const QJsonValue& wert, int dezimalen) {
    return Zahl_formatieren(wert.toDouble(), dezimalen, ',');
}

} // namespace

class MonatsberichtTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    test::TempVerzeichnis cli_ordner;
    std::unique_ptr<test::Serverprozess> server;
    std::unique_ptr<test::Arbeitsplatz> platz;
    // The last complete month of the demo diary.
    int monat = 0, jahr = 0;

    app::TForm1& fenster() { return *platz->fenster; }

    QJsonObject Auswertung_als_Json() {
        const auto lauf =
            test::cli_ausfuehren(server->port(), cli_ordner,
                                 "monat-auswerten --anlage 1 --monat " + std::to_string(monat) +
                                     " --jahr " + std::to_string(jahr) + " --json");
        if (lauf.code != 0)
            qWarning("%s", lauf.fehler.c_str());
        return QJsonDocument::fromJson(QByteArray::fromStdString(lauf.ausgabe)).object();
    }

private slots:
    void initTestCase() {
        const QDate vormonat = QDate::currentDate().addMonths(-1);
        monat = vormonat.month();
        jahr = vormonat.year();
        std::filesystem::create_directories(cli_ordner / "programm");
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
        platz = std::make_unique<test::Arbeitsplatz>(server->port());
        QVERIFY(platz->oeffnen());
    }

    void Bericht_aus_der_Auswahl_wird_gespeichert() {
        const QJsonObject j = Auswertung_als_Json();
        QVERIFY(!j.isEmpty());
        bericht::Aufzeichnung uebersicht(297, 210);
        QElapsedTimer uhr;
        qint64 bis_zur_Uebersicht = -1;
        bool gezeigt = false;

        test::wenn_offen<monat::TFo_Monatsbericht_einstellen>(
            [&](monat::TFo_Monatsbericht_einstellen& d) {
                d.CB_Jahr()->setCurrentIndex(d.CB_Jahr()->findText(QString::number(jahr)));
                d.LB_Monat()->setCurrentRow(monat - 1);
                // The chooser has switched saving on; storing the result asks
                // for a log-on with the right "Monatsprotokoll speichern".
                QVERIFY(d.CB_Speichern()->isChecked());
                test::anmelden_als("BETRIEBSLEITER", "LEITUNG");
                uhr.start();
                d.Bt_Erstellen()->click();
            });
        // The proposed extraneous-water share is confirmed, as the unattended
        // evaluation takes it.
        platz->dialoge.antworten = {true, true, true, true};
        test::wenn_offen<monat::TFo_MoPrt>([&](monat::TFo_MoPrt& f) {
            bis_zur_Uebersicht = uhr.elapsed();
            gezeigt = true;
            QCOMPARE(f.CB_Gruppe()->currentText(), QStringLiteral("Übersicht"));
            QVERIFY(f.Overwrite());
            f.Ansicht()->zeichnen_auf(uebersicht);
            if (qEnvironmentVariableIsSet("TAVONA_MOPRT_AUSGABE"))
                f.grab().save(qEnvironmentVariable("TAVONA_MOPRT_AUSGABE"));
            f.reject();
        });
        test::Eintrag(test::Menue(fenster().Bt_Berichte(), "Berichtsauswahl"),
                      QStringLiteral("Monatsbericht mit Einzelwerten"))
            ->trigger();
        QVERIFY(gezeigt);
        qInfo("Vom Erstellen bis zur gezeichneten Übersicht: %lld ms", bis_zur_Uebersicht);

        // The overview shows the figures of the evaluation.
        const auto f = j["fremdwasser"].toObject();
        for (const std::string& text :
             {"Monatsübersicht für " + Monatsname(monat) + " " + std::to_string(jahr),
              std::to_string(j["tage"].toObject()["trockenwetter"].toInt()),
              Zahl(f["tages_tw_mittel"], 1) + " m³/d", Zahl(j["einwohnerwerte"], 0) + " EW"})
            QVERIFY2(uebersicht.finde(text), text.c_str());

        // The month result went to the server when the window closed.
        auto& verbindung = fenster().verbindung();
        verbindung.daten().R_Text.clear();
        QVERIFY(verbindung.ServerBefehl("RM", "@_ANL1", Datum_kodieren(jahr, monat, 1)));
        QCOMPARE(verbindung.daten().R_Text, std::string("RM"));
        const auto& satz = verbindung.daten().Monatsergebnis;
        const auto e = monat::Monatsergebnis_lesen(std::string_view(satz.data(), satz.size()));
        QVERIFY(e.has_value());
        QCOMPARE(e->TW_Tage, j["tage"].toObject()["trockenwetter"].toInt());
        QCOMPARE(e->Einwohnerwerte, j["einwohnerwerte"].toDouble());
    }

    // Viewing a report without storing it leaves the plant's LIMITS.INI
    // as it was, so nothing goes back to the server on the next plant switch.
    void Ansehen_schreibt_LIMITS_INI_nicht() {
        const auto limits = platz->ordner / "LIMITS.INI";
        const std::string vorher = test::datei_lesen(limits);
        QVERIFY(!vorher.empty());
        bool gezeigt = false;
        test::wenn_offen<monat::TFo_Monatsbericht_einstellen>(
            [&](monat::TFo_Monatsbericht_einstellen& d) {
                d.CB_Jahr()->setCurrentIndex(d.CB_Jahr()->findText(QString::number(jahr)));
                d.LB_Monat()->setCurrentRow(monat - 1);
                if (d.CB_Speichern()->isChecked())
                    d.CB_Speichern()->click();
                d.Bt_Erstellen()->click();
            });
        test::wenn_offen<monat::TFo_MoPrt>([&](monat::TFo_MoPrt& f) {
            gezeigt = true;
            f.Bt_Naechste()->click();
            f.Bt_Statistik()->click();
            f.reject();
        });
        platz->dialoge.antworten = {true, true, true, true};
        test::Eintrag(test::Menue(fenster().Bt_Berichte(), "Berichtsauswahl"),
                      QStringLiteral("Monatsbericht mit Einzelwerten"))
            ->trigger();
        QVERIFY(gezeigt);
        QCOMPARE(test::datei_lesen(limits), vorher);
    }
};

QTEST_MAIN(MonatsberichtTest)
#include "monatsbericht_test.moc"
