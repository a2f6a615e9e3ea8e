/*
 * Reads the hydrograph program's path from TAVONA.INI and starts it detached with the program
 * folder as its working directory, logging a missing file or a failed start and returning false
 * for either.
 */
#include "app/ganglinienprogramm.h"

#include "core/protokoll.h"
#include "core/tavona_ini.h"

#include <QFileInfo>
#include <QProcess>

namespace tavona::app {

bool Ganglinienprogramm_starten(const std::filesystem::path& programmverzeichnis,
                                Einstellungsdatei& tavona_ini, Protokoll& protokoll) {
    // The key's default depends on the program folder, so the same call yields a path inside
    // whatever folder this client runs from.
    const std::string pfad = tavona_ini.lies(tavona_ini::Pegelview_Pfad(programmverzeichnis));
    const QString programm = QString::fromStdString(pfad);
    if (!QFileInfo::exists(programm)) {
        protokoll.Meldung("Programm " + pfad + " wurde nicht gefunden !");
        return false;
    }
    QProcess prozess;
    prozess.setProgram(programm);
    prozess.setWorkingDirectory(QString::fromStdString(programmverzeichnis.string()));
    // A detached start runs on its own, so the local QProcess can go out of scope at return
    // without ending the program.
    if (prozess.startDetached())
        return true;
    // A failed start is logged through InfoMeldung with Qt's error text, while a missing file went
    // through Meldung above.
    protokoll.InfoMeldung("Fehler beim Starten von " + pfad + " : " +
                          prozess.errorString().toStdString());
    return false;
}

} // namespace tavona::app
