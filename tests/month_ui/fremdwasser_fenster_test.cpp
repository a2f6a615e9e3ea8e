// `TFo_Fremd` offscreen: the rows of the dry-weather days, taking a row's
// values over, keeping the preset, and a row whose numbers cannot be read.

#include "month/ui/fremdwasser_fenster.h"

#include "gemeinsam/modal.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace tavona;
using namespace tavona::monat;

namespace {

// Three dry-weather days as text rows in German number format; a row's value and inflow are read
// from the third and fourth columns, and the day from the date, so row 1 gives 20.0, 3456.0 and
// day 7.
const std::vector<Fremdwasserzeile> kZeilen = {
    {"Mo", "5.2.2024", "22,00", "3000,00"},
    {"Mi", "7.2.2024", "20,00", "3456,00"},
    {"Sa *", "10.2.2024", "18,00", "2800,00"},
};

// The preset that the window falls back on; each test compares against it to show that a closing
// path kept it unchanged.
Minimumkandidat Vorgabe() {
    Minimumkandidat k;
    k.pruefen(20.0, 3100.0, 6);
    return k;
}

} // namespace

class FremdwasserFensterTest : public QObject {
    Q_OBJECT

private slots:
    void ZeigtDieTrockenwettertage() {
        TFo_Fremd fenster;
        // The callback is registered before `waehlen` opens the window, so the checks and the
        // closing click run while the window is shown.
        test::wenn_offen<TFo_Fremd>([](TFo_Fremd& f) {
            QCOMPARE(f.windowTitle(), QString("Fremdwasserberechnung"));
            auto* t = f.Gr_Fremd();
            QCOMPARE(t->rowCount(), 3);
            const QStringList kopf = {"Tag", "Datum", "Wert [l/s]", "Zulauf [m³/d]"};
            for (int s = 0; s < 4; ++s)
                QCOMPARE(t->horizontalHeaderItem(s)->text(), kopf[s]);
            QCOMPARE(t->item(2, 0)->text(), QString("Sa *"));
            QCOMPARE(t->item(1, 3)->text(), QString("3456,00"));
            QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectRows);
            // "Beibehalten" closes the window without taking a row, so `waehlen` hands the preset
            // back.
            f.Bt_Beibehalten()->click();
        });
        QCOMPARE(fenster.waehlen(kZeilen, Vorgabe()), Vorgabe());
    }

    void NeuerWertAusDerGewaehltenZeile() {
        TFo_Fremd fenster;
        test::wenn_offen<TFo_Fremd>([](TFo_Fremd& f) {
            // The whole row is selected, and "Übernehmen" reads "20,00" as 20.0, "3456,00" as
            // 3456.0 and takes day 7 from "7.2.2024".
            f.Gr_Fremd()->selectRow(1);
            f.Bt_Uebernehmen()->click();
        });
        const Minimumkandidat k = fenster.waehlen(kZeilen, Vorgabe());
        QCOMPARE(k.Min, 20.0);
        QCOMPARE(k.GeZuBeiMin, 3456.0);
        QCOMPARE(k.Tag, 7);

        // Opened again, the window shows the new rows and starts from the new preset.
        test::wenn_offen<TFo_Fremd>([](TFo_Fremd& f) {
            QCOMPARE(f.Gr_Fremd()->rowCount(), 1);
            f.Bt_Uebernehmen()->click();
        });
        // The previous result is passed in as the preset with only the third row; "18,00" and
        // "10.2.2024" give Min 18.0 and Tag 10.
        const Minimumkandidat zweiter = fenster.waehlen({kZeilen[2]}, k);
        QCOMPARE(zweiter.Min, 18.0);
        QCOMPARE(zweiter.Tag, 10);
    }

    void EscUndUnlesbareZeileLassenDieVorgabe() {
        TFo_Fremd fenster;
        // Escape closes the window like "Beibehalten".
        test::wenn_offen<TFo_Fremd>([](TFo_Fremd& f) { QTest::keyClick(&f, Qt::Key_Escape); });
        QCOMPARE(fenster.waehlen(kZeilen, Vorgabe()), Vorgabe());

        test::wenn_offen<TFo_Fremd>([](TFo_Fremd& f) { f.Bt_Uebernehmen()->click(); });
        // "zwanzig" cannot be read as a number, so taking the row over changes nothing.
        QCOMPARE(fenster.waehlen({{"Mo", "5.2.2024", "zwanzig", "3000,00"}}, Vorgabe()), Vorgabe());

        // Without any row "Neuen Wert übernehmen" only closes.
        test::wenn_offen<TFo_Fremd>([](TFo_Fremd& f) { f.Bt_Uebernehmen()->click(); });
        QCOMPARE(fenster.waehlen({}, Vorgabe()), Vorgabe());
    }
};

QTEST_MAIN(FremdwasserFensterTest)
#include "fremdwasser_fenster_test.moc"
