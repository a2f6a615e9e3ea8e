/*
 * Wraps QFileDialog for saving and opening. Each dialog opens in the folder of a proposed path
 * with its file name preselected, and returns the first chosen path or an empty string.
 */
#include "core/ui/dateidialoge.h"

#include <QFileDialog>

#include <system_error>

namespace tavona {

QString Speichern_unter(QWidget* eltern, const QString& titel,
                        const std::filesystem::path& vorschlag, const QString& filter,
                        const QString& endung) {
    std::error_code fehler;
    // The error_code overload keeps a failure to create the folder from throwing; the failure is
    // ignored and the dialog still opens.
    std::filesystem::create_directories(vorschlag.parent_path(), fehler);
    QFileDialog dialog(eltern, titel, QString::fromStdString(vorschlag.parent_path().string()),
                       filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(endung);
    dialog.selectFile(QString::fromStdString(vorschlag.filename().string()));
    // A dialog accepted without any selected file is treated like a cancel, so constFirst never
    // runs on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString Datei_oeffnen(QWidget* eltern, const QString& titel, const std::filesystem::path& vorschlag,
                      const QString& filter) {
    QFileDialog dialog(eltern, titel, QString::fromStdString(vorschlag.parent_path().string()),
                       filter);
    // ExistingFile lets the dialog accept only a file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(QString::fromStdString(vorschlag.filename().string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace tavona
