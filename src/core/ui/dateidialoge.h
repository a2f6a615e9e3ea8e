#pragma once
// The file dialogs of the program: saving what it writes for the user
// (report PDFs, exports, hydrograph tables) and opening a file the user
// picks (templates, tables, the server program). Each proposes a folder and
// a name the user may change.

#include <QString>

#include <filesystem>

class QWidget;

namespace tavona {

// The folder of `vorschlag` is created first, so the dialog opens there.
// `endung` is added to a name typed without it. Empty when cancelled.
QString Speichern_unter(QWidget* eltern, const QString& titel,
                        const std::filesystem::path& vorschlag, const QString& filter,
                        const QString& endung);

// An existing file, the dialog opened in the folder of `vorschlag` with its
// name (if any) selected. Empty when cancelled.
QString Datei_oeffnen(QWidget* eltern, const QString& titel, const std::filesystem::path& vorschlag,
                      const QString& filter);

} // namespace tavona
