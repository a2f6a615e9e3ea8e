#pragma once
// What the two settings windows of the plant and the monthly report share:
// plain-text labels, and the notebook above the row "Speichern und Ende" /
// "Beenden ohne Sichern".

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tavona::monat {

inline QLabel* beschriftung(const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setTextFormat(Qt::PlainText);
    return l;
}

inline void Seiten_und_Knoepfe(QDialog& fenster, QTabWidget* seiten, QPushButton* speichern,
                               QPushButton* beenden) {
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(speichern);
    knoepfe->addWidget(beenden);
    auto* spalte = new QVBoxLayout(&fenster);
    spalte->addWidget(seiten);
    spalte->addLayout(knoepfe);
}

} // namespace tavona::monat
