/*
 * A small dialog showing the program name in larger bold type, the version and a plain-text label,
 * closed by OK or by a single-shot timer. It serves two uses. zeigen fills in the lines and starts
 * the ten-second timer. Start_zeigen paints the splash at once, and Start_beenden then arms the
 * timer and watches the main window for activation. When the dialog finishes, the timer stops, the
 * filter is removed and the watched window is cleared, so the next use starts clean.
 */
#include "app/info_fenster.h"

#include "app/programmversion.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavona::app {

Info_Fenster::Info_Fenster(QWidget* eltern) : QDialog(eltern), text_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Information"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(20, 16, 20, 12);
    spalte->setSpacing(8);
    auto* name = new QLabel(QString::fromUtf8(kProgrammname), this);
    QFont gross = name->font();
    // The name is set 4 points larger than the default font.
    gross.setPointSize(gross.pointSize() + 4);
    gross.setBold(true);
    name->setFont(gross);
    spalte->addWidget(name);
    spalte->addWidget(new QLabel(QString::fromUtf8(kVersion), this));
    // Plain text, so markup in the supplied lines is not interpreted.
    text_->setTextFormat(Qt::PlainText);
    spalte->addWidget(text_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    spalte->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    schliessen_.setSingleShot(true);
    connect(&schliessen_, &QTimer::timeout, this, &QDialog::accept);
    // finished follows every accept, whether from OK, the timer or the event filter.
    connect(this, &QDialog::finished, this, [this] {
        schliessen_.stop();
        if (hauptfenster_)
            hauptfenster_->removeEventFilter(this);
        hauptfenster_ = nullptr;
    });
}

void Info_Fenster::zeigen(const QStringList& zeilen) {
    // While already open, the window only comes to the front; the running timer is not restarted.
    if (isVisible()) {
        raise();
        return;
    }
    text_->setText(zeilen.join(QLatin1Char('\n')));
    show();
    schliessen_.start(kAnzeigedauer);
}

void Info_Fenster::Start_zeigen() {
    text_->setText(QStringLiteral("Das Betriebstagebuch wird gestartet ..."));
    show();
    // The start-up that follows keeps the event loop busy: paint now.
    QApplication::processEvents();
    // repaint paints immediately rather than waiting for the event loop.
    repaint();
}

void Info_Fenster::Start_beenden(QWidget* hauptfenster, int millisekunden) {
    // If the splash has already closed, no filter or timer is set up.
    if (!isVisible())
        return;
    hauptfenster_ = hauptfenster;
    hauptfenster->installEventFilter(this);
    schliessen_.start(millisekunden);
}

bool Info_Fenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    // When the main window becomes active, the dialog closes. The event is still passed on to
    // QDialog::eventFilter, so the main window receives it.
    if (objekt == hauptfenster_ && ereignis->type() == QEvent::WindowActivate)
        accept();
    return QDialog::eventFilter(objekt, ereignis);
}

} // namespace tavona::app
