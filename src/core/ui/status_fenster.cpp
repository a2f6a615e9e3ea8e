/*
 * Shows one framed label in a borderless, always-on-top dialog, refits the dialog to each new text
 * and tracks through show, hide and close events whether it is visible.
 */
#include "core/ui/status_fenster.h"

#include "core/ui/programmschrift.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace tavona {

TFo_Msg::TFo_Msg(Einstellungsdatei& tavona_ini, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ini_(tavona_ini), label_(new QLabel(QStringLiteral("Hier passiert's"), this)) {
    setWindowTitle(QStringLiteral("Statusmeldung"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setMargin(16);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    label_->setFrameStyle(QFrame::Box | QFrame::Raised);
}

void TFo_Msg::setze_Text(const QString& text) {
    label_->setText(text);
    adjustSize();
}

QString TFo_Msg::text() const {
    return label_->text();
}

void TFo_Msg::showEvent(QShowEvent* ereignis) {
    sichtbar_ = true;
    // The font is read from the settings on every showing, so a changed program font reaches the
    // next one.
    label_->setFont(Programmschrift(ini_, font()));
    adjustSize();
    // Centring comes after adjustSize so it uses the final size.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
    QDialog::showEvent(ereignis);
}

void TFo_Msg::closeEvent(QCloseEvent* ereignis) {
    // Both close and hide clear the flag.
    sichtbar_ = false;
    QDialog::closeEvent(ereignis);
}

void TFo_Msg::hideEvent(QHideEvent* ereignis) {
    sichtbar_ = false;
    QDialog::hideEvent(ereignis);
}

} // namespace tavona
