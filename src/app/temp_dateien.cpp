/*
 * Deletes every file in one folder that matches a name pattern, hidden and system files included.
 * If any deletion failed, one message goes to the log.
 */
#include "app/temp_dateien.h"

#include "core/protokoll.h"

#include <QDir>
#include <QFile>

namespace tavona::app {

void RemoveTempFiles(const std::filesystem::path& verzeichnis, const std::string& muster,
                     Protokoll& protokoll) {
    const QDir ordner(QString::fromStdString(verzeichnis.string()));
    const QStringList namen = ordner.entryList({QString::fromStdString(muster)},
                                               QDir::Files | QDir::Hidden | QDir::System);
    bool fehler = false;
    for (const QString& name : namen) {
        QFile datei(ordner.filePath(name));
        // Owner write permission is added first, so read-only files can be removed as well.
        datei.setPermissions(datei.permissions() | QFileDevice::WriteOwner);
        // A failure is remembered, but the loop goes on with the remaining files.
        fehler = !datei.remove() || fehler;
    }
    if (fehler)
        protokoll.InfoMeldung("Fehler ! RemoveTempFiles");
}

} // namespace tavona::app
