/*
 * Implements Dialoge with modal QMessageBox and QInputDialog calls over the stored parent, titled
 * with the application's display name. Both questions go through one helper that relabels the
 * standard buttons and returns the pressed one.
 */
#include "core/ui/qt_dialoge.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tavona {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Falls back to "TAVONA" while no display name is set.
QString titel() {
    return QApplication::applicationDisplayName().isEmpty()
               ? QStringLiteral("TAVONA")
               : QApplication::applicationDisplayName();
}

// German captions whatever translations the system has.
QMessageBox::StandardButton fragen(QWidget* eltern, const std::string& text,
                                   QMessageBox::StandardButtons knoepfe) {
    QMessageBox box(QMessageBox::Question, titel(), q(text), knoepfe, eltern);
    if (auto* k = box.button(QMessageBox::Yes))
        k->setText(QStringLiteral("Ja"));
    if (auto* k = box.button(QMessageBox::No))
        k->setText(QStringLiteral("Nein"));
    if (auto* k = box.button(QMessageBox::Cancel))
        k->setText(QStringLiteral("Abbrechen"));
    // exec of a box built from standard buttons returns the standard button that closed it.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtDialoge::meldung(const std::string& text) {
    QMessageBox::information(eltern_, titel(), q(text));
}

void QtDialoge::warnung(const std::string& text) {
    QMessageBox::warning(eltern_, titel(), q(text));
}

bool QtDialoge::frage(const std::string& text) {
    return fragen(eltern_, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Antwort QtDialoge::frage3(const std::string& text) {
    const auto knopf =
        fragen(eltern_, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Anything but Yes or No, such as closing the box with Escape, counts as Abbrechen.
    return knopf == QMessageBox::Yes  ? Antwort::Ja
           : knopf == QMessageBox::No ? Antwort::Nein
                                      : Antwort::Abbrechen;
}

std::optional<std::string> QtDialoge::eingabe(const std::string& titel_, const std::string& frage,
                                              const std::string& vorgabe) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(eltern_, q(titel_), q(frage), QLineEdit::Normal, q(vorgabe), &ok);
    // Cancel gives nothing, while OK with an empty field gives an empty string.
    if (!ok)
        return std::nullopt;
    return text.toStdString();
}

} // namespace tavona
