/*
 * Builds the modal extraneous-water window and runs one pick per call of `waehlen`. It seeds the
 * fields with the given default, fills the read-only table with one row per given line and blocks
 * in `exec`. "Neuen Wert übernehmen" copies the numbers of the current row into the fields through
 * `Zeile_uebernehmen`. "Alten Wert beibehalten", Esc and the frame reject and leave the fields as
 * seeded, so `waehlen` returns either the default or the picked row's values.
 */
#include "month/ui/fremdwasser_fenster.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavona::monat {

TFo_Fremd::TFo_Fremd(QWidget* eltern)
    : QDialog(eltern), tabelle_(new QTableWidget(0, 4, this)),
      uebernehmen_(new QPushButton(QStringLiteral("Neuen Wert übernehmen"), this)),
      beibehalten_(new QPushButton(QStringLiteral("Alten Wert beibehalten"), this)) {
    setWindowTitle(QStringLiteral("Fremdwasserberechnung"));
    setModal(true);
    tabelle_->setHorizontalHeaderLabels({QStringLiteral("Tag"), QStringLiteral("Datum"),
                                         QStringLiteral("Wert [l/s]"),
                                         QStringLiteral("Zulauf [m³/d]")});
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(uebernehmen_);
    knoepfe->addWidget(beibehalten_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(
        QStringLiteral("Bitte wählen Sie den minimalen TW-Zulauf zur Fremdwasserberechnung :"),
        this));
    spalte->addWidget(tabelle_, 1);
    spalte->addWidget(new QLabel(QStringLiteral("* = kein Werktag"), this));
    spalte->addLayout(knoepfe);
    resize(480, 360);

    // Enter in the window takes the current row, so taking the new value is the default answer.
    uebernehmen_->setDefault(true);
    connect(uebernehmen_, &QPushButton::clicked, this, &TFo_Fremd::UebernehmenClick);
    connect(beibehalten_, &QPushButton::clicked, this, &QDialog::reject);
}

Minimumkandidat TFo_Fremd::waehlen(const std::vector<Fremdwasserzeile>& zeilen,
                                   const Minimumkandidat& vorgabe) {
    // The fields are seeded before `exec` because a rejected window never touches them, and they
    // are returned unchanged.
    felder_ = vorgabe;
    Zeilen_zeigen(zeilen);
    exec();
    return felder_;
}

void TFo_Fremd::Zeilen_zeigen(const std::vector<Fremdwasserzeile>& zeilen) {
    // The rows are kept because `UebernehmenClick` maps the table's current row back to its data
    // by index; table row r and `zeilen_[r]` are the same line.
    zeilen_ = zeilen;
    tabelle_->setRowCount(int(zeilen.size()));
    for (int r = 0; r < int(zeilen.size()); ++r) {
        const auto& z = zeilen[std::size_t(r)];
        const std::string texte[] = {z.Tag, z.Datum, z.Wert, z.Zulauf};
        for (int s = 0; s < 4; ++s) {
            auto* feld = new QTableWidgetItem(QString::fromStdString(texte[s]));
            if (s >= 2) // the numbers
                feld->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabelle_->setItem(r, s, feld);
        }
    }
    // As in a grid, some row is always the current one.
    if (!zeilen.empty())
        tabelle_->selectRow(0);
}

// Takes the numbers of the selected row; a row that cannot be read leaves
// the fields as they were.
void TFo_Fremd::UebernehmenClick() {
    // With an empty table `currentRow` is -1, so the range check skips the copy and the fields
    // keep their seed while the window still closes accepted.
    const int zeile = tabelle_->currentRow();
    if (zeile >= 0 && zeile < int(zeilen_.size()))
        felder_ = Zeile_uebernehmen(zeilen_[std::size_t(zeile)], felder_);
    accept();
}

} // namespace tavona::monat
