/*
 * Shows a modal list of radio entries. The caller fills it with Eintraege_setzen, shows it, and
 * reads Ergebnis afterwards. Each showing clears the previous choice. A click records the index,
 * shows it in the status line for a moment and closes the dialog with accept.
 */
#include "month/ui/berichtsauswahl_fenster.h"

#include "core/ui/delay.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tavona::monat {
namespace {

// Pixels of window height per entry: 3 entries give 50 × 5 = 250, and 8 entries give 400.
constexpr int kZeilenhoehe = 50;
// Time the chosen entry stays readable before the window closes.
constexpr int kAnzeigedauer = 1500;

} // namespace

TFo_Berichtsauswahl::TFo_Berichtsauswahl(QWidget* eltern)
    : QDialog(eltern), box_(new QGroupBox(QStringLiteral(" Auswahl"), this)),
      auswahl_(new QButtonGroup(this)), status_(new QStatusBar(this)) {
    setWindowTitle(QStringLiteral("Bericht oder Auswertung wählen"));
    setModal(true);
    new QVBoxLayout(box_);
    status_->setSizeGripEnabled(false);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(box_, 1);
    spalte->addWidget(status_);
    connect(auswahl_, &QButtonGroup::idClicked, this, &TFo_Berichtsauswahl::AuswahlClick);
}

void TFo_Berichtsauswahl::Eintraege_setzen(const QStringList& eintraege) {
    // Deleted buttons leave the group and the layout by themselves, so a second call replaces the
    // list rather than appending to it. The ids are the positions.
    for (auto* knopf : auswahl_->buttons())
        delete knopf;
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* knopf = new QRadioButton(eintraege[i], box_);
        auswahl_->addButton(knopf, i);
        box_->layout()->addWidget(knopf);
    }
}

// Nothing chosen, the height follows the number of entries (a short list
// gets room for two more).
void TFo_Berichtsauswahl::showEvent(QShowEvent* ereignis) {
    ergebnis_ = -1;
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while clearing.
    auswahl_->setExclusive(false);
    for (auto* knopf : auswahl_->buttons())
        knopf->setChecked(false);
    auswahl_->setExclusive(true);
    const int eintraege = int(auswahl_->buttons().size());
    resize(width(), kZeilenhoehe * (eintraege < 6 ? eintraege + 2 : eintraege));
    status_->clearMessage();
    QDialog::showEvent(ereignis);
}

void TFo_Berichtsauswahl::AuswahlClick(int index) {
    ergebnis_ = index;
    status_->showMessage(QStringLiteral(" Befehl >  ") + auswahl_->button(index)->text() +
                         QStringLiteral("  < wird ausgeführt"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Delay(kAnzeigedauer);
    QApplication::restoreOverrideCursor();
    accept();
}

} // namespace tavona::monat
