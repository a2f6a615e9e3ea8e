#include "app/info_fenster.h"

#include "app/programmversion.h"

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
    gross.setPointSize(gross.pointSize() + 4);
    gross.setBold(true);
    name->setFont(gross);
    spalte->addWidget(name);
    spalte->addWidget(new QLabel(QString::fromUtf8(kVersion), this));
    text_->setTextFormat(Qt::PlainText);
    spalte->addWidget(text_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    spalte->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    schliessen_.setSingleShot(true);
    schliessen_.setInterval(kAnzeigedauer);
    connect(&schliessen_, &QTimer::timeout, this, &QDialog::accept);
    connect(this, &QDialog::finished, &schliessen_, &QTimer::stop);
}

void Info_Fenster::zeigen(const QStringList& zeilen) {
    if (isVisible()) {
        raise();
        return;
    }
    text_->setText(zeilen.join(QLatin1Char('\n')));
    show();
    schliessen_.start();
}

} // namespace tavona::app
