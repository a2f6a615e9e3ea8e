/*
 * Shows a modal dialog for picking a period, with a "from" panel and a "to" panel, each holding a
 * year box, a month list and a calendar. Every user change goes to the selection object wahl_,
 * which applies its rules; zeigen then redraws both panels from wahl_'s current choice.
 * "Ausgewählt" takes only a period that Zeitraum_gueltig approves and stores it in zeitraum_,
 * while cancelling sets abbruch_. Each time the dialog is shown, both years are reset to the year
 * of the working date.
 */
#include "core/ui/datum_fenster.h"

#include "core/dialoge.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tavona::statistik {
namespace {

QDate qdatum(const Datum& d) {
    return QDate(d.jahr, d.monat, d.tag);
}

Datum datum(const QDate& d) {
    return {d.year(), d.month(), d.day()};
}

void Panel_zeigen(const Datum& d, QSpinBox* jahr, QComboBox* monat, QCalendarWidget* kalender) {
    // The blockers keep these programmatic updates from emitting the widgets' signals. Otherwise
    // the signals would call wahl_'s setters again and re-enter zeigen.
    const QSignalBlocker a(jahr), b(monat), c(kalender);
    jahr->setValue(d.jahr);
    // Month 1..12 maps to combo index 0..11.
    monat->setCurrentIndex(d.monat - 1);
    kalender->setSelectedDate(qdatum(d));
}

} // namespace

TFo_Datum::TFo_Datum(double MinDatum, double MaxDatum, double arbeitsdatum, Dialoge& dialoge,
                     QWidget* eltern)
    : QDialog(eltern), dialoge_(dialoge), arbeitsdatum_(arbeitsdatum),
      wahl_(MinDatum, MaxDatum, Datum_dekodieren(arbeitsdatum).jahr) {
    setWindowTitle(QStringLiteral("Zeitraum auswählen"));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout;
    panels->addWidget(Panel_bauen(QStringLiteral("Von :"), startJahr_, startMonat_, startDatum_));
    panels->addWidget(Panel_bauen(QStringLiteral("Bis :"), endeJahr_, endeMonat_, endeDatum_));
    spalte->addLayout(panels);
    auto* knoepfe = new QHBoxLayout;
    ausgewaehlt_ = new QPushButton(QStringLiteral("Ausgewählt"), this);
    abbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    ausgewaehlt_->setDefault(true);
    knoepfe->addStretch();
    knoepfe->addWidget(ausgewaehlt_);
    knoepfe->addWidget(abbrechen_);
    spalte->addLayout(knoepfe);
    verbinden();
    zeigen();
}

QGroupBox* TFo_Datum::Panel_bauen(const QString& titel, QSpinBox*& jahr, QComboBox*& monat,
                                  QCalendarWidget*& kalender) {
    auto* panel = new QGroupBox(titel, this);
    auto* spalte = new QVBoxLayout(panel);
    auto* zeile = new QHBoxLayout;
    jahr = new QSpinBox(panel);
    // QSpinBox clamps values to this range, so years outside 1990..2050 can be neither entered nor
    // shown.
    jahr->setRange(1990, 2050);
    monat = new QComboBox(panel);
    for (int m = 1; m <= 12; ++m)
        monat->addItem(QString::fromStdString(Monatsname(m)));
    zeile->addWidget(jahr);
    zeile->addWidget(monat, 1);
    spalte->addLayout(zeile);
    kalender = new QCalendarWidget(panel);
    kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    kalender->setFirstDayOfWeek(Qt::Monday);
    kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    spalte->addWidget(kalender);
    return panel;
}

void TFo_Datum::verbinden() {
    // nach wraps each setter so that the panels are redrawn after wahl_ has taken the new value.
    // The panels then show whatever wahl_ made of the input, not the raw widget state.
    auto nach = [this](auto regel) {
        return [this, regel](auto wert) {
            regel(wert);
            zeigen();
        };
    };
    connect(startJahr_, &QSpinBox::valueChanged, this,
            nach([this](int j) { wahl_.Startjahr_setzen(j); }));
    connect(endeJahr_, &QSpinBox::valueChanged, this,
            nach([this](int j) { wahl_.Endejahr_setzen(j); }));
    // currentIndexChanged delivers 0..11, hence the +1.
    connect(startMonat_, &QComboBox::currentIndexChanged, this,
            nach([this](int i) { wahl_.Startmonat_setzen(i + 1); }));
    connect(endeMonat_, &QComboBox::currentIndexChanged, this,
            nach([this](int i) { wahl_.Endemonat_setzen(i + 1); }));
    // Only a click on a day sets that end of the period; turning the calendar's page changes
    // nothing.
    connect(startDatum_, &QCalendarWidget::clicked, this,
            nach([this](QDate d) { wahl_.Starttag_setzen(datum(d)); }));
    connect(endeDatum_, &QCalendarWidget::clicked, this,
            nach([this](QDate d) { wahl_.Endetag_setzen(datum(d)); }));
    connect(ausgewaehlt_, &QPushButton::clicked, this, &TFo_Datum::AusgewaehltClick);
    connect(abbrechen_, &QPushButton::clicked, this, &TFo_Datum::reject);
}

void TFo_Datum::zeigen() {
    const auto& a = wahl_.Auswahl();
    Panel_zeigen(a.Von, startJahr_, startMonat_, startDatum_);
    Panel_zeigen(a.Bis, endeJahr_, endeMonat_, endeDatum_);
}

void TFo_Datum::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // The years are reset on every show, not only at construction, so a reopened dialog does not
    // keep the years chosen last time.
    const int jahr = Datum_dekodieren(arbeitsdatum_).jahr;
    wahl_.Startjahr_setzen(jahr);
    wahl_.Endejahr_setzen(jahr);
    abbruch_ = false;
    zeigen();
}

void TFo_Datum::AusgewaehltClick() {
    abbruch_ = false;
    // An invalid period shows the message and leaves the dialog open with zeitraum_ unchanged.
    if (!Zeitraum_gueltig(wahl_.Auswahl())) {
        dialoge_.meldung(kZeitraumFalsch);
        return;
    }
    zeitraum_ = wahl_.Auswahl();
    accept();
}

void TFo_Datum::reject() {
    // abbruch_ is set before closing, so closing the dialog through reject, for example with
    // Escape, also counts as a cancel.
    abbruch_ = true;
    QDialog::reject();
}

} // namespace tavona::statistik
