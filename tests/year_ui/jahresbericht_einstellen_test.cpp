// The annual report dialog: the years of the diary, the options kept for the
// program run, the check of the moving-minimum method and the designer box.

#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "year/ui/jahresbericht_einstellen_fenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace tavona;
using namespace tavona::jahr;

namespace {

// Compared exactly with the shown texts, including the CR LF inside.
const std::string kQsFehlt = "Geschätzte Jahresschmutzwassermenge Qs muss noch eingestellt "
                             "werden !\r\nMethode nach gleit. Minimum kann nicht durchgeführt "
                             "werden.";

// The diary runs from 15 March of `von` to 1 February of `bis`, and the dialog offers every year
// from `von` to `bis`.
net::MyDataInfo Fenster(int von, int bis) {
    net::MyDataInfo f;
    f.MinDatum = Datum_kodieren(von, 3, 15);
    f.MaxDatum = Datum_kodieren(bis, 2, 1);
    return f;
}

// Each case gets a fresh folder, settings file, scripted dialogs and option set. `e` outlives the
// dialogs built from kontext(), so its values after a dialog show what was stored and what the
// next dialog starts from.
struct Platz {
    test::TempVerzeichnis ordner;
    Einstellungsdatei limits{ordner / "LIMITS.INI"};
    test::SkriptDialoge dialoge;
    Jahreseinstellungen e;

    // `sichtbar` and `erlaubt` set the designer box's visibility and enabled state.
    Jahreseinstellungskontext kontext(int von, int bis, bool sichtbar = false,
                                      bool erlaubt = false) {
        return {e, Fenster(von, bis), limits, dialoge, sichtbar, erlaubt};
    }
};

} // namespace

class JahresberichtEinstellenTest : public QObject {
    Q_OBJECT
private slots:
    // One radio button per diary year, none chosen; the group's height
    // grows by 30 for each full row of three years beyond the first.
    void jahreUndHoehe() {
        struct Fall {
            int von, bis, hoehe;
        };
        // Three years fill one row, giving 50. Four years, 2021 to 2024, start a second row: 50 +
        // 30 = 80. Ten years, 2016 to 2025, need three rows beyond the first: 50 + 90 = 140.
        for (const Fall f : {Fall{2024, 2024, 50}, Fall{2022, 2024, 50}, Fall{2021, 2024, 80},
                             Fall{2016, 2025, 140}}) {
            Platz p;
            p.e.Jahr = 2020;
            TFo_Jahresbericht_einstellen d(p.kontext(f.von, f.bis));
            d.show();
            QCOMPARE(d.windowTitle(), QStringLiteral("  Jahresbericht einstellen"));
            QCOMPARE(d.RG_Jahr()->title(), QStringLiteral(" Jahr "));
            const auto knoepfe = d.Jahre()->buttons();
            QCOMPARE(int(knoepfe.size()), f.bis - f.von + 1);
            QCOMPARE(knoepfe.front()->text(), QString::number(f.von));
            QCOMPARE(knoepfe.back()->text(), QString::number(f.bis));
            QVERIFY(d.Jahre()->checkedButton() == nullptr);
            // Opening the dialog resets the year to -1, although it was 2020 before.
            QCOMPARE(p.e.Jahr, -1);
            QCOMPARE(d.RG_Jahr()->height(), f.hoehe);
            QVERIFY(d.height() >= f.hoehe);
            d.reject();
        }
    }

    // "Erstellen" without a year chosen means no report; "Abbrechen" too,
    // whatever was chosen. The options stay for the next run.
    void erstellenUndAbbrechen() {
        Platz p;
        p.limits.schreibe(limits_ini::Schmutzwassermenge, "900000");
        {
            TFo_Jahresbericht_einstellen d(p.kontext(2020, 2024));
            d.show();
            QVERIFY(d.CB_Fehlende()->isChecked()); // preset on
            // With no year chosen, Erstellen still closes the dialog and leaves the year at -1.
            d.Bt_Erstellen()->click();
            QCOMPARE(p.e.Jahr, -1);
            QVERIFY(!d.isVisible());
        }
        {
            TFo_Jahresbericht_einstellen d(p.kontext(2020, 2024));
            d.show();
            d.Jahre()->button(2023)->click();
            // Each click toggles its box, so the preset-on Fehlende box ends off and the other
            // four end on.
            for (auto* k : {d.CB_Aktualisieren(), d.CB_Monatsmittel(), d.CB_Fehlende(),
                            d.CB_Gleitend(), d.CB_Kompatibel()})
                k->click();
            d.Bt_Erstellen()->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(p.e.Jahr, 2023);
        QVERIFY(p.e.Aktualisieren && p.e.Monatsmittel_mit_Null && p.e.Gleitendes_Minimum &&
                p.e.Kompatibilitaet);
        QVERIFY(!p.e.Fehlende_Monatsberichte_ignorieren);
        // A Qs of 900000 is set, so turning the moving minimum on raises no message.
        QVERIFY(p.dialoge.texte.empty());

        // A new dialog on the same options shows the stored choices, and Abbrechen after choosing
        // 2021 puts the year back to -1.
        TFo_Jahresbericht_einstellen d(p.kontext(2020, 2024));
        d.show();
        QVERIFY(d.CB_Aktualisieren()->isChecked() && d.CB_Gleitend()->isChecked());
        QVERIFY(!d.CB_Fehlende()->isChecked());
        d.Jahre()->button(2021)->click();
        d.Bt_Abbrechen()->click();
        QCOMPARE(p.e.Jahr, -1);
    }

    // The moving-minimum method needs an estimated annual wastewater volume.
    void gleitendesMinimumBrauchtQs() {
        // Only the positive value 1 counts as set. 0, a negative value and text that is no number
        // each turn the method off with the message, while the chosen year still stands.
        for (const char* qs : {"0", "-5", "abc", "1"}) {
            Platz p;
            p.limits.schreibe(limits_ini::Schmutzwassermenge, qs);
            p.e.Gleitendes_Minimum = true; // as the report with month values sets it
            TFo_Jahresbericht_einstellen d(p.kontext(2020, 2024));
            d.show();
            QVERIFY(d.CB_Gleitend()->isChecked() && d.CB_Gleitend()->isEnabled());
            d.Jahre()->button(2022)->click();
            d.Bt_Erstellen()->click();
            const bool fehlt = std::string(qs) != "1";
            QCOMPARE(p.e.Gleitendes_Minimum, !fehlt);
            QCOMPARE(p.dialoge.texte,
                     fehlt ? std::vector<std::string>{kQsFehlt} : std::vector<std::string>{});
            QCOMPARE(p.e.Jahr, 2022);
        }
    }

    // The designer box belongs to the template forms and needs the design right.
    void designer() {
        struct Fall {
            bool sichtbar, erlaubt;
        };
        // The three cases separate visibility from the right: shown but disabled, hidden but
        // enabled, and both.
        for (const Fall f : {Fall{false, true}, Fall{true, false}, Fall{true, true}}) {
            Platz p;
            TFo_Jahresbericht_einstellen d(p.kontext(2020, 2024, f.sichtbar, f.erlaubt));
            d.show();
            QCOMPARE(d.CB_Designer()->isVisible(), f.sichtbar);
            QCOMPARE(d.CB_Designer()->isEnabled(), f.erlaubt);
            QCOMPARE(d.CB_Designer()->toolTip(), QStringLiteral("Nur für Spezialisten !"));
            d.reject();
        }
    }
};

QTEST_MAIN(JahresberichtEinstellenTest)
#include "jahresbericht_einstellen_test.moc"
