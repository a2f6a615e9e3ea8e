#pragma once
// The save dialog of files the program writes for the user (report PDFs,
// exports): it proposes a folder and a name the user may change.

#include <QString>

#include <filesystem>

class QWidget;

namespace tavona {

// The folder of `vorschlag` is created first, so the dialog opens there.
// `endung` is added to a name typed without it. Empty when cancelled.
QString Speichern_unter(QWidget* eltern, const QString& titel,
                        const std::filesystem::path& vorschlag, const QString& filter,
                        const QString& endung);

} // namespace tavona
