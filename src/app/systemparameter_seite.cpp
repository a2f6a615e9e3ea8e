/*
 * Shows TAVONA.INI or LIMITS.INI from the program folder as text on one notebook page, and lets
 * TAVONA.INI be edited and written back. The radio buttons choose the file. Ticking "Ändern
 * erlauben" unlocks the editor after darf_aendern agrees, and unticking it saves. Seitenwechsel
 * reloads the file when the page is entered and saves it when the page is left while editing is
 * on. The text is converted from Windows-1252 when loaded and back to Windows-1252 with CR LF when
 * saved.
 */
#include "app/systemparameter_seite.h"

#include "app/anwendung.h"
#include "core/dateien.h"
#include "core/tavona_ini.h"
#include "core/win1252.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavona::app {

Systemparameter_Seite::Systemparameter_Seite(Anwendung& anwendung, QWidget* eltern)
    : QWidget(eltern), a_(anwendung),
      grund_(new QRadioButton(QStringLiteral("Grundeinstellungen"), this)),
      grenz_(new QRadioButton(QStringLiteral("Grenzwerte"), this)), text_(new QPlainTextEdit(this)),
      aendern_(new QCheckBox(QStringLiteral("  Ändern erlauben"), this)),
      warnungen_(new QCheckBox(QStringLiteral("Systemwarnungen ausgeben"), this)),
      zahlen_(new QLabel(this)) {
    auto* wahl = new QGroupBox(QStringLiteral("Datei für"), this);
    auto* wahlReihe = new QVBoxLayout(wahl);
    wahlReihe->addWidget(grund_);
    wahlReihe->addWidget(grenz_);
    grund_->setChecked(true);
    auto* links = new QVBoxLayout;
    links->addWidget(wahl);
    links->addWidget(aendern_);
    links->addWidget(warnungen_);
    links->addWidget(zahlen_);
    links->addStretch();
    auto* reihe = new QHBoxLayout(this);
    reihe->addLayout(links);
    reihe->addWidget(text_, 1);
    text_->setReadOnly(true);
    // An INI line is one key: shown unbroken, with a horizontal scroll bar.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
    // The warnings box starts from the stored setting. The page never writes this setting back;
    // callers read the box through Systemwarnungen.
    warnungen_->setChecked(a_.tavona_ini.lies(tavona_ini::Warnungen));

    connect(grund_, &QRadioButton::clicked, this, [this] { Dateiwahl(grund_); });
    connect(grenz_, &QRadioButton::clicked, this, [this] { Dateiwahl(grenz_); });
    connect(aendern_, &QCheckBox::clicked, this, &Systemparameter_Seite::AendernClick);
}

bool Systemparameter_Seite::Systemwarnungen() const {
    return warnungen_->isChecked();
}

void Systemparameter_Seite::setze_Katalogzahlen(const QString& text) {
    zahlen_->setText(text);
}

// The checked radio button picks the name: grund_ gives TAVONA.INI, anything else gives
// LIMITS.INI.
QString Systemparameter_Seite::gewaehlte_Datei() const {
    const auto pfad = Datei_im_Verzeichnis(a_.sitzung.Programmverzeichnis,
                                           grund_->isChecked() ? "TAVONA.INI" : "LIMITS.INI");
    return QString::fromStdString(pfad.string());
}

void Systemparameter_Seite::laden() {
    QFile datei(gewaehlte_Datei());
    // A missing or unreadable file empties the editor, so no text from the previously chosen file
    // stays on screen.
    if (!datei.open(QIODevice::ReadOnly)) {
        text_->clear();
        a_.dialoge.meldung("Datei  " + gewaehlte_Datei().toStdString() + "  nicht gefunden !");
        return;
    }
    const QByteArray bytes = datei.readAll();
    text_->setPlainText(QString::fromStdString(
        win1252_nach_utf8(std::string_view(bytes.constData(), std::size_t(bytes.size())))));
}

// Written as the settings files are kept: Windows-1252, CR LF.
void Systemparameter_Seite::speichern() {
    QString text = text_->toPlainText();
    // Turning every CR LF into LF first stops existing pairs from becoming CR CR LF in the next
    // replace. For example, "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (!Datei_ersetzen(gewaehlte_Datei().toStdString(), utf8_nach_win1252(text.toStdString())))
        a_.dialoge.meldung("Datei  " + gewaehlte_Datei().toStdString() +
                           "  kann nicht geschrieben werden !");
}

void Systemparameter_Seite::Dateiwahl(QRadioButton* gewaehlt) {
    // Switching files is refused while editing is on. The click has already checked the new
    // button, so the other button is checked again to restore the shown selection.
    if (aendern_->isChecked()) {
        a_.dialoge.meldung("Speichern Sie erst Ihre Änderungen, indem Sie \r\ndie Karteikarte "
                           ">Systemparameter< verlassen.");
        (gewaehlt == grund_ ? grenz_ : grund_)->setChecked(true);
        return;
    }
    // Only TAVONA.INI may be edited: while LIMITS.INI is chosen, the edit check box is disabled.
    aendern_->setEnabled(grund_->isChecked());
    laden();
}

void Systemparameter_Seite::AendernClick(bool an) {
    // Switching editing on asks darf_aendern. A refusal unticks the box, which the click has
    // already ticked, and the editor stays read-only.
    if (an && !darf_aendern()) {
        aendern_->setChecked(false);
        return;
    }
    // Editing locks the file choice so the text cannot be saved into the other file; switching
    // editing off saves the text.
    text_->setReadOnly(!an);
    grund_->setEnabled(!an);
    grenz_->setEnabled(!an);
    if (!an)
        speichern();
}

void Systemparameter_Seite::Seitenwechsel(bool aktiv) {
    // Leaving the page while editing saves through the same path as unticking the box. setChecked
    // emits no clicked signal, so AendernClick is called directly.
    if (sichtbar_ && !aktiv && aendern_->isChecked()) {
        aendern_->setChecked(false);
        AendernClick(false);
    }
    // sichtbar_ holds the previous state, so only the change from hidden to shown reloads the
    // file.
    if (!sichtbar_ && aktiv)
        laden();
    sichtbar_ = aktiv;
}

} // namespace tavona::app
