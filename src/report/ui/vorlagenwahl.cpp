#include "report/ui/vorlagenwahl.h"

#include <QFileDialog>

namespace tavona::bericht {

std::optional<std::filesystem::path> Vorlage_waehlen(const std::filesystem::path& vorschlag,
                                                     const QString& titel, QWidget* eltern) {
    QFileDialog dialog(eltern, titel, QString::fromStdString(vorschlag.parent_path().string()),
                       QStringLiteral("Berichtsvorlagen (*.lst *.LST);;Alle Dateien (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(QString::fromStdString(vorschlag.filename().string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
}

} // namespace tavona::bericht
