/*
 * Asks for a date through a calendar steered by year and month spin boxes and, optionally, for a
 * count of days. OK turns the selected calendar day into a day count with Datum_kodieren and
 * stores the count; cancelling or closing sets the count to 0, which callers read as no run.
 */
#include "report/ui/startdatum_dialog.h"

#include "core/kalender.h"

#include <QCalendarWidget>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace tavona::bericht {

TFo_SDat::TFo_SDat(double datum, bool mit_Anzahl, QWidget* eltern)
    : QDialog(eltern), datum_(datum) {
    setWindowTitle(QStringLiteral("Startdatum eingeben"));
    const tavona::Datum d = Datum_dekodieren(datum);
    auto* layout = new QFormLayout(this);
    jahr_ = new QSpinBox(this);
    jahr_->setRange(1900, 2200);
    jahr_->setValue(d.jahr);
    monat_ = new QSpinBox(this);
    monat_->setRange(1, 12);
    monat_->setValue(d.monat);
    kalender_ = new QCalendarWidget(this);
    kalender_->setSelectedDate(QDate(d.jahr, d.monat, d.tag));
    layout->addRow(QStringLiteral("Jahr"), jahr_);
    layout->addRow(QStringLiteral("Monat"), monat_);
    layout->addRow(QStringLiteral("Vom :"), kalender_);
    tage_ = new QSpinBox(this);
    tage_->setRange(0, 31);
    // The count box exists even when hidden, so without mit_Anzahl Anzahl() returns its value 1
    // after OK.
    tage_->setValue(1);
    if (mit_Anzahl) {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(tage_);
        zeile->addWidget(new QLabel(QStringLiteral("Tag(e)"), this));
        layout->addRow(QStringLiteral("Drucke für"), zeile);
    } else {
        tage_->hide();
    }
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    abbruch_ = new QPushButton(QStringLiteral("Abbruch"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(abbruch_);
    layout->addRow(knoepfe);

    // Changing year or month moves the calendar selection there, keeping the day unless the new
    // month is shorter.
    connect(jahr_, &QSpinBox::valueChanged, this, &TFo_SDat::Seite_zeigen);
    connect(monat_, &QSpinBox::valueChanged, this, &TFo_SDat::Seite_zeigen);
    connect(ok_, &QPushButton::clicked, this, [this] {
        const QDate t = kalender_->selectedDate();
        datum_ = Datum_kodieren(t.year(), t.month(), t.day());
        // A count of 0 can be entered too, and callers then treat the run as cancelled.
        anzahl_ = tage_->value();
        accept();
    });
    connect(abbruch_, &QPushButton::clicked, this, &QDialog::reject);
    // Closing the window or Escape cancels like "Abbruch": nothing is printed.
    connect(this, &QDialog::rejected, this, [this] { anzahl_ = 0; });
}

void TFo_SDat::Seite_zeigen() {
    const QDate gewaehlt = kalender_->selectedDate();
    const QDate erster(jahr_->value(), monat_->value(), 1);
    // For example 31 March with the month set to 2 in 2024 gives 29 February 2024.
    kalender_->setSelectedDate(
        QDate(erster.year(), erster.month(), std::min(gewaehlt.day(), erster.daysInMonth())));
}

} // namespace tavona::bericht
