/*
 * Resolves a template name to the copy in the session's program folder if that file exists, and
 * otherwise to the application's directory.
 */
#include "report/qt/vorlagendatei.h"

#include "core/dateien.h"
#include "core/sitzung.h"

#include <QCoreApplication>

namespace tavona::bericht {

std::filesystem::path Vorlagendatei(const Sitzung& sitzung, const std::string& name) {
    const auto eigene = Datei_im_Verzeichnis(sitzung.Programmverzeichnis, name);
    if (std::filesystem::exists(eigene))
        return eigene;
    // This fallback path is returned without checking that it exists.
    return Datei_im_Verzeichnis(QCoreApplication::applicationDirPath().toStdString(), name);
}

} // namespace tavona::bericht
