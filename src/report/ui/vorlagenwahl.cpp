#include "report/ui/vorlagenwahl.h"

#include "core/dialoge.h"
#include "report/qt/vorlagendatei.h"

#include <QFileDialog>

#include <variant>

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

std::optional<Berichtsvorlage> Vorlage_holen(const Sitzung& sitzung, Dialoge& dialoge,
                                             const std::string& name, bool abfrage,
                                             const QString& titel, QWidget* eltern) {
    auto datei = Vorlagendatei(sitzung, name);
    if (abfrage) {
        const auto gewaehlt = Vorlage_waehlen(datei, titel, eltern);
        if (!gewaehlt)
            return std::nullopt;
        datei = *gewaehlt;
    }
    auto vorlage = Vorlage_lesen(datei);
    if (auto* fehler = std::get_if<std::string>(&vorlage)) {
        dialoge.meldung(*fehler);
        return std::nullopt;
    }
    return std::move(std::get<Berichtsvorlage>(vorlage));
}

} // namespace tavona::bericht
