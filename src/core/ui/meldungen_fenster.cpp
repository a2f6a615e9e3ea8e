/*
 * Shows the log's lines in a read-only text area and registers itself as the log's display, so new
 * lines arrive through zeile_angefuegt and a clear through geleert; the destructor unregisters the
 * window before saving the log.
 */
#include "core/ui/meldungen_fenster.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavona {

TFo_Meldungen::TFo_Meldungen(Protokoll& protokoll, QWidget* eltern)
    : QDialog(eltern), protokoll_(protokoll), memF_(new QPlainTextEdit(this)),
      loeschen_(new QPushButton(QStringLiteral("Löschen"), this)),
      zurueck_(new QPushButton(QStringLiteral("Zurück"), this)) {
    setWindowTitle(QStringLiteral("Meldungen"));
    setModal(false);
    memF_->setReadOnly(true);
    memF_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memF_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memF_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(loeschen_);
    knoepfe->addStretch();
    knoepfe->addWidget(zurueck_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memF_);
    layout->addLayout(knoepfe);
    resize(640, 420);

    connect(loeschen_, &QPushButton::clicked, this, [this] { Bt_LoeschenClick(); });
    connect(zurueck_, &QPushButton::clicked, this, &QWidget::hide);

    // Lines logged before the window existed are copied in first, then the window registers, so no
    // line is shown twice.
    for (const auto& zeile : protokoll_.zeilen())
        zeile_angefuegt(zeile);
    protokoll_.setze_Anzeige(this);
}

TFo_Meldungen::~TFo_Meldungen() {
    // Unregistering first means the log holds no pointer to this window while it is torn down.
    protokoll_.setze_Anzeige(nullptr);
    protokoll_.Meldungen_speichern();
}

void TFo_Meldungen::zeile_angefuegt(const std::string& zeile) {
    memF_->appendPlainText(QString::fromStdString(zeile));
}

void TFo_Meldungen::geleert() {
    memF_->clear();
}

// Löschen only hands over to Meldungen_speichern; the text area is emptied only when the log calls
// geleert.
void TFo_Meldungen::Bt_LoeschenClick() {
    protokoll_.Meldungen_speichern();
}

} // namespace tavona
