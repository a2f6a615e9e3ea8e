/*
 * Lets the user pick the report printer from a list and stores the choice in the settings file
 * both by list position and by name. The dialog fills its list only when shown, matches the stored
 * choice with Drucker_finden, and on OK writes number and name back and applies them with
 * Drucker_einstellen. Drucker_waehlen runs this dialog modally and then opens the system print
 * set-up on a printer prepared by Drucker_vorbereiten.
 */
#include "report/ui/drucker_dialog.h"

#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/tavona_ini.h"
#include "report/druckerwahl.h"
#include "report/qt/drucker.h"

#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavona::bericht {

TFo_Drucker::TFo_Drucker(Einstellungsdatei& tavona_ini, Dialoge& dialoge, QStringList drucker,
                         QString standard, QWidget* eltern)
    : QDialog(eltern), ini_(tavona_ini), dialoge_(dialoge), drucker_(std::move(drucker)),
      standard_(std::move(standard)) {
    setWindowTitle(QStringLiteral(" Drucker auswählen"));
    auto* layout = new QVBoxLayout(this);
    liste_ = new QListWidget(this);
    standard_label_ = new QLabel(QStringLiteral("Kein Drucker angeschlossen"), this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    layout->addWidget(liste_);
    layout->addWidget(standard_label_);
    layout->addWidget(ok_);
    // Tracks the user's selection; a row of -1, as after clearing the list, keeps the last choice.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0) {
            nr_ = zeile;
            name_ = liste_->item(zeile)->text();
        }
    });
    connect(ok_, &QPushButton::clicked, this, &TFo_Drucker::OK);
}

TFo_Drucker::TFo_Drucker(Einstellungsdatei& tavona_ini, Dialoge& dialoge, QWidget* eltern)
    : TFo_Drucker(tavona_ini, dialoge, Installierte_Drucker(), Standarddrucker(), eltern) {}

void TFo_Drucker::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Signals stay blocked while the list is refilled, so clear and setCurrentRow cannot overwrite
    // nr_ and name_ through the row handler.
    liste_->blockSignals(true);
    liste_->clear();
    liste_->addItems(drucker_);
    std::vector<std::string> namen;
    for (const QString& d : drucker_) {
        namen.push_back(d.toStdString());
    }
    // The stored number and name are matched against the shown printers; a negative result leaves
    // no row selected.
    nr_ = Drucker_finden(namen, int(ini_.lies(tavona_ini::Drucker)),
                         ini_.lies(tavona_ini::Druckername));
    if (nr_ >= 0) {
        liste_->setCurrentRow(nr_);
        name_ = drucker_.at(nr_);
    }
    liste_->blockSignals(false);
    if (!standard_.isEmpty()) {
        standard_label_->setText(QStringLiteral("Standard : ") + standard_);
    }
    if (drucker_.isEmpty()) {
        dialoge_.meldung("Es ist kein Drucker vorhanden !");
        // -2 means nothing may be stored; OK then only closes the dialog.
        nr_ = -2;
    }
}

void TFo_Drucker::OK() {
    if (liste_->currentRow() >= 0 && ist_Fax(name_.toStdString())) {
        dialoge_.meldung("Das Fax ist als Drucker nicht zugelassen !");
        nr_ = -2;
    } else if (nr_ >= -1) {
        ini_.schreibe(tavona_ini::Drucker, nr_);
        ini_.schreibe(tavona_ini::Druckername, name_.toStdString());
        if (!Drucker_einstellen(nr_, name_, drucker_)) {
            dialoge_.meldung("Fehler ! Sektion \"[Programm] Drucker\" in TAVONA.INI überprüfen.");
        }
    }
    accept();
}

void Drucker_waehlen(Einstellungsdatei& tavona_ini, Dialoge& dialoge, QWidget* eltern,
                     const QStringList& drucker) {
    if (drucker.isEmpty()) {
        dialoge.meldung("Es ist kein Drucker vorhanden !");
        return;
    }
    TFo_Drucker wahl(tavona_ini, dialoge, drucker, Standarddrucker(), eltern);
    wahl.exec();
    // The set-up dialog follows the choice in every case, also when the choice was closed without
    // OK.
    QPrinter einrichten;
    Drucker_vorbereiten(einrichten);
    QPrintDialog(&einrichten, eltern).exec();
}

void Drucker_waehlen(Einstellungsdatei& tavona_ini, Dialoge& dialoge, QWidget* eltern) {
    Drucker_waehlen(tavona_ini, dialoge, eltern, Installierte_Drucker());
}

} // namespace tavona::bericht
